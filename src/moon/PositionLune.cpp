// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lune.h"
#include "SeriesLune.h"

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/Horloge.h"

#include <cmath>

// The vector string code of Qt and of the C library can leave the upper
// halves of the AVX registers dirty; plain SSE arithmetic then runs several
// times slower until something clears them. A VEX-encoded copy of the
// series sums, chosen at load time where the processor has it, is immune.
// Clang refuses the pair (its checking builds go without the copy).
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__)
#define NUVALDO_VEX __attribute__((flatten, target_clones("avx2", "default")))
#else
#define NUVALDO_VEX
#endif

namespace {

// π to twelve decimals, as the texts and reference tables have always used.
constexpr double kDegresParRadian = 180 / 3.141592653589;
// Half turn and full turn, using the same twelve-decimal π as kDegresParRadian, so reductions
// agree with the degree conversions.
constexpr double kDemiTour = 3.141592653589;
constexpr double kTour = 6.283185307178;
// One arcsecond in radians, rounded; the nutation results are multiplied by it.
constexpr double kSecondeArc = 4.84814e-6;
// Kilometres; used only for the parallax text.
constexpr double kRayonTerre = 6378.136;
// Kilometres; the cosine sum of the distance series is added to it.
constexpr double kDistanceMoyenne = 385000.56;

double radians(double degres)
{
    return degres / kDegresParRadian;
}

// Brings x into [0, 2π). Because floor rounds down for negatives, −1 becomes −1 + 6.283… = 5.283….
double reduitTour(double x)
{
    return x - kTour * std::floor(x / kTour);
}

double reduitRadians(double degres)
{
    return reduitTour(radians(degres));
}

// A failed step (overflow, division by zero) leaves the field as it was.
void affecte(double& champ, double valeur)
{
    // isfinite rejects NaN and ±infinity, so a failed step keeps the previous value, which is zero
    // on a fresh position.
    if (std::isfinite(valeur))
        champ = valeur;
}

double arrondi(double x, double echelle)
{
    // Rounds halves upward at a step of 1/echelle. Example: arrondi(1.25, 10) = floor(12.5 + 0.5)
    // / 10 = 1.3, while −1.25 gives floor(−12) / 10 = −1.2.
    return std::floor(echelle * x + 0.5) / echelle;
}

// cos and sin of k·x for k = −8 to 8: each term of a series is then a
// product of table entries rather than a sine of its own.
struct Multiples
{
    static constexpr int kMax = 8;
    std::array<double, 2 * kMax + 1> c;
    std::array<double, 2 * kMax + 1> s;

    explicit Multiples(double x)
    {
        for (int k = 0; k <= kMax; ++k) {
            // Index kMax + k holds multiple k. Since cos is even and sin is odd, the negative half
            // mirrors the positive: c[8−k] = c[8+k] and s[8−k] = −s[8+k].
            c[kMax + k] = c[kMax - k] = std::cos(k * x);
            s[kMax + k] = std::sin(k * x);
            s[kMax - k] = -s[kMax + k];
        }
    }
};

// A point of the unit circle, cos θ + i sin θ.
struct Rotation
{
    double c;
    double s;

    // The complex product of two unit points is the point of the summed angles: (cos a, sin
    // a)·(cos b, sin b) = (cos(a+b), sin(a+b)).
    Rotation operator*(Rotation o) const { return {c * o.c - s * o.s, c * o.s + s * o.c}; }
};

Rotation rotation(const Multiples& m, int k)
{
    // Precondition: k must lie between −8 and 8, or the index leaves the arrays.
    return {m.c[Multiples::kMax + k], m.s[Multiples::kMax + k]};
}

struct TablesArguments
{
    explicit TablesArguments(const TheorieLune::Arguments& a)
        : d(a.d), m(a.m), mPrime(a.mPrime), f(a.f), omega(a.omega)
    {
    }

