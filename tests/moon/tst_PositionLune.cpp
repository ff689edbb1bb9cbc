// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiLune.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

// Every slot drives the lunar theory through EssaiLune and checks either raw figures, against
// Meeus's worked examples and published phases, or the texts built from them, whose formatting
// depends on the locale.
class TestPositionLune : public QObject
{
    Q_OBJECT

private slots:
    void jourJulien_data();
    void jourJulien();
    void nutation_data();
    void nutation();
    void position_data();
    void position();
    void textes_data();
    void textes();
    void longitudeToujoursDansUnTour();
    void deuxCalculsDeuxDistances();
    void heureLueEnTempsUniversel();
};

using Champ = std::function<double(const PositionLune&)>;
// Champ is a std::function, so it must be declared a metatype before it can be a QTest column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Champ)

void TestPositionLune::jourJulien_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("heure");
    QTest::addColumn<double>("attendu");

    // Worked examples of Meeus, Astronomical Algorithms, chapter 7.
    QTest::newRow("J2000") << QDate(2000, 1, 1) << QTime(12, 0) << 2451545.0;
    // 19:26:24 is 69984 s, or 0.81 of a day; added to 2436115.5, the day's value at 0 h, it gives
    // 2436116.31.
    QTest::newRow("1957-10-04 19:26:24") << QDate(1957, 10, 4) << QTime(19, 26, 24) << 2436116.31;
    QTest::newRow("1987-01-27") << QDate(1987, 1, 27) << QTime(0, 0) << 2446822.5;
    QTest::newRow("1987-06-19 12h") << QDate(1987, 6, 19) << QTime(12, 0) << 2446966.0;
    QTest::newRow("1900-01-01") << QDate(1900, 1, 1) << QTime(0, 0) << 2415020.5;
    QTest::newRow("1600-12-31") << QDate(1600, 12, 31) << QTime(0, 0) << 2305812.5;
    // These two rows are consecutive Julian days, 2299160.5 and 2299159.5, although their dates
    // are eleven days apart, so the conversion must choose the calendar from the date itself.
    QTest::newRow("first Gregorian day") << QDate(1582, 10, 15) << QTime(0, 0) << 2299160.5;
    QTest::newRow("last Julian day") << QDate(1582, 10, 4) << QTime(0, 0) << 2299159.5;
    // 7:12 is 0.3 of a day, so the value is 2026871.5 + 0.3.
    QTest::newRow("837-04-10 7:12") << QDate(837, 4, 10) << QTime(7, 12) << 2026871.8;
}

void TestPositionLune::jourJulien()
{
    QFETCH(QDate, date);
    QFETCH(QTime, heure);
    QFETCH(double, attendu);
    // Before 15 October 1582 the day, month and year are those of the Julian calendar.
    const InstantUT instant{qint16(date.year()),  qint16(date.month()),   qint16(date.day()),
                            qint16(heure.hour()), qint16(heure.minute()), float(heure.second())};
    // A tolerance of 1e-6 day is under a tenth of a second, so both the date and the time of day
    // must convert exactly.
    QVERIFY2(qAbs(TheorieLune::jourJulien(instant) - attendu) < 1e-6,
             qPrintable(QString::number(TheorieLune::jourJulien(instant), 'f', 6)));
}

void TestPositionLune::nutation_data()
{
    QTest::addColumn<double>("jourJulien");
    QTest::addColumn<double>("deltaPsi");
    QTest::addColumn<double>("deltaEpsilon");

    // Meeus, example 22.a (1987 April 10, 0h) and example 47.a (1992 April 12, 0h).
    QTest::newRow("1987-04-10") << 2446895.5 << -3.788 << 9.443;
    // NaN marks a figure the example does not give, so the deltaEpsilon check below is skipped for
    // this row.
    QTest::newRow("1992-04-12") << 2448724.5 << 16.595 << qQNaN();
}

void TestPositionLune::nutation()
{
    QFETCH(double, jourJulien);
    QFETCH(double, deltaPsi);
    QFETCH(double, deltaEpsilon);
    // This is Julian centuries from J2000.0 (day 2451545, per the first row above); for 1987-04-10
    // it is -4649.5 / 36525 ≈ -0.1273.
    const double t = (jourJulien - 2451545) / 36525;
    // The fundamental arguments are computed first and passed in together with t, so a fault in
    // either surfaces here.
    const TheorieLune::Nutation n = TheorieLune::nutation(TheorieLune::arguments(t), t);
    // The expected values are in arcseconds, as in Meeus's examples, and must match within a
    // thousandth.
    QVERIFY2(qAbs(n.deltaPsi - deltaPsi) < 0.001, qPrintable(QString::number(n.deltaPsi)));
    if (!qIsNaN(deltaEpsilon))
        QVERIFY2(qAbs(n.deltaEpsilon - deltaEpsilon) < 0.001,
                 qPrintable(QString::number(n.deltaEpsilon)));
}

