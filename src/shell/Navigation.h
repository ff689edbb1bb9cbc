// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>

class Messages;
struct EtatNavigation;
struct Programme;

// The reminder framed in the main window and the steps through the
// reminders in time order, forward and back across year ends. Works on the
// reminders in file order (line i + 1 at index i) and leaves in the
// program's `EtatNavigation` the texts and button states to show.
class NavigationRappels
{
public:
    NavigationRappels(Programme& programme, const QList<Rappel>& rappels);

    // The next reminder after today, or the next step when `modeSuivant`.
    void chercheProchainRappel();
    void cmdNext();
    void cmdPrev();
    // Back to the next reminder after today.
    void cmdRefresh();

    int indexPremierRappelAVenir() const;

    // "1 / 12".
    static QString texteNumero(int position, int nbRappels);

private:
    int nbRappels() const { return int(rappels_.size()); }
    void litLigne(int index);
    void rappelSuivant();
    void rappelPrecedent();
    void premierRappelAnneeSuivante();
    QDate calculeAnneeRappel();
    void afficheRappelTrouve(QDate date);
    void afficheCadreRappel(QDate date);
    QString texteDate() const;
    // etiNum after a step: "n / total" from the next reminder on, "-n" before it.
    void numeroteEtape();

    EtatNavigation& e_;
    QDate& dateReference_;
    const QList<Rappel>& rappels_;
    const Messages& m_;
    const QLocale& locale_;
    const bool estFrancais_;
    const bool chargementEnCours_;
    const QDate aujourdhui_;
    const bool ages_;
};
