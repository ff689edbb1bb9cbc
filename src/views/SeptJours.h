// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>

class Messages;

// What the 8-day list is drawn from besides the reminders.
struct ContexteSeptJours
{
    // The date the main window shows as today.
    QDate aujourdhui;
    // 1-based file line of the next reminder after today, as found at start
    // or after a change.
    int indexProchainAuDemarrage = 0;
    // From the movable dates of this year; dateZero() when none.
    QDate changementHeure;
    // It puts the clocks forward (summer time), else back.
    bool changementVersEte = false;
    QDate feteDesMeres;
    bool estFrancais = false;
    // Birthdays show the age reached on their day.
    bool ages = true;
};

// The list's lines, three per entry (heading, text, separator), and the
// number of entries.
struct ListeSeptJours
{
    QStringList lignes;
    int nbEntrees = 0;
};

// The reminders of tomorrow to eight days ahead, `rappels` in file order
// (line i + 1 at index i), with the clock change and Mother's day in their
// place. The file is read into next year at most once, so no date comes twice.
ListeSeptJours getNext7(const QList<Rappel>& rappels, const ContexteSeptJours& contexte,
                        const QLocale& locale, const Messages& messages);

// "Mardi 1er : " with the suffix (in French), "Mardi 1 : " without; reminders
// and calendar events alike.
QString enteteSeptJours(QDate date, const QLocale& locale, bool suffixe);
