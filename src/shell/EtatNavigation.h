// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

// Where the main window stands among the reminders: the framed reminder, the
// position reached with the buttons, and the texts and button states that
// follow from them. Line numbers are those of the reminder file.
struct EtatNavigation
{
    // The framed reminder's date in the year shown; null while none is framed.
    QDate dateAffichee;
    // 1-based file line of the framed reminder.
    int indexAffiche = 0;
    // The same line, kept for the frame editor; moves with the buttons.
    int indexCadre = 0;
    // Year of the framed reminder relative to this year: -1, 0 or +1.
    int decalageAnnee = 0;
    int anneeAffichee = 0;
    // 0 on the next reminder, +k after k steps forward, -(k + 1) after k
    // steps back (-1 is never taken).
    int positionNavigation = 0;
    // The next search steps on from the framed reminder.
    bool modeSuivant = false;
    // 0 search from today, 1 after a step forward, 2 after a step back.
    int origineNavigation = 0;
    QString texteTrouve;
    int jourRappel = 0;
    int moisRappel = 0;
    // 0-based index of the first reminder on or after the reference date.
    int indexPremierAVenir = 0;
    // The framed line found at start-up or right after a change.
    int indexProchainAuDemarrage = 0;
    // A reminder was just added, edited or deleted.
    bool rappelsModifies = false;

    int nbLignesDuJour = 0;
    // The warning about more than seven reminders today was shown.
    bool alerteSeptVue = false;

    // What the window shows.
    QString etiNext;
    QString etiRappel2;
    QString etiNum;
    bool cmdNextActif = true;
    bool cmdPrevActif = true;
    bool cmdRefreshActif = false;
};
