// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile file ([Section] then key=value lines) as a language file and as
// a saints file: the message table loaded from it, the about window's list
// of translators, the saint line and the lookups themselves.

#include "DossierFuzz.h"
#include "about/Apropos.h"
#include "calendar/FetesMobiles.h"
#include "calendar/Saints.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Profil.h"
#include "i18n/Messages.h"

#include <QDate>
#include <QLocale>

// The same bytes go straight to the profile parser and are also written as both the UK language
// file and the French saints file, so message loading, the translators' list and the saint lookups
// all read one input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool silence = (faitTaireQt(), true);
    static const DossierFuzz dossier;
    static const Messages francais;
    static const QLocale locale(QLocale::French, QLocale::France);
    Q_UNUSED(silence);

    const QByteArray contenu = octetsDe(donnees, taille);
    Profil profil;
    profil.chargeTexte(FichierTexte::decode(contenu));
    // A key a language file really has, a numeric key under Msg with a non-empty default, and a
    // section named by a number, each read with a different last argument.
    profil.lit(QStringLiteral("Infos"), QStringLiteral("LangInEnglish"), QString(), 40);
    profil.lit(QStringLiteral("Msg"), QStringLiteral("19"), QStringLiteral("defaut"), 0);
    profil.lit(QStringLiteral("2"), QStringLiteral("29"), QString(), 2);

    Chemins chemins;
    chemins.dossierDonnees = dossier.chemin();
    chemins.dossierLangues = dossier.chemin() + QStringLiteral("lang/");
    chemins.dossierFetes = dossier.chemin() + QStringLiteral("fetes/");
    dossier.vide();
    dossier.place(QStringLiteral("lang/Nuvaldo_UK.lng"), contenu);
    dossier.place(QStringLiteral("fetes/FETES_FR.LNG"), contenu);

    EtatLangue langue;
    langue.codeLangue = QStringLiteral("UK");
    // The lowest bit of the size picks estFrancais, so both branches are reached without using up
    // an input byte.
    langue.estFrancais = (taille & 1) != 0;
    langue.cheminFichierLangue = chemins.dossierLangues + QStringLiteral("Nuvaldo_UK.lng");
    langue.cheminFichierFetes = chemins.fichierSaintsFrancais();
    // francais is static and const, so each run loads the language into its own Messages built
    // from the same starting table.
    Messages messages = francais;
    messages.getVariablesLangue(langue);
    messages.litALUsage(u"Trimestre/1");
    Apropos::getTraducteurs(chemins.dossierLangues);

    const ReglagesRegionaux reglages;
    const Saints saints(chemins, langue, messages, reglages, locale);
    FetesMobiles fetes;
    // 2016 is a leap year, so 28 February is the day before a 29 February, and 31 December is the
    // last day of the year.
    saints.affichageSaintsEtDatesDiverses(QDate(2016, 2, 28), fetes);
    saints.texteJourListe(QDate(2016, 12, 31));
    return 0;
}
