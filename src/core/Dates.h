// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

#include <cmath>

// Whole-day dates counted from 30 December 1899 (day 0), the form the
// preferences records store; a time of day is the fraction.
namespace Dates {

inline QDate origine()
{
    return QDate(1899, 12, 30);
}

inline double versSerie(const QDateTime& instant)
{
    const QTime t = instant.time();
    return double(origine().daysTo(instant.date())) + t.msecsSinceStartOfDay() / 86400000.0;
}

inline double versSerie(QDate date)
{
    return double(origine().daysTo(date));
}

inline QDate depuisSerie(double serie)
{
    // Eight bytes of a damaged record may make no day count at all: they
    // count as a never-written record's zeros do.
    if (!(std::abs(serie) < 0x1p62))
        return origine();
    return origine().addDays(qint64(serie));
}

// Day of the year, 1..366.
inline int quantieme(QDate date)
{
    return date.dayOfYear();
}

// Day, month and year with days and months past their end rolled forward
// (31 April is 1 May, month 13 is January of the next year, day 0 is the
// last day of the month before).
QDate dateRoulee(int annee, int mois, int jour);

// Minutes and seconds rounded with halves to even.
QString dureeDepuisDemarrage(qint64 millisecondes);

} // namespace Dates
