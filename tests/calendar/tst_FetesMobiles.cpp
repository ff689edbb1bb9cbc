// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/FetesMobiles.h"

#include <QTest>
#include <QTimeZone>

using namespace Calendrier;

namespace {

// Builds a zone from an IANA identifier. An identifier the system lacks gives an invalid QTimeZone
// rather than an error here.
QTimeZone zone(const char* nom)
{
    return QTimeZone(QByteArray(nom));
}

// Paris is passed wherever the zone plays no part in the test, since calculeFetesMobiles takes one
// on every call.
const QTimeZone kParis = zone("Europe/Paris");

// Locales whose Mother's day is the second Sunday of May.
const qint32 kDeuxiemeDimanche[] = {1030, 1033, 1040, 1055, 2055, 2060, 2077,
                                    3081, 3084, 4105, 4108, 5129, 5132, 6153};

} // namespace

class TestFetesMobiles : public QObject
{
    Q_OBJECT

private slots:
    void paques_data();
    void paques();
    void anneeHorsDuTypeDate_data();
    void anneeHorsDuTypeDate();
    void datesMobiles2024();
    void feteDesMeres_data();
    void feteDesMeres();
    void changementsHeure_data();
    void changementsHeure();
    void joursNordAmericains_data();
    void joursNordAmericains();
    void thanksgiving_data();
    void thanksgiving();
    void changementHeureDansNext8_data();
    void changementHeureDansNext8();
    void dimancheEstLeJour1();
};

// Published tables of Western Easter dates.
void TestFetesMobiles::paques_data()
{
    // The rows cover both ends of the Easter range: 22 March (1818, 2285) and 25 April (1886,
    // 1943, 2038). They also cover 1583, the first Gregorian year, and the century years 2000 and
    // 2100.
    QTest::addColumn<int>("annee");
    QTest::addColumn<QDate>("attendu");
    QTest::newRow("1583, première année grégorienne") << 1583 << QDate(1583, 4, 10);
    QTest::newRow("1818, au plus tôt") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("1886, au plus tard") << 1886 << QDate(1886, 4, 25);
    QTest::newRow("1943, au plus tard") << 1943 << QDate(1943, 4, 25);
    QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
    QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
    QTest::newRow("2038, au plus tard") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("2100") << 2100 << QDate(2100, 3, 28);
    QTest::newRow("2285, au plus tôt") << 2285 << QDate(2285, 3, 22);
}

void TestFetesMobiles::paques()
{
    QFETCH(int, annee);
    QFETCH(QDate, attendu);
    QCOMPARE(getPaques(annee), attendu);
    // Jeudi saint must fall exactly three days before Easter: 31 March 2024 gives 28 March.
    QCOMPARE(getJeudiSaint(annee), attendu.addDays(-3));
}

void TestFetesMobiles::anneeHorsDuTypeDate_data()
{
    // Years on both sides of the range the calculator accepts. Each must give dateZero() in every
    // checked field.
    QTest::addColumn<int>("annee");
    QTest::newRow("99") << 99;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("10000") << 10000;
}

void TestFetesMobiles::anneeHorsDuTypeDate()
{
    QFETCH(int, annee);
    const FetesMobiles f = calculeFetesMobiles(annee, 1036, QDate(2024, 1, 1), kParis);
    // Jeudi saint comes from its own getter, so both the grouped result and the single call are
    // held to dateZero().
    for (const QDate d : {f.paques, f.vendrediSaint, f.feteDieu, f.feteDuTravail, f.thanksgiving,
                          f.journeePatriotes, f.feteDesMeres, f.heureEte, f.heureHiver,
                          f.changementHeure, getJeudiSaint(annee)})
        QCOMPARE(d, dateZero());
}