void TestPositionLune::position_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<Champ>("champ");
    QTest::addColumn<double>("attendu");
    QTest::addColumn<double>("tolerance");

    // degres multiplies a field by kDegres, for fields kept in radians; the longitude, for
    // instance, is compared with 2π further down.
    const auto degres = [](double PositionLune::*c) {
        return Champ([c](const PositionLune& p) { return p.*c * kDegres; });
    };
    // tel reads a field as stored: right ascension in hours, declination in degrees and distance
    // in kilometres.
    const auto tel = [](double PositionLune::*c) {
        return Champ([c](const PositionLune& p) { return p.*c; });
    };
    const Champ longitude = degres(&PositionLune::longitudeLune);
    const Champ latitude = degres(&PositionLune::latitudeLune);
    const Champ elongation = degres(&PositionLune::elongation);
    const Champ eclaire = tel(&PositionLune::pourcentageEclaire);
    // The flag is turned into 1 or 0, so a tolerance of 0 requires an exact match.
    const Champ aLEst([](const PositionLune& p) { return p.estALEst ? 1.0 : 0.0; });

    // The instant of Meeus's example 47.a, figures of the larger main-problem series.
    const QDateTime avril1992(QDate(1992, 4, 12), QTime(0, 0), QTimeZone::utc());
    QTest::newRow("1992 jourJulien")
        << avril1992 << tel(&PositionLune::jourJulien) << 2448724.5 << 1e-9;
    QTest::newRow("1992 longitude") << avril1992 << longitude << 133.1668 << 1e-4;
    QTest::newRow("1992 latitude") << avril1992 << latitude << -3.2291 << 1e-4;
    QTest::newRow("1992 distance")
        << avril1992 << tel(&PositionLune::distanceLune) << 368405.0 << 1.0;
    // 8.9792 h is 8 h 58.752 min, or 8h58m45.1s, which is the figure the text patterns expect.
    QTest::newRow("1992 ascension droite")
        << avril1992 << tel(&PositionLune::ascensionDroite) << 8.9792 << 1e-4;
    QTest::newRow("1992 declinaison")
        << avril1992 << tel(&PositionLune::declinaison) << 13.7685 << 1e-4;
    QTest::newRow("1992 obliquite")
        << avril1992 << degres(&PositionLune::obliquite) << 23.44064 << 1e-5;
    QTest::newRow("1992 elongation") << avril1992 << elongation << 110.8 << 0.05;
    QTest::newRow("1992 east") << avril1992 << aLEst << 1.0 << 0.0;
    // A tolerance of 1e-9 against 67.9 means the lit percentage must come out already rounded to a
    // tenth.
    QTest::newRow("1992 lit") << avril1992 << eclaire << 67.9 << 1e-9;

    // Full moon of 25 March 2024 at 7 h UT.
    const QDateTime pleine(QDate(2024, 3, 25), QTime(7, 0), QTimeZone::utc());
    QTest::newRow("full moon lit") << pleine << eclaire << 100.0 << 1e-9;
    QTest::newRow("full moon elongation") << pleine << elongation << 179.0 << 0.05;

    // New moon of 8 April 2024 at 18:21 UT, a total eclipse of the Sun.
    const QDateTime nouvelle(QDate(2024, 4, 8), QTime(18, 21), QTimeZone::utc());
    QTest::newRow("new moon lit") << nouvelle << eclaire << 0.0 << 1e-9;
    // At the new moon the elongation is only checked to within a degree.
    QTest::newRow("new moon elongation") << nouvelle << elongation << 0.0 << 1.0;

    // J2000.0: the Moon west of the Sun, the Sun at about 280.37°.
    const QDateTime j2000(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc());
    QTest::newRow("J2000 jourJulien")
        << j2000 << tel(&PositionLune::jourJulien) << 2451545.0 << 1e-9;
    QTest::newRow("J2000 longitude") << j2000 << longitude << 223.315 << 1e-3;
    QTest::newRow("J2000 latitude") << j2000 << latitude << 5.171 << 1e-3;
    QTest::newRow("J2000 lit") << j2000 << eclaire << 23.0 << 1e-9;
    QTest::newRow("J2000 elongation") << j2000 << elongation << 57.2 << 0.05;
    QTest::newRow("J2000 west") << j2000 << aLEst << 0.0 << 0.0;
    QTest::newRow("J2000 Sun") << j2000 << degres(&PositionLune::longitudeSoleil) << 280.37 << 0.01;

    // Mean longitude plus periodic terms below zero.
    const QDateTime octobre2024(QDate(2024, 10, 15), QTime(18, 0), QTimeZone::utc());
    // The field keeps the unreduced longitude; the text for this instant gives 360 - 1.63 =
    // 358.37°, which is 358°22'.
    QTest::newRow("2024-10-15 longitude") << octobre2024 << longitude << -1.63 << 0.01;
}