    Rotation angle(int kd, int km, int kmp, int kf, int komega = 0) const
    {
        // Builds the point of kd·d + km·m + kmp·mPrime + kf·f + komega·omega from table entries
        // alone. Example: angle(2, 0, −1, 0) gives the cosine and sine of 2d − mPrime.
        return rotation(d, kd) * rotation(m, km) * rotation(mPrime, kmp) * rotation(f, kf) *
               rotation(omega, komega);
    }

    Multiples d;
    Multiples m;
    Multiples mPrime;
    Multiples f;
    Multiples omega;
};

// Σ A·sin(argument) as `s`, Σ A·cos(argument) as `c`, in one pass.
template <std::size_t N>
Rotation somme(const std::array<TermeLune, N>& termes, const TablesArguments& tables)
{
    // Both sums come out of one pass. Longitude and latitude read only .s, and distance reads only
    // .c.
    Rotation somme{0, 0};
    for (const TermeLune& t : termes) {
        const Rotation r = tables.angle(t.d, t.m, t.mp, t.f);
        somme.c += t.a * r.c;
        somme.s += t.a * r.s;
    }
    return somme;
}

TheorieLune::Nutation nutation(const TablesArguments& tables, double t)
{
    double psi = 0;
    double eps = 0;
    for (const TermeNutation& n : kTermesNutation) {
        const Rotation r = tables.angle(n.d, n.m, n.mp, n.f, n.omega);
        // Each coefficient grows linearly with t; the longitude part takes the sine and the
        // obliquity part the cosine of the same argument.
        psi += (n.psi + n.psiT * t) * r.s;
        eps += (n.eps + n.epsT * t) * r.c;
    }
    // Dividing by 10000 turns the sums into arcseconds, the unit Nutation declares.
    return {psi / 10000, eps / 10000};
}

// Sun's apparent longitude (radians, one turn) and mean anomaly (radians),
// from the low-precision theory in centuries from 1900.
struct Soleil
{
    double longitude;
    double anomalie;
};

Soleil soleil(double t0)
{
    const double t2 = t0 * t0;
    // t0 counts Julian centuries from JD 2415020, as calculeNombres passes it. All angles here
    // stay in degrees until the final reduction.
    const double l0 = 279.69668 + 36000.76892 * t0 + 0.0003025 * t2;
    const double ms = 358.47583 + 35999.04975 * t0 - 0.00015 * t2 - 0.0000033 * t2 * t0;
    const double msr = radians(ms);
    const double c = (1.91946 - 0.004789 * t0 - 0.000014 * t2) * std::sin(msr) +
                     (0.020094 - 0.0001 * t0) * std::sin(2 * msr) + 0.000293 * std::sin(3 * msr);
    const double omega0 = 259.18 - 1934.142 * t0;
    // c adds three sine terms of the anomaly to the mean longitude l0, and a small correction
    // depending on omega0 follows.
    const double lambda0 = l0 + c - 0.00569 - 0.00479 * std::sin(radians(omega0));
    const double a = 153.23 + 22518.7541 * t0;
    const double b = 216.57 + 45037.5082 * t0;
    const double cp = 312.69 + 32964.3577 * t0;
    const double d0 = 350.74 + 445267.1142 * t0 - 0.00144 * t2;
    const double e = 231.19 + 20.2 * t0;
    const double lambda = lambda0 + 0.00134 * std::cos(radians(a)) +
                          0.00154 * std::cos(radians(b)) + 0.002 * std::cos(radians(cp)) +
                          0.00179 * std::sin(radians(d0)) + 0.00178 * std::sin(radians(e));
    // Only the longitude is reduced; the anomaly is returned raw, and later code uses only its
    // sine.
    return {reduitRadians(lambda), msr};
}

struct TermePlanetaire
{
    double a;
    double ve, te, ma, ju, d, mPrime, f;
    // The other fields are integer multipliers of the like-named Arguments fields.
    double phase; // degrees
};

// Planetary perturbations of the longitude, arcseconds.
constexpr TermePlanetaire kPlanetairesLongitude[] = {
    {14.2488, 18, -16, 0, 0, 0, -1, 0, 26.54261}, {1.1431, 0, 2, 0, -2, 2, -1, 0, 180.11977},
    {0.9011, 0, 4, -8, 3, 0, 0, 0, 285.98707},    {0.8216, 1, -1, 0, 0, 0, 0, 0, 180.00988},
    {0.7881, 18, -16, 0, 0, 0, -2, 0, 26.54324},  {0.7393, 18, -16, 0, 0, 0, 0, 0, 26.5456},
    {0.6437, 3, -3, 0, 0, 2, -1, 0, 179.98144},   {0.6388, 0, 1, 0, -1, 0, 0, 0, 1.2289},
    {0.5634, 10, -3, 0, 0, 0, -1, 0, 333.30551},  {0.4453, 0, 2, 0, -3, 2, -1, 0, 10.07001},
    {0.3436, 2, -3, 0, 0, 0, 0, 0, 269.95393},    {0.3246, 0, 1, -2, 0, 0, 0, 0, 318.13776},
    {0.3016, 2, -2, 0, 0, 0, 0, 0, 0.20448},
};

// Planetary perturbations of the latitude, arcseconds.
constexpr TermePlanetaire kPlanetairesLatitude[] = {
    {1.375, 0, 1, 0, 0, 1, 0, 0, 275.13},    {0.63, 18, -16, 0, 0, 0, -1, 1, 26.54},
    {0.63, 18, -16, 0, 0, 0, -1, -1, 26.54}, {0.14, 0, 1, 0, 0, 1, 0, 0, 291.98},
    {0.078, 0, 1, 0, 0, 1, -1, 0, 95.13},    {0.07, 18, -16, 0, 0, 0, -2, -1, 26.54},
    {0.067, 18, -16, 0, 0, 0, 0, 1, 26.54},  {0.067, 5, -6, 0, 0, 2, 0, -1, 272.3},
};

template <std::size_t N>
double sommePlanetaire(const TermePlanetaire (&termes)[N], const TheorieLune::Arguments& a)
{
    double somme = 0;
    for (const TermePlanetaire& t : termes)
        somme += t.a * std::sin(t.ve * a.ve + t.te * a.te + t.ma * a.ma + t.ju * a.ju + t.d * a.d +
                                t.mPrime * a.mPrime + t.f * a.f + radians(t.phase));
    return somme;
}

struct TermeFigure
{
    double a;
    double zeta, d, mPrime, f;
    double phase; // degrees
};

// Perturbations due to the figure of the Earth, arcseconds.
constexpr TermeFigure kFigureLongitude[] = {
    {7.06304, 1, 0, 0, -1, 0.00094},   {0.49331, 1, 0, 1, -1, 0.00127},
    {0.49141, 1, 0, -1, -1, 0.00127},  {0.36061, 1, 0, 0, 1, 0.00071},
    {0.09642, 1, 2, 0, -1, 0.0009},    {0.06569, 1, -2, 0, -1, 0.001},
    {0.06456, 1, 2, -1, -1, 0.00042},  {0.05036, 1, 0, -1, 1, 0.00051},
    {0.04962, 1, -2, 1, -1, 0.00029},  {0.04746, 1, -2, 0, 1, 0.00076},
    {0.03838, 1, 0, 1, 1, 0.0007},     {0.03638, 2, 0, 0, -2, 180},
    {0.03402, 1, 0, 2, -1, 0.00126},   {0.03279, 1, 0, -2, -1, 0.00128},
    {0.01492, 1, 0, 0, -3, 180.00086}, {0.01234, 1, 2, 1, -1, 0.00102},
};

constexpr TermeFigure kFigureLatitude[] = {
    {-8.045, 1, 0, 0, 0, 0},
    {-0.416, 1, 0, 1, 0, 0},
    {0.456, 1, 0, -1, 0, 0},
    {0.326, 1, 0, 0, -2, 0},
};

template <std::size_t N>
double sommeFigure(const TermeFigure (&termes)[N], const TheorieLune::Arguments& a)
{
    double somme = 0;
    for (const TermeFigure& t : termes)
        somme += t.a * std::sin(t.zeta * a.zeta + t.d * a.d + t.mPrime * a.mPrime + t.f * a.f +
                                radians(t.phase));
    return somme;
}

} // namespace

