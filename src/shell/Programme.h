// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EtatNavigation.h"
#include "calendar/FetesMobiles.h"
#include "core/Contexte.h"
#include "editing/EtatEdition.h"
#include "i18n/Messages.h"
#include "moon/Lune.h"
#include "platform/Dossiers.h"
#include "platform/Plateforme.h"
#include "prefs/Apparences.h"
#include "prefs/FaitsSysteme.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"
#include "prefs/Reglages.h"
#include "store/MagasinRappels.h"

#include <QDate>
#include <QLocale>

#include <functional>
#include <optional>

// The state one run of the program works with, owned by the application and
// handed by reference to whatever needs it.
struct Programme
{
    explicit Programme(Plateforme& p) : plateforme(p) {}

    Plateforme& plateforme;

    Chemins chemins;
    ReglagesRegionaux regional;
    EtatLangue langue;
    Messages messages;
    QLocale locale;
    // Read-only when the data folder cannot be written; every write asks it.
    FichierTexte::Ecritures ecritures;
    FichierPreferences prefs{ecritures};
    // The program's own settings, which the preference records have no room for.
    Reglages reglages{plateforme.dossiers.dossierConfiguration()};
    Options options;
    JeuCouleurs couleurs;
    QString nomApparence;
    FaitsSysteme faits;

    bool fichierPrefsNouveau = false;
    bool chargementEnCours = false;
    bool rechargementEnCours = false;

    qint16 jourAujourdhui = 0;
    qint16 moisAujourdhui = 0;
    qint16 quantiemeAujourdhui = 0;
    QDate dateDuJour;
    QDate dateReference;

    // Made at each load, once the regional settings are known.
    std::optional<MagasinRappels> rappels;
    int nbRappels() const { return rappels ? rappels->nbRappels : 0; }

    // The framed reminder, the steps through the reminders, today's list.
    EtatNavigation navigation;

    // The memo: its text, whether its box is open, and the text last erased
    // (for Ctrl+Z, until the box is closed).
    QString texteMemo;
    bool memoOuvert = false;
    QString memoEfface;

    // Change events of boxes are ignored while the program fills them.
    bool evenementsSuspendus = false;
    // The main window is hidden in the notification area.
    bool fenetreMasquee = false;
    // The quarter view is open in place of the main window.
    bool trimestreOuvert = false;

    // What the reminder editors share.
    EtatEdition edition;
    // The movable dates of this year, found with the saint line at each load.
    FetesMobiles fetesAnneeCourante;
    // The Moon of the main window's icon.
    Lune lune{plateforme.horloge, messages, regional, locale, options};

    // The automatic backup, run every quarter of an hour when set.
    std::function<void()> sauvegardeAutomatique;
    // The day the day's notification was last given in this run.
    QDate jourAnnonce;
    // The import window is open: the automatic backup waits until it closes.
    bool importOuvert = false;
};
