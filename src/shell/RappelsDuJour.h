// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>
#include <QString>

class Messages;

// Today's reminders as the main window lists them under its heading.
struct ListeDuJour
{
    int nbLignesDuJour = 0;
    QString texte;
    // Centred for none or one, left-aligned for a list.
    bool centre = true;
    // The warning about more than seven reminders is due now.
    bool alerte = false;
};

// Builds the list from the reminders in file order. `changementHeure` is
// the next clock change (null when unknown): on that day it is listed too,
// as summer time when `changementVersEte` (the clocks go forward), else as
// winter time. `alerteSeptVue` says whether the warning was already given
// and is updated. `ages`: birthdays show the age reached today.
ListeDuJour construitListeDuJour(const QList<Rappel>& rappels, QDate aujourdhui,
                                 QDate changementHeure, bool changementVersEte,
                                 const Messages& messages, bool& alerteSeptVue, bool ages = true);

QString texteAlerteSeptRappels(const Messages& messages);