namespace TheorieLune {

double degres(double radians)
{
    return radians * kDegresParRadian;
}

Arguments arguments(double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    Arguments a;
    // t counts Julian centuries from JD 2451545, as calculeNombres computes it. omega and m are
    // left unreduced.
    a.omega = radians(125.044555 - 1934.1361849 * t + 0.0020762 * t2 + t3 / 467410 - t4 / 60616000);
    const double lPrime =
        218.3164591 + 481267.88134236 * t - 0.0013268 * t2 + t3 / 538841 - t4 / 65194000;
    a.lPrime = reduitRadians(lPrime);
    a.m = radians(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000);
    a.f = reduitRadians(93.2720993 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000 +
                        t4 / 863310000);
    a.mPrime = reduitRadians(134.9634114 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699 -
                             t4 / 14712000);
    a.d = reduitRadians(297.8502042 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868 -
                        t4 / 113065000);
    // The rate of 5029.0966 arcseconds per century becomes degrees through /3600. Added to the
    // reduced lPrime, zeta may exceed one turn.
    a.zeta = a.lPrime + radians(5029.0966 / 3600 * t);
    a.ve = reduitRadians(181.979801 + 58517.815676 * t);
    a.te = reduitRadians(100.46645 + 35999.372854 * t);
    a.ma = reduitRadians(355.433275 + 19140.299331 * t);
    a.ju = reduitRadians(34.351484 + 3034.905675 * t);
    return a;
}

Nutation nutation(const Arguments& a, double t)
{
    return ::nutation(TablesArguments(a), t);
}

double jourJulien(const InstantUT& instant)
{
    double y = instant.anneeUT;
    double m = instant.moisUT;
    const double d = instant.jourUT;
    // January and February count as months 13 and 14 of the previous year, so a leap day falls at
    // the end of the counted year.
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    // cle packs the date as yyyymmdd: 15 October 1582 gives 15821015. From that day on, the
    // Gregorian correction b applies; before it, b stays 0.
    const int cle = instant.anneeUT * 10000 + instant.moisUT * 100 + instant.jourUT;
    if (cle >= 15821015) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }
    // Example for 1 January 2000, 0 h: y = 1999, m = 13, a = 19 and b = −13. The sum is 730134 +
    // 428 + 1 + 1720994.5 − 13 = 2451544.5.
    return std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + d + 1720994.5 + b +
           instant.heureUT / 24.0 + instant.minuteUT / 1440.0 + instant.secondeUT / 86400.0;
}