void TestFetesMobiles::datesMobiles2024()
{
    // Worked from Easter on 31 March 2024: Good Friday falls 2 days before and Easter Monday 1 day
    // after. Ascension is 39 days after (9 May), Pentecost 49 (19 May), its Monday 50, and
    // Fête-Dieu 60 (30 May).
    const FetesMobiles f = calculeFetesMobiles(2024, 1036, QDate(2024, 6, 1), kParis);
    QCOMPARE(f.paques, QDate(2024, 3, 31));
    QCOMPARE(f.vendrediSaint, QDate(2024, 3, 29));
    QCOMPARE(f.lundiPaques, QDate(2024, 4, 1));
    QCOMPARE(f.ascension, QDate(2024, 5, 9));
    QCOMPARE(f.pentecote, QDate(2024, 5, 19));
    QCOMPARE(f.lundiPentecote, QDate(2024, 5, 20));
    QCOMPARE(f.feteDieu, QDate(2024, 5, 30));
    // With lcid 1036, Mother's day is the last Sunday of May, 26 May, because Pentecost falls a
    // week earlier.
    QCOMPARE(f.feteDesMeres, QDate(2024, 5, 26));
    // Labour Day is the first Monday of September. With 1036, Thanksgiving takes the
    // fourth-Thursday rule rather than the Canadian one, and Journée des Patriotes is the Monday
    // before 25 May.
    QCOMPARE(f.feteDuTravail, QDate(2024, 9, 2));
    QCOMPARE(f.thanksgiving, QDate(2024, 11, 28));
    QCOMPARE(f.journeePatriotes, QDate(2024, 5, 20));
    QCOMPARE(f.heureEte, QDate(2024, 3, 31));
    QCOMPARE(f.heureHiver, QDate(2024, 10, 27));
    // Today is 1 June, far from both changes (31 March and 27 October), so no change falls within
    // the next eight days.
    QCOMPARE(f.changementHeure, dateZero());
}

void TestFetesMobiles::feteDesMeres_data()
{
    QTest::addColumn<int>("annee");
    // Pentecost is an argument, so getFeteDesMeres relies on the caller to supply it.
    QTest::addColumn<QDate>("pentecote");
    QTest::addColumn<qint32>("lcid");
    QTest::addColumn<QDate>("attendu");
    // For France this is the last Sunday of May. It moves to the first Sunday of June when
    // Pentecost is that Sunday, as in 2023 (28 May to 4 June) and 2012 (27 May to 3 June). 2015
    // shows that the last Sunday can be the 31st.
    QTest::newRow("France 2024") << 2024 << QDate(2024, 5, 19) << 1036 << QDate(2024, 5, 26);
    QTest::newRow("France 2023, Pentecôte le dernier dimanche")
        << 2023 << QDate(2023, 5, 28) << 1036 << QDate(2023, 6, 4);
    QTest::newRow("France 2012, Pentecôte le dernier dimanche")
        << 2012 << QDate(2012, 5, 27) << 1036 << QDate(2012, 6, 3);
    QTest::newRow("France 2015, dernier dimanche le 31")
        << 2015 << QDate(2015, 5, 24) << 1036 << QDate(2015, 5, 31);
    // Every locale in kDeuxiemeDimanche gets 12 May in 2024, the second Sunday.
    for (const qint32 lcid : kDeuxiemeDimanche)
        QTest::addRow("%d en 2024", lcid)
            << 2024 << QDate(2024, 5, 19) << lcid << QDate(2024, 5, 12);
    // For these locales Pentecost does not move the day: in 2008 both fall on 11 May.
    QTest::newRow("1033 en 2008, jour de la Pentecôte")
        << 2008 << QDate(2008, 5, 11) << 1033 << QDate(2008, 5, 11);
    // Spain takes the first Sunday of May: 5 May in 2024, and 1 May itself in 2022, when that is a
    // Sunday.
    QTest::newRow("Espagne 1034") << 2024 << QDate(2024, 5, 19) << 1034 << QDate(2024, 5, 5);
    QTest::newRow("Espagne 3082") << 2024 << QDate(2024, 5, 19) << 3082 << QDate(2024, 5, 5);
    QTest::newRow("Espagne 2022, le 1er mai dimanche")
        << 2022 << QDate(2022, 6, 5) << 3082 << QDate(2022, 5, 1);
    // Locales without a rule, lcid 0 included, get dateZero().
    QTest::newRow("Royaume-Uni") << 2024 << QDate(2024, 5, 19) << 2057 << dateZero();
    QTest::newRow("Allemagne") << 2024 << QDate(2024, 5, 19) << 1031 << dateZero();
    QTest::newRow("inconnu") << 2024 << QDate(2024, 5, 19) << 0 << dateZero();
}