void TestPositionLune::position()
{
    QFETCH(QDateTime, instant);
    QFETCH(Champ, champ);
    QFETCH(double, attendu);
    QFETCH(double, tolerance);
    EssaiLune e;
    // Each row computes its own instant in a fresh EssaiLune and then reads only the field its
    // Champ selects.
    const double valeur = champ(e.calcule(instant.date(), instant.time()));
    // If the check fails, the message shows the value to six decimals.
    QVERIFY2(qAbs(valeur - attendu) <= tolerance, qPrintable(QString::number(valeur, 'f', 6)));
}

void TestPositionLune::textes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sepHeure");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QStringList>("motifs");

    // The French group separator can be a space, a no-break space or a narrow no-break space
    // depending on locale data, so the distance pattern accepts all three.
    const QLocale francais(QLocale::French, QLocale::France);
    const QLocale anglais(QLocale::English, QLocale::UnitedStates);
    const QDateTime avril1992(QDate(1992, 4, 12), QTime(0, 0), QTimeZone::utc());
    // The published figures to their precision, in each locale's numbers.
    QTest::newRow("1992 French")
        << francais << QStringLiteral(":") << avril1992
        << QStringList{QStringLiteral("^Longitude = 133°10'0,\\d{1,2}''$"),
                       QStringLiteral("^Latitude = -3°13'4[45],\\d{1,2}''$"),
                       QStringLiteral(
                           "^Distance Terre - Lune = 368[\\s\\x{a0}\\x{202f}]40[45],\\d\\d kms$"),
                       QStringLiteral("^Parallaxe = 59 ' 31,2\\d{0,2}''$"),
                       QStringLiteral("^Ascension droite = 8h58m4[45],\\d{1,2}s$"),
                       QStringLiteral("^Déclinaison = \\+13°46'[67],\\d{1,2}''$"),
                       QStringLiteral("^Elongation = 110,8° Est$"),
                       QStringLiteral("^Phase = 67,9%$"),
                       QStringLiteral("^Dimanche 12 avril 1992 - 00:00:00 \\(G\\.M\\.T\\.\\)$")};
    // English rows use a point for decimals, a comma for thousands and "." between hours, minutes
    // and seconds.
    QTest::newRow("1992 English")
        << anglais << QStringLiteral(".") << avril1992
        << QStringList{QStringLiteral("^Longitude = 133°10'0\\.\\d{1,2}''$"),
                       QStringLiteral("^Latitude = -3°13'4[45]\\.\\d{1,2}''$"),
                       QStringLiteral("^Distance Terre - Lune = 368,40[45]\\.\\d\\d kms$"),
                       QStringLiteral("^Parallaxe = 59 ' 31\\.2\\d{0,2}''$"),
                       QStringLiteral("^Ascension droite = 8h58m4[45]\\.\\d{1,2}s$"),
                       QStringLiteral("^Déclinaison = \\+13°46'[67]\\.\\d{1,2}''$"),
                       QStringLiteral("^Elongation = 110\\.8° Est$"),
                       QStringLiteral("^Phase = 67\\.9%$"),
                       QStringLiteral("^Sunday 12 April 1992 - 00\\.00\\.00 \\(G\\.M\\.T\\.\\)$")};
    // Whole numbers are written without decimals.
    QTest::newRow("J2000 French")
        << francais << QStringLiteral(":")
        << QDateTime(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc())
        << QStringList{QStringLiteral("^Longitude = 223°18'\\d+(,\\d{1,2})?''$"),
                       QStringLiteral("^Latitude = \\+5°10'\\d+(,\\d{1,2})?''$"),
                       QStringLiteral("^Elongation = 57,2° Ouest$"),
                       QStringLiteral("^Phase = 23%$"),
                       QStringLiteral("^Samedi 1 janvier 2000 - 12:00:00 \\(G\\.M\\.T\\.\\)$")};
    QTest::newRow("full moon French")
        << francais << QStringLiteral(":")
        << QDateTime(QDate(2024, 3, 25), QTime(7, 0), QTimeZone::utc())
        << QStringList{QStringLiteral("^Elongation = 179° Est$"), QStringLiteral("^Phase = 100%$")};
    // Right ascension 12.3999989 h: 12h23m59.996s, written 12h24m0s.
    QTest::newRow("seconds rounded up to the next minute")
        << francais << QStringLiteral(":")
        << QDateTime(QDate(2024, 3, 25), QTime(9, 8), QTimeZone::utc())
        << QStringList{QStringLiteral("^Ascension droite = 12h24m0s$")};
    QTest::newRow("longitude below zero")
        << francais << QStringLiteral(":")
        << QDateTime(QDate(2024, 10, 15), QTime(18, 0), QTimeZone::utc())
        << QStringList{QStringLiteral("^Longitude = 358°22'\\d+(,\\d{1,2})?''$")};
}

