// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HorlogeReelle.h"

#include <ctime>

qint64 HorlogeReelle::msDepuisDemarrage() const
{
    timespec ts{};
    // CLOCK_BOOTTIME keeps counting while the computer sleeps; when the call fails the count reads
    // 0.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