void TestFetesMobiles::feteDesMeres()
{
    QFETCH(int, annee);
    QFETCH(QDate, pentecote);
    QFETCH(qint32, lcid);
    QFETCH(QDate, attendu);
    QCOMPARE(getFeteDesMeres(annee, pentecote, lcid), attendu);
}

// The days the clocks go forward and back, as the zones' published rules
// set them: Europe on the last Sundays of March and October, North America
// on the second Sunday of March and the first of November, New South Wales
// back on the first Sunday of April and forward on the first of October.
void TestFetesMobiles::changementsHeure_data()
{
    QTest::addColumn<QTimeZone>("fuseau");
    QTest::addColumn<int>("annee");
    QTest::addColumn<QDate>("ete");
    QTest::addColumn<QDate>("hiver");
    QTest::newRow("Paris 2024, le 31 mars est un dimanche")
        << kParis << 2024 << QDate(2024, 3, 31) << QDate(2024, 10, 27);
    QTest::newRow("Paris 2025") << kParis << 2025 << QDate(2025, 3, 30) << QDate(2025, 10, 26);
    QTest::newRow("Paris 2021, le 31 octobre est un dimanche")
        << kParis << 2021 << QDate(2021, 3, 28) << QDate(2021, 10, 31);
    // Well past today, the zone's recurring rule must still give the last Sundays, 28 March and 31
    // October.
    QTest::newRow("Paris 2100, au-delà des tables")
        << kParis << 2100 << QDate(2100, 3, 28) << QDate(2100, 10, 31);
    // Paris had no summer time in 1900, so both dates are dateZero().
    QTest::newRow("Paris 1900, sans heure d'été") << kParis << 1900 << dateZero() << dateZero();
    QTest::newRow("Londres 2024") << zone("Europe/London") << 2024 << QDate(2024, 3, 31)
                                  << QDate(2024, 10, 27);
    QTest::newRow("Toronto 2024") << zone("America/Toronto") << 2024 << QDate(2024, 3, 10)
                                  << QDate(2024, 11, 3);
    QTest::newRow("Toronto 2025") << zone("America/Toronto") << 2025 << QDate(2025, 3, 9)
                                  << QDate(2025, 11, 2);
    QTest::newRow("New York 2026, le 1er novembre est un dimanche")
        << zone("America/New_York") << 2026 << QDate(2026, 3, 8) << QDate(2026, 11, 1);
    // In the southern hemisphere the forward change (October) comes after the back change (April)
    // of the same calendar year, so ete is later than hiver.
    QTest::newRow("Sydney 2024") << zone("Australia/Sydney") << 2024 << QDate(2024, 10, 6)
                                 << QDate(2024, 4, 7);
    QTest::newRow("Sydney 2025") << zone("Australia/Sydney") << 2025 << QDate(2025, 10, 5)
                                 << QDate(2025, 4, 6);
    // Zones without summer time, UTC and an invalid zone all give dateZero() for both dates.
    QTest::newRow("Tokyo") << zone("Asia/Tokyo") << 2024 << dateZero() << dateZero();
    QTest::newRow("Phoenix") << zone("America/Phoenix") << 2024 << dateZero() << dateZero();
    QTest::newRow("Saskatchewan sans heure d'été")
        << zone("America/Regina") << 2024 << dateZero() << dateZero();
    QTest::newRow("temps universel") << QTimeZone::utc() << 2024 << dateZero() << dateZero();
    QTest::newRow("fuseau inconnu") << QTimeZone() << 2024 << dateZero() << dateZero();
    // Moscow kept summer time from March 2011, then put its clocks back for
    // good in October 2014.
    QTest::newRow("Moscou 2011") << zone("Europe/Moscow") << 2011 << QDate(2011, 3, 27)
                                 << dateZero();
    // A year with a single change returns that one and dateZero() for the other.
    QTest::newRow("Moscou 2014") << zone("Europe/Moscow") << 2014 << dateZero()
                                 << QDate(2014, 10, 26);
    // 10000 is out of range, so both dates are dateZero() even for Paris.
    QTest::newRow("Paris, année hors du type date") << kParis << 10000 << dateZero() << dateZero();
}