NUVALDO_VEX void calculeNombres(const InstantUT& instant, PositionLune& p)
{
    // Every result goes through affecte. Later steps read the stored fields rather than the fresh
    // values, so a failed step feeds its old value forward.
    affecte(p.jourJulien, jourJulien(instant));
    // At JD 2451545, t is 0 and t0 is exactly 1, since the two epochs lie 36525 days apart.
    const double t0 = (p.jourJulien - 2415020) / 36525;
    const double t = (p.jourJulien - 2451545) / 36525;

    const Soleil s = soleil(t0);
    affecte(p.longitudeSoleil, s.longitude);

    const Arguments a = arguments(t);
    const TablesArguments tables(a);
    const Nutation n = ::nutation(tables, t);
    // The mean obliquity is in arcseconds, polynomial in t, and turned into degrees by /3600.
    const double eps0 = (84381.448 - 46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600;
    affecte(p.obliquite, radians(eps0) + n.deltaEpsilon * kSecondeArc);

    const double sigmaL = somme(kTermesLongitude, tables).s +
                          sommePlanetaire(kPlanetairesLongitude, a) +
                          sommeFigure(kFigureLongitude, a);
    // Left unreduced here; composeTextes brings the degrees into one turn.
    affecte(p.longitudeLune, a.lPrime + radians(sigmaL / 3600) + n.deltaPsi * kSecondeArc);

    const double sigmaB = somme(kTermesLatitude, tables).s +
                          sommePlanetaire(kPlanetairesLatitude, a) +
                          sommeFigure(kFigureLatitude, a) -
                          0.063144 / kDegresParRadian * std::sin(radians(183.3 + 483202 * t));
    affecte(p.latitudeLune, radians(sigmaB / 3600));

    // Kilometres.
    affecte(p.distanceLune, kDistanceMoyenne + somme(kTermesDistance, tables).c);

    const double lambda = p.longitudeLune;
    const double beta = p.latitudeLune;
    const double epsilon = p.obliquite;

    // Right ascension: undefined where cos λ = 0, kept as it was.
    const double cosLambda = std::cos(lambda);
    // atan yields −6 to 6 hours after the factor (180/π)/15. Negative results get 24 hours, and
    // cos λ < 0 moves the result into the other half. Example: −3 h with cos λ < 0 becomes 21,
    // then 33, and the last step brings it back to 9.
    if (cosLambda != 0) {
        double alpha =
            kDegresParRadian / 15 *
            std::atan((std::cos(epsilon) * std::sin(lambda) - std::tan(beta) * std::sin(epsilon)) /
                      cosLambda);
        if (alpha < 0)
            alpha += 24;
        if (cosLambda < 0)
            alpha += 12;
        if (alpha > 24)
            alpha -= 24;
        affecte(p.ascensionDroite, alpha);
    }

    const double sinDelta =
        std::sin(beta) * std::cos(epsilon) + std::cos(beta) * std::sin(epsilon) * std::sin(lambda);
    // This is asin written as atan(x/√(1−x²)). At sinDelta = ±1 the root is 0, and the declination
    // keeps its value.
    const double racineDelta = std::sqrt(1 - sinDelta * sinDelta);
    if (racineDelta > 0)
        affecte(p.declinaison, degres(std::atan(sinDelta / racineDelta)));

    // Elongation: at c = ±1 the division fails and the value stays.
    const double c = std::cos(beta) * std::cos(lambda - p.longitudeSoleil);
    const double racineC = std::sqrt(1 - c * c);
    // atan(−c/√(1−c²)) + π/2 equals acos(c), an angle from 0 to π; c = 0 gives π/2.
    if (racineC > 0)
        affecte(p.elongation, std::atan(-c / racineC) + 2 * std::atan(1.0));
    const double soleilL = p.longitudeSoleil;
    // The Moon is west when its longitude trails the Sun's by less than half a turn, either
    // directly or across 0. Equal longitudes therefore count as east.
    const bool ouest = (lambda < soleilL && soleilL - lambda < kDemiTour) ||
                       (lambda > soleilL && lambda - soleilL > kDemiTour);
    p.estALEst = !ouest;

    const double psi = p.elongation;
    // i is in degrees: 180 minus the elongation, less a small term that depends on psi, mPrime and
    // the Sun's anomaly.
    const double i = 180 - degres(psi) -
                     0.1468 * std::sin(psi) * (1 - 0.0549 * std::sin(a.mPrime)) /
                         (1 - 0.0167 * std::sin(s.anomalie));
    affecte(p.angleDePhase, radians(i));
    // 500·(1 + cos i) is the lit part in tenths of a percent. It is rounded to a whole number,
    // then divided by 10 to give one decimal. Example: i = 90° gives 500, shown as 50.0; i = 0
    // gives 100.0.
    affecte(p.pourcentageEclaire, arrondi(500 * (1 + std::cos(radians(i))), 1) / 10);
}

} // namespace TheorieLune

