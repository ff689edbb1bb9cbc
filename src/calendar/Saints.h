// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FetesMobiles.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

struct Chemins;
class Dialogues;
struct EtatLangue;
class Messages;
struct ReglagesRegionaux;

// The main window's saint line: its caption and its tooltip.
struct LigneSaint
{
    QString legende;   // etiSaint caption
    QString infobulle; // etiSaint tooltip
};

// One message box of the list of the days around today.
struct PageFetes
{
    QString titre;
    QString texte;
    QDate dernierJour; // the last day listed; the next page starts the day after
};

// The saints of the day from the saints files, the feasts that replace them,
// and the list of the seven days around today.
class Saints
{
public:
    Saints(const Chemins& chemins, const EtatLangue& langue, const Messages& messages,
           const ReglagesRegionaux& regional, const QLocale& locale);

    // The French reference file, which gives every day the language file lacks.
    bool existeFichierSaints() const;
    // The saint text of a date in the chosen language, else in French, else empty.
    QString getSaintDuJour(QDate date) const;

    // `texteSaint` replaced by the name of the movable feast falling on `dat`.
    void checkPaquesEtAutreFetes(QDate dat, QString& texteSaint,
                                 const FetesMobiles& fetesAnneeCourante) const;

    // Fills `fetesAnneeCourante` for the year of `aujourdhui` and gives the
    // saint line: today's saint or feast, and tomorrow's as its tooltip.
    LigneSaint affichageSaintsEtDatesDiverses(QDate aujourdhui,
                                              FetesMobiles& fetesAnneeCourante) const;

    // The text a day shows in the list: its feast in upper case, else its saint.
    QString texteJourListe(QDate date) const;
    // Today − 3 to today + 3, today framed by dashed lines.
    PageFetes premierePageFetes(QDate aujourdhui) const;
    // The seven days after `precedente`.
    PageFetes pageFetesSuivante(const PageFetes& precedente, QDate aujourdhui) const;
    // The list in a Yes/No box; each Yes shows the next seven days.
    void afficheFetesProches(QDate aujourdhui, Dialogues& dialogues) const;

private:
    std::optional<QString> nomFeteMobile(QDate dat, const FetesMobiles& f, bool salutation) const;
    QString nomThanksgiving() const;
    QString texteSeptJours(QDate premier, QDate aujourdhui) const;
    QString dateListe(QDate date) const;

    const Chemins& chemins_;
    const EtatLangue& langue_;
    const Messages& messages_;
    const ReglagesRegionaux& regional_;
    const QLocale& locale_;
};