void TestFetesMobiles::changementsHeure()
{
    QFETCH(QTimeZone, fuseau);
    QFETCH(int, annee);
    QFETCH(QDate, ete);
    QFETCH(QDate, hiver);
    QCOMPARE(getHeureEte(annee, fuseau), ete);
    QCOMPARE(getHeureHiver(annee, fuseau), hiver);
    // The grouped calculation must agree with the two single getters, with today set to 1 January
    // of the tested year.
    const FetesMobiles f = calculeFetesMobiles(annee, 1036, QDate(annee, 1, 1), fuseau);
    QCOMPARE(f.heureEte, ete);
    QCOMPARE(f.heureHiver, hiver);
}

void TestFetesMobiles::joursNordAmericains_data()
{
    // Labour Day is the first Monday of September, and Thanksgiving with 1033 the fourth Thursday
    // of November. Journée des Patriotes is the last Monday before 25 May, which is 24 May itself
    // in 2021, when that day is a Monday.
    QTest::addColumn<int>("annee");
    QTest::addColumn<QDate>("travail");
    QTest::addColumn<QDate>("thanksgiving");
    QTest::addColumn<QDate>("patriotes");
    QTest::newRow("2024") << 2024 << QDate(2024, 9, 2) << QDate(2024, 11, 28) << QDate(2024, 5, 20);
    QTest::newRow("2021, le 24 mai est un lundi")
        << 2021 << QDate(2021, 9, 6) << QDate(2021, 11, 25) << QDate(2021, 5, 24);
    QTest::newRow("2025, le 1er septembre est un lundi")
        << 2025 << QDate(2025, 9, 1) << QDate(2025, 11, 27) << QDate(2025, 5, 19);
    // With 1 November a Thursday, the fourth Thursday is the 22nd, the earliest it can be.
    QTest::newRow("2018, le 1er novembre est un jeudi")
        << 2018 << QDate(2018, 9, 3) << QDate(2018, 11, 22) << QDate(2018, 5, 21);
}

void TestFetesMobiles::joursNordAmericains()
{
    QFETCH(int, annee);
    QFETCH(QDate, travail);
    QFETCH(QDate, thanksgiving);
    QFETCH(QDate, patriotes);
    QCOMPARE(getFeteDuTravail(annee), travail);
    QCOMPARE(getThanksgiving(annee, 1033), thanksgiving);
    QCOMPARE(getJourneePatriotes(annee), patriotes);
}

// Published dates: Canada gives thanks on the second Monday of October, the
// United States on the fourth Thursday of November.
void TestFetesMobiles::thanksgiving_data()
{
    QTest::addColumn<int>("annee");
    QTest::addColumn<qint32>("lcid");
    QTest::addColumn<QDate>("attendu");
    // Both Canadian lcids must give the second Monday of October. In 2018, with 1 October a
    // Monday, that is 8 October, the earliest. In 2019 it is 14 October, the latest.
    for (const qint32 canada : {3084, 4105}) {
        QTest::addRow("%d en 2024", canada) << 2024 << canada << QDate(2024, 10, 14);
        QTest::addRow("%d en 2023", canada) << 2023 << canada << QDate(2023, 10, 9);
        QTest::addRow("%d en 2018, le 1er octobre est un lundi", canada)
            << 2018 << canada << QDate(2018, 10, 8);
        QTest::addRow("%d en 2019, au plus tard", canada) << 2019 << canada << QDate(2019, 10, 14);
        QTest::addRow("%d en 2020", canada) << 2020 << canada << QDate(2020, 10, 12);
    }
    QTest::newRow("États-Unis 2024") << 2024 << 1033 << QDate(2024, 11, 28);
    QTest::newRow("États-Unis 2018, le 1er novembre est un jeudi")
        << 2018 << 1033 << QDate(2018, 11, 22);
    QTest::newRow("États-Unis 2019") << 2019 << 1033 << QDate(2019, 11, 28);
}

void TestFetesMobiles::thanksgiving()
{
    QFETCH(int, annee);
    QFETCH(qint32, lcid);
    QFETCH(QDate, attendu);
    QCOMPARE(getThanksgiving(annee, lcid), attendu);
    // calculeFetesMobiles must pick the same rule from the lcid alone.
    QCOMPARE(calculeFetesMobiles(annee, lcid, QDate(annee, 1, 1), kParis).thanksgiving, attendu);
}

