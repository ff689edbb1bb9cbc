// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dates.h"

#include <cmath>

#include <QString>

namespace Dates {

QDate dateRoulee(int annee, int mois, int jour)
{
    const int m0 = mois - 1;
    // Floor division of the zero-based month: month 13 gives m0 12, year + 1, January. Month 0
    // gives (−12)/12 = −1, so December of the year before.
    const int an = annee + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    const int moisNormal = ((m0 % 12) + 12) % 12 + 1;
    // Day 0 becomes the last day of the month before.
    return QDate(an, moisNormal, 1).addDays(jour - 1);
}

QString dureeDepuisDemarrage(qint64 millisecondes)
{
    const qint64 s = qint64(std::nearbyint(double(millisecondes) / 1000.0));
    // nearbyint rounds halves to even under the default mode: 90 000 ms is 90 s, 1.5 minutes,
    // which rounds to 2 and gives "0h02".
    const qint64 m = qint64(std::nearbyint(double(s) / 60.0));
    const qint64 h = m / 60;
    const qint64 reste = m % 60;
    return QString::number(h) + (reste < 10 ? QStringLiteral("h0") : QStringLiteral("h")) +
           QString::number(reste);
}

} // namespace Dates