using TheorieLune::degres;

namespace {

// Numbers as the platform writes them for the user: the locale's decimal
// separator, as few digits as needed, no grouping unless asked.
class Nombres
{
public:
    explicit Nombres(const QLocale& locale)
        : virgule_(locale.decimalPoint()), groupe_(locale.groupSeparator())
    {
    }

    QString texte(double x) const
    {
        // FloatingPointShortest writes the fewest digits that read back as the same double, and
        // the 'f' format never groups. Only the point is swapped, so 12.5 becomes "12,5" under a
        // comma locale.
        QString t = QString::number(x, 'f', QLocale::FloatingPointShortest);
        if (virgule_ != u".")
            t.replace(u'.', virgule_);
        return t;
    }

    // "##,##0.00": thousands grouped, two decimals.
    QString groupe(double x) const
    {
        QString t = QString::number(x, 'f', 2);
        const qsizetype point = t.indexOf(u'.');
        t.replace(point, 1, virgule_);
        const qsizetype debut = t.startsWith(u'-') ? 1 : 0;
        // Separators go in every three digits, leftwards from the decimal mark, and stop before a
        // leading minus. Example: "1234567.50" becomes "1,234,567.50"; "-123.00" is left
        // unchanged.
        for (qsizetype i = point - 3; i > debut; i -= 3)
            t.insert(i, groupe_);
        return t;
    }