void TestFetesMobiles::changementHeureDansNext8_data()
{
    QTest::addColumn<QTimeZone>("fuseau");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QDate>("attendu");
    // attendu is the change found within the window, or dateZero(). versEte is false whenever
    // nothing is found.
    QTest::addColumn<bool>("versEte");
    // Each change from 8 days before it to the day after, in its zone:
    // forward is summer time, whatever the month.
    const struct
    {
        const char* nom;
        const char* fuseau;
        QDate date;
        bool versEte;
    } changements[] = {
        {"l'été à Paris", "Europe/Paris", QDate(2024, 3, 31), true},
        {"l'hiver à Paris", "Europe/Paris", QDate(2024, 10, 27), false},
        {"l'été à Toronto", "America/Toronto", QDate(2024, 3, 10), true},
        {"l'hiver à Toronto", "America/Toronto", QDate(2024, 11, 3), false},
        {"l'hiver à Sydney", "Australia/Sydney", QDate(2024, 4, 7), false},
        {"l'été à Sydney", "Australia/Sydney", QDate(2024, 10, 6), true},
    };
    // For each change the rows run from eight days before (nothing found), through seven days
    // before up to the day itself (that change found), to the day after (nothing found). For
    // Paris: 23 March 2024 gives nothing, 24 to 31 March give 31 March with versEte true, and 1
    // April gives nothing.
    for (const auto& c : changements) {
        const QTimeZone fuseau = zone(c.fuseau);
        QTest::addRow("huit jours avant %s", c.nom)
            << fuseau << c.date.addDays(-8) << dateZero() << false;
        // avant counts down so the rows come in calendar order. avant 0 is the day of the change
        // itself.
        for (int avant = 7; avant >= 0; --avant)
            QTest::addRow("%d jours avant %s", avant, c.nom)
                << fuseau << c.date.addDays(-avant) << c.date << c.versEte;
        QTest::addRow("le lendemain de %s", c.nom)
            << fuseau << c.date.addDays(1) << dateZero() << false;
    }
    // Where Paris changes, Toronto and Tokyo do not.
    QTest::newRow("fin mars à Toronto")
        << zone("America/Toronto") << QDate(2024, 3, 28) << dateZero() << false;
    QTest::newRow("fin octobre à Toronto")
        << zone("America/Toronto") << QDate(2024, 10, 24) << dateZero() << false;
    QTest::newRow("fin mars à Tokyo")
        << zone("Asia/Tokyo") << QDate(2024, 3, 28) << dateZero() << false;
    QTest::newRow("fin octobre à Tokyo")
        << zone("Asia/Tokyo") << QDate(2024, 10, 24) << dateZero() << false;
}

void TestFetesMobiles::changementHeureDansNext8()
{
    QFETCH(QTimeZone, fuseau);
    QFETCH(QDate, aujourdhui);
    QFETCH(QDate, attendu);
    QFETCH(bool, versEte);
    const FetesMobiles f = calculeFetesMobiles(aujourdhui.year(), 1036, aujourdhui, fuseau);
    // The grouped result and the standalone getChangementHeureDansNext8 must give the same date
    // and direction.
    QCOMPARE(f.changementHeure, attendu);
    QCOMPARE(f.changementVersEte, versEte);
    const ChangementHeure c = getChangementHeureDansNext8(aujourdhui, fuseau);
    QCOMPARE(c.date, attendu);
    QCOMPARE(c.versEte, versEte);
}

void TestFetesMobiles::dimancheEstLeJour1()
{
    // jourSemaine numbers Sunday 1 and Saturday 7, unlike QDate::dayOfWeek, where Monday is 1 and
    // Sunday is 7. 31 March 2024 is a Sunday.
    QCOMPARE(jourSemaine(QDate(2024, 3, 31)), 1);
    QCOMPARE(jourSemaine(QDate(2024, 4, 1)), 2);
    QCOMPARE(jourSemaine(QDate(2024, 3, 30)), 7);
}

QTEST_GUILESS_MAIN(TestFetesMobiles)
#include "tst_FetesMobiles.moc"
