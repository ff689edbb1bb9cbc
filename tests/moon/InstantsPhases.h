// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

// The instants of new and full moons by Meeus's method (Astronomical
// Algorithms, 2nd ed., chapter 49): the mean phase and its periodic and
// planetary corrections, a few minutes off the true instants. It shares
// nothing with the lunar theory of the program, so its instants can judge
// that theory's dates. Times are dynamical time taken as universal time:
// the difference stays under four minutes from 1900 to 2100.
namespace InstantsPhases {

// Julian day of a phase: k whole for a new moon, k + 0.5 for a full moon.
inline double jourJulienPhase(double k)
{
    constexpr double kRad = 3.14159265358979323846 / 180;
    const bool pleine = k - std::floor(k) > 0.25;
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    double jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = kRad * (2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp =
        kRad * (201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f =
        kRad * (160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double om = kRad * (124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    // The first fifteen terms differ between new and full moon.
    const std::array<double, 15> nouvelle = {-0.40720, 0.17241, 0.01608,  0.01039,  0.00739,
                                             -0.00514, 0.00208, -0.00111, -0.00057, 0.00056,
                                             -0.00042, 0.00042, 0.00038,  -0.00024, -0.00017};
    const std::array<double, 15> pleineLune = {-0.40614, 0.17302, 0.01614,  0.01043,  0.00734,
                                               -0.00515, 0.00209, -0.00111, -0.00057, 0.00056,
                                               -0.00042, 0.00042, 0.00038,  -0.00024, -0.00017};
    const std::array<double, 15>& c = pleine ? pleineLune : nouvelle;
    jde += c[0] * std::sin(mp) + c[1] * e * std::sin(m) + c[2] * std::sin(2 * mp) +
           c[3] * std::sin(2 * f) + c[4] * e * std::sin(mp - m) + c[5] * e * std::sin(mp + m) +
           c[6] * e * e * std::sin(2 * m) + c[7] * std::sin(mp - 2 * f) +
           c[8] * std::sin(mp + 2 * f) + c[9] * e * std::sin(2 * mp + m) +
           c[10] * std::sin(3 * mp) + c[11] * e * std::sin(m + 2 * f) +
           c[12] * e * std::sin(m - 2 * f) + c[13] * e * std::sin(2 * mp - m) +
           c[14] * std::sin(om);
    jde += -0.00007 * std::sin(mp + 2 * m) + 0.00004 * std::sin(2 * mp - 2 * f) +
           0.00004 * std::sin(3 * m) + 0.00003 * std::sin(mp + m - 2 * f) +
           0.00003 * std::sin(2 * mp + 2 * f) - 0.00003 * std::sin(mp + m + 2 * f) +
           0.00003 * std::sin(mp - m + 2 * f) - 0.00002 * std::sin(mp - m - 2 * f) -
           0.00002 * std::sin(3 * mp + m) + 0.00002 * std::sin(4 * mp);

    const std::array<double, 14> amplitudes = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110,
                                               0.000062, 0.000060, 0.000056, 0.000047, 0.000042,
                                               0.000040, 0.000037, 0.000035, 0.000023};
    const std::array<double, 14> origines = {299.77, 251.88, 251.83, 349.42, 84.66,
                                             141.74, 207.14, 154.84, 34.52,  207.19,
                                             291.34, 161.72, 239.56, 331.55};
    const std::array<double, 14> pas = {0.107408,  0.016321,  26.651886, 36.412478, 18.206239,
                                        53.303771, 2.453732,  7.306860,  27.261239, 0.121824,
                                        1.844379,  24.198154, 25.513099, 3.592518};
    for (std::size_t i = 0; i < amplitudes.size(); ++i) {
        double a = origines[i] + pas[i] * k;
        if (i == 0)
            a -= 0.009173 * t2;
        jde += amplitudes[i] * std::sin(kRad * a);
    }
    return jde;
}

inline QDateTime instant(double jourJulien)
{
    // 1 January 2000 at 12 h is Julian day 2451545.
    const QDateTime j2000(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc());
    return j2000.addMSecs(qint64(std::llround((jourJulien - 2451545.0) * 86400000.0)));
}

// The instants of the new (or full) moons from `debut` to `fin`, in order.
inline QList<QDateTime> phases(bool pleine, QDate debut, QDate fin)
{
    const auto annees = [](QDate d) { return d.year() + (d.dayOfYear() - 1) / 365.25 - 2000; };
    const double k0 = std::floor(annees(debut) * 12.3685) - 2;
    const double k1 = std::ceil(annees(fin) * 12.3685) + 2;
    QList<QDateTime> l;
    for (double k = k0; k <= k1; ++k) {
        const QDateTime i = instant(jourJulienPhase(pleine ? k + 0.5 : k));
        if (i.date() >= debut && i.date() <= fin)
            l.append(i);
    }
    return l;
}

// How far from a phase the day found for it may be, its instant taken at
// 11 h UT. 99.6 % lit (99.55 % before the rounding to 0.1 %) is a phase
// angle of 7.7°, which the Moon leaves in less than 18 hours even at its
// slowest (10.8° of elongation a day); the most lit day of a lunation whose
// days all stay under it is the one nearest its instant, 12 hours away at
// most. The new moon is the same seen from the other side.
constexpr qint64 kEcartPermisSecondes = 18 * 3600;

// The full and new moons of a span, to judge the days a search finds.
class Juge
{
public:
    Juge(QDate debut, QDate fin)
        : pleines_(phases(true, debut.addDays(-40), fin.addDays(40))),
          nouvelles_(phases(false, debut.addDays(-40), fin.addDays(40)))
    {
    }

    // Empty when `trouve`, found by a search that began on `premier`, is
    // the day of the first phase not already behind `premier` at 11 h UT;
    // else what is wrong.
    QString juge(bool pleine, QDate premier, std::optional<QDate> trouve) const
    {
        const char* nom = pleine ? "full" : "new";
        if (!trouve)
            return QStringLiteral("%1 moon not found from %2")
                .arg(QLatin1String(nom), premier.toString(Qt::ISODate));
        const QList<QDateTime>& l = pleine ? pleines_ : nouvelles_;
        const QDateTime jour(*trouve, QTime(11, 0), QTimeZone::utc());
        const QDateTime debut(premier, QTime(11, 0), QTimeZone::utc());
        // The first phase at or after the found day's instant, or the one before.
        auto suivante = std::lower_bound(l.begin(), l.end(), jour);
        auto proche = suivante;
        if (suivante == l.end() ||
            (suivante != l.begin() && std::prev(suivante)->secsTo(jour) < jour.secsTo(*suivante)))
            proche = std::prev(suivante);
        if (proche == l.end() || qAbs(proche->secsTo(jour)) > kEcartPermisSecondes)
            return QStringLiteral("%1 moon on %2 from %3: no phase near it")
                .arg(QLatin1String(nom), trouve->toString(Qt::ISODate),
                     premier.toString(Qt::ISODate));
        if (proche != l.begin() && *std::prev(proche) >= debut)
            return QStringLiteral("%1 moon on %2 from %3 passes over the one of %4")
                .arg(QLatin1String(nom), trouve->toString(Qt::ISODate),
                     premier.toString(Qt::ISODate), std::prev(proche)->toString(Qt::ISODate));
        return {};
    }

private:
    QList<QDateTime> pleines_;
    QList<QDateTime> nouvelles_;
};

} // namespace InstantsPhases