    // "G°N'S''" of a non-negative angle, or "GhNmSs" of an hour value;
    // S to the hundredth. Seconds that round up to 60 carry into the
    // minutes, and on into G, which wraps at `tour` when one is given.
    QString sexagesimal(double x, QStringView motif, double tour = 0) const
    {
        double g = std::floor(x);
        const double minutes = 60 * (x - g);
        double n = std::floor(minutes);
        // Seconds are rounded to hundredths. A value of 59.996 rounds to 60 and carries into the
        // minutes.
        double s = arrondi(60 * (minutes - n), 100);
        if (s >= 60) {
            s -= 60;
            n += 1;
        }
        if (n >= 60) {
            n -= 60;
            g += 1;
        }
        // Example: 359°59'59.996'' carries to 360°0'0'', which wraps to 0 when tour is 360.
        if (tour > 0 && g >= tour)
            g -= tour;
        return motif.arg(texte(g), texte(n), texte(s));
    }

private:
    QString virgule_;
    QString groupe_;
};

// Degrees, minutes and seconds; %1 to %3 take g, n and s in that order.
constexpr QStringView kDegres = u"%1°%2'%3''";
constexpr QStringView kHeures = u"%1h%2m%3s";

QString signe(double x)
{
    // Zero and −0.0 both get "+", because −0.0 < 0 is false.
    return x < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

QString deuxChiffres(double x)
{
    // Rounds to the nearest integer and pads to two digits: 7 gives "07", and 59.6 gives "60".
    return QString::number(std::lround(x)).rightJustified(2, u'0');
}

} // namespace

Lune::Lune(const Horloge& horloge, const Messages& messages, const ReglagesRegionaux& regional,
           const QLocale& locale, const Options& options)
    : horloge_(horloge), messages_(messages), regional_(regional), locale_(locale),
      options_(options)
{
}

void Lune::lireHeureUT()
{
    // Only whole seconds are copied, so milliseconds are dropped.
    const QDateTime utc = horloge_.maintenantUtc().toUTC();
    const QDate d = utc.date();
    const QTime h = utc.time();
    instant.anneeUT = qint16(d.year());
    instant.moisUT = qint16(d.month());
    instant.jourUT = qint16(d.day());
    instant.heureUT = qint16(h.hour());
    instant.minuteUT = qint16(h.minute());
    instant.secondeUT = float(h.second());
}

void Lune::calculePositionLune()
{
    // The numbers must come first, because composeTextes reads only the stored fields.
    TheorieLune::calculeNombres(instant, position);
    composeTextes();
}

void Lune::composeTextes()
{
    PositionLune& p = position;
    const Nombres nombres(locale_);

    // Reduced in degrees, then kept off 360 where rounding lands on it.
    double lambda = degres(p.longitudeLune);
    // Reduces to [0, 360). A tiny negative such as −1e−14 lands on 360 through rounding, and the
    // check that follows turns it into 0.
    lambda -= 360 * std::floor(lambda / 360);
    if (lambda >= 360 || lambda < 0)
        lambda = 0;
    p.texteLongitude = QStringLiteral("Longitude = ") + nombres.sexagesimal(lambda, kDegres, 360);

    const double beta = degres(p.latitudeLune);
    // The sign is written apart, so sexagesimal always receives a non-negative angle.
    p.texteLatitude =
        QStringLiteral("Latitude = ") + signe(beta) + nombres.sexagesimal(std::fabs(beta), kDegres);

    // The number goes into a copy: the message keeps its "%%".
    QString distance = messages_.texte(u"Lune/9");
    // The distance is rounded to thousandths of a kilometre, then shown grouped with two decimals.
    p.texteDistance =
        distance.replace(QStringLiteral("%%"), nombres.groupe(arrondi(p.distanceLune, 1000)));

    // This is the arcsine of the Earth's radius over the distance, in arcseconds to the
    // thousandth. At 384400 km it comes to about 3422.6, shown as 57 ' 2.6''.
    const double parallaxe =
        arrondi(3600 * degres(std::asin(kRayonTerre / arrondi(p.distanceLune, 100))), 1000);
    // A zero distance makes the arcsine NaN; the previous text is then kept.
    if (std::isfinite(parallaxe)) {
        const double minutes = std::floor(parallaxe / 60);
        p.texteParallaxe = QStringLiteral("Parallaxe = %1 ' %2''")
                               .arg(nombres.texte(minutes),
                                    nombres.texte(arrondi(parallaxe - 60 * minutes, 1000)));
    }

    p.texteAscensionDroite =
        QStringLiteral("Ascension droite = ") + nombres.sexagesimal(p.ascensionDroite, kHeures, 24);
    p.texteDeclinaison = QStringLiteral("Déclinaison = ") + signe(p.declinaison) +
                         nombres.sexagesimal(std::fabs(p.declinaison), kDegres);

    // The elongation is shown in degrees to the tenth. estALEst chooses between the two message
    // entries that follow the value.
    p.texteElongation =
        QStringLiteral("%1 = %2° %3")
            .arg(messages_.texte(u"Lune/8"), nombres.texte(arrondi(degres(p.elongation), 10)),
                 messages_.texte(p.estALEst ? u"Lune/11" : u"Lune/10"));
    p.textePhase = QStringLiteral("%1 = %2%")
                       .arg(messages_.texte(u"Lune/7"), nombres.texte(p.pourcentageEclaire));

    const QDate date(instant.anneeUT, instant.moisUT, instant.jourUT);
    QString jour = locale_.toString(date, u"dddd d MMMM yyyy");
    // The locale may write the weekday in lower case, so the first letter is raised. The emptiness
    // check guards against an invalid date, which yields an empty string.
    if (!jour.isEmpty())
        jour[0] = jour[0].toUpper();
    const QString& sep = regional_.sepHeure;
    // The time separator %5 appears twice, between hours, minutes and seconds; the seconds are
    // rounded by deuxChiffres.
    p.texteJourHeure = QStringLiteral("%1 - %2%5%3%5%4 (G.M.T.)")
                           .arg(jour, deuxChiffres(instant.heureUT), deuxChiffres(instant.minuteUT),
                                deuxChiffres(instant.secondeUT), sep);
}
