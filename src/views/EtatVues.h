// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the calendar views keep while the program runs, across the reloads
// of their windows.
struct EtatVues
{
    // The 8-day list is loaded, and its last fill found at least one entry.
    bool septJoursCharge = false;
    bool septJoursNonVide = false;
    // The quarter view: the shown year and quarter (0 to 3).
    int anneeTrimestre = 0;
    int trimestreAffiche = 0;
};