void TestPositionLune::textes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, sepHeure);
    QFETCH(QDateTime, instant);
    QFETCH(QStringList, motifs);
    EssaiLune e(locale);
    // The time separator is set per row, because the date and time text takes it from here rather
    // than from the locale.
    e.regional.sepHeure = sepHeure;
    const PositionLune& p = e.calcule(instant.date(), instant.time());
    const QStringList textes{p.texteLongitude,  p.texteLatitude,        p.texteDistance,
                             p.texteParallaxe,  p.texteAscensionDroite, p.texteDeclinaison,
                             p.texteElongation, p.textePhase,           p.texteJourHeure};
    // Each anchored pattern only has to match one of the nine texts, in any position, so a row can
    // check just a few of them.
    for (const QString& motif : motifs) {
        const QRegularExpression re(motif);
        QVERIFY2(!textes.filter(re).isEmpty(),
                 qPrintable(motif + QStringLiteral(" in\n") + textes.join(u'\n')));
    }
}

// Every 3 hours through a year, where the longitude wraps round a dozen
// times, from below 0° and from past 360°: the text stays within 0° to 359°59'.
void TestPositionLune::longitudeToujoursDansUnTour()
{
    EssaiLune e;
    // The seconds may carry a decimal part, but only with a comma, so this loop assumes
    // EssaiLune's default formatting uses one.
    const QRegularExpression re(QStringLiteral("^Longitude = (\\d+)°(\\d+)'(\\d+(,\\d+)?)''$"));
    bool sousZero = false;
    bool au_dessusDUnTour = false;
    QDateTime instant(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
    // 8 × 366 steps of three hours cover exactly the leap year 2024.
    for (int i = 0; i < 8 * 366; ++i, instant = instant.addSecs(3 * 3600)) {
        const PositionLune& p = e.calcule(instant.date(), instant.time());
        // Both flags must end up set, which proves the raw longitude really leaves the range 0 to
        // 2π on both sides while the text never does.
        sousZero |= p.longitudeLune < 0;
        au_dessusDUnTour |= p.longitudeLune >= 2 * 3.14159265358979323846;
        const QRegularExpressionMatch m = re.match(p.texteLongitude);
        QVERIFY2(m.hasMatch(), qPrintable(p.texteLongitude));
        // Degrees must stay below 360 and minutes below 60; the seconds are only checked against
        // the pattern.
        QVERIFY2(m.captured(1).toInt() < 360, qPrintable(p.texteLongitude));
        QVERIFY2(m.captured(2).toInt() < 60, qPrintable(p.texteLongitude));
    }
    QVERIFY(sousZero);
    QVERIFY(au_dessusDUnTour);
}

void TestPositionLune::deuxCalculsDeuxDistances()
{
    EssaiLune e;
    // Both computations run on the same object, so a distance text kept from the first call would
    // make the second check fail.
    const QString premier = e.calcule(QDate(1992, 4, 12), QTime(0, 0)).texteDistance;
    const QString second = e.calcule(QDate(2024, 3, 25), QTime(7, 0)).texteDistance;
    QVERIFY(premier.startsWith(QStringLiteral("Distance Terre - Lune = 368")));
    QVERIFY(second.startsWith(QStringLiteral("Distance Terre - Lune = 405")));
    // Filling in the %% placeholder must leave the stored message template unchanged for later
    // calls.
    QCOMPARE(e.messages.texte(u"Lune/9"), QStringLiteral("Distance Terre - Lune = %% kms"));
}

// The time part comes from universal time whatever the local zone says.
void TestPositionLune::heureLueEnTempsUniversel()
{
    EssaiLune e;
    // Paris is UTC+2 in July, so 00:30:15.900 local time on 1 July is 22:30:15.900 UT on 30 June.
    e.regleParis(QDate(2024, 7, 1), QTime(0, 30, 15, 900));
    // Only the time is read here; the expected instant also drops the 900 ms, keeping whole
    // seconds only.
    e.lune.lireHeureUT();
    QCOMPARE(e.instantLu(), QDateTime(QDate(2024, 6, 30), QTime(22, 30, 15), QTimeZone::utc()));
}

// Tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPositionLune)
#include "tst_PositionLune.moc"
