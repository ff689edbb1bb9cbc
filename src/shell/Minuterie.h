// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

struct Programme;

// The main window's minute timer: what each tick has to do.
namespace Minuterie {

constexpr int kIntervalleMs = 60000;

struct DecisionTic
{
    // The date changed: the windows are loaded again for the new day.
    bool recharger = false;
    // In the first quarter of an hour, every third minute: the icon is put
    // back in the notification area, in case the panel started late.
    bool remettreIcone = false;
    // Every fifteenth minute: the order check, the system facts and the backup.
    bool quartDHeure = false;
};

// `minutes` is the count of ticks since the program started, this one included.
DecisionTic decideTic(qint64 minutes, QDate dateDuJour, QDate aujourdhui);

// Records that the program is alive at `maintenant`, the tick's reading
// of the clock.
void signaleVie(Programme& p, const QDateTime& maintenant);

// The quarter-hour work; false when the user chose to stop after the
// regional-settings warning.
bool travauxQuartDHeure(Programme& p);

} // namespace Minuterie
