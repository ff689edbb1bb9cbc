// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Dates.h"

#include <QTest>

#include <limits>

class TestDates : public QObject
{
    Q_OBJECT

private slots:
    void quantieme_data();
    void quantieme();
    void serie_data();
    void serie();
    void serieAvecHeure();
    void serieAbimee_data();
    void serieAbimee();
    void dateRoulee_data();
    void dateRoulee();
    void dureeDepuisDemarrage_data();
    void dureeDepuisDemarrage();
};

// Day of the year, counted from 1 for 1 January.
void TestDates::quantieme_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("attendu");
    QTest::newRow("1 January") << QDate(2014, 1, 1) << 1;
    QTest::newRow("1 March, common year") << QDate(2014, 3, 1) << 60;
    QTest::newRow("1 March, leap year") << QDate(2012, 3, 1) << 61;
    // 2000 is a leap year because it is a multiple of 400, so 29 February is day 60 and 1 March
    // day 61.
    QTest::newRow("29 February 2000") << QDate(2000, 2, 29) << 60;
    QTest::newRow("31 December, common year") << QDate(2013, 12, 31) << 365;
    QTest::newRow("31 December, leap year") << QDate(2012, 12, 31) << 366;
}

void TestDates::quantieme()
{
    QFETCH(QDate, date);
    QFETCH(int, attendu);
    QCOMPARE(Dates::quantieme(date), attendu);
}

// Serial day numbers as spreadsheets and OLE dates publish them.
void TestDates::serie_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("serie");
    // Days before the origin count as negative.
    QTest::newRow("day before the origin") << QDate(1899, 12, 29) << -1.0;
    QTest::newRow("origin") << QDate(1899, 12, 30) << 0.0;
    QTest::newRow("31 December 1899") << QDate(1899, 12, 31) << 1.0;
    QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << 2.0;
    // Counting from 30 December 1899 as 0, with 1900 a common year: 1 January 1900 is 2, 1
    // February is 33, and after 28 days of February, 1 March is 61.
    QTest::newRow("1 March 1900") << QDate(1900, 3, 1) << 61.0;
    QTest::newRow("1 January 1970") << QDate(1970, 1, 1) << 25569.0;
    QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << 36526.0;
    QTest::newRow("31 December 2008") << QDate(2008, 12, 31) << 39813.0;
    QTest::newRow("1 January 2014") << QDate(2014, 1, 1) << 41640.0;
}

void TestDates::serie()
{
    QFETCH(QDate, date);
    QFETCH(double, serie);
    QCOMPARE(Dates::versSerie(date), serie);
    // A QDateTime at midnight gives the same whole number as its date, and that number turns back
    // into the date.
    QCOMPARE(Dates::versSerie(date.startOfDay()), serie);
    QCOMPARE(Dates::depuisSerie(serie), date);
}

void TestDates::serieAvecHeure()
{
    const QDate jour(2014, 1, 1);
    // The time of day is the fraction of a day: 12:00 is 0.5 and 18:00 is 0.75.
    QCOMPARE(Dates::versSerie(QDateTime(jour, QTime(12, 0))), 41640.5);
    QCOMPARE(Dates::versSerie(QDateTime(jour, QTime(18, 0))), 41640.75);
    // The time of day never moves the date.
    QCOMPARE(Dates::depuisSerie(41640.75), jour);
    // Even .999 of a day stays on the same date: the fraction is dropped, never rounded up.
    QCOMPARE(Dates::depuisSerie(41640.999), jour);
}

// A preferences record holds any eight bytes where its date goes: those
// that make no day count the way a never-written record's zeros do.
void TestDates::serieAbimee_data()
{
    QTest::addColumn<double>("serie");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    // 1e19 is past the largest qint64 (about 9.22e18), so no whole day count fits.
    QTest::newRow("beyond a 64-bit count") << 1e19;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("lowest double") << std::numeric_limits<double>::lowest();
}

void TestDates::serieAbimee()
{
    QFETCH(double, serie);
    // Each value that makes no day gives the origin, 30 December 1899.
    QCOMPARE(Dates::depuisSerie(serie), QDate(1899, 12, 30));
}

void TestDates::dateRoulee_data()
{
    QTest::addColumn<int>("annee");
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("jour");
    QTest::addColumn<QDate>("attendu");
    QTest::newRow("plain") << 2014 << 6 << 15 << QDate(2014, 6, 15);
    // Days past a month's end roll into the next month, so 31 April is 1 May.
    QTest::newRow("31 April") << 2014 << 4 << 31 << QDate(2014, 5, 1);
    QTest::newRow("29 February, common year") << 2014 << 2 << 29 << QDate(2014, 3, 1);
    QTest::newRow("29 February, leap year") << 2016 << 2 << 29 << QDate(2016, 2, 29);
    // Day 0 is the last day of the month before.
    QTest::newRow("day 0, common year") << 2014 << 3 << 0 << QDate(2014, 2, 28);
    QTest::newRow("day 0, leap year") << 2016 << 3 << 0 << QDate(2016, 2, 29);
    QTest::newRow("32 December") << 2014 << 12 << 32 << QDate(2015, 1, 1);
    QTest::newRow("month 13") << 2014 << 13 << 1 << QDate(2015, 1, 1);
    QTest::newRow("month 0") << 2014 << 0 << 1 << QDate(2013, 12, 1);
    // Month 0 is December of the year before, so month -12 lies 13 months before January 2014:
    // December 2012.
    QTest::newRow("month -12") << 2014 << -12 << 1 << QDate(2012, 12, 1);
}

void TestDates::dateRoulee()
{
    QFETCH(int, annee);
    QFETCH(int, mois);
    QFETCH(int, jour);
    QFETCH(QDate, attendu);
    QCOMPARE(Dates::dateRoulee(annee, mois, jour), attendu);
}

void TestDates::dureeDepuisDemarrage_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("attendu");
    // Hours are not capped at 24, and minutes always take two digits.
    QTest::newRow("just started") << qint64(0) << "0h00";
    QTest::newRow("9 minutes") << qint64(9 * 60000) << "0h09";
    QTest::newRow("45 minutes") << qint64(45 * 60000) << "0h45";
    QTest::newRow("90 minutes") << qint64(90 * 60000) << "1h30";
    QTest::newRow("125 minutes") << qint64(125 * 60000) << "2h05";
    QTest::newRow("12h40") << qint64((12 * 60 + 40) * 60000) << "12h40";
    // Halves go to the even neighbour, in seconds and then in minutes.
    QTest::newRow("30.5 s to 30 s, half a minute to 0") << qint64(30500) << "0h00";
    // 31.5 s rounds to 32 s, which is 0.53 min and rounds to 1.
    QTest::newRow("31.5 s to 32 s") << qint64(31500) << "0h01";
    QTest::newRow("2.5 min to 2") << qint64(150000) << "0h02";
    QTest::newRow("3.5 min to 4") << qint64(210000) << "0h04";
    QTest::newRow("59.5 min to 60") << qint64(3570000) << "1h00";
    // Past the 24.8 days a signed 32-bit count holds, and the 49.7 days of
    // an unsigned one.
    QTest::newRow("2^31 ms") << (qint64(1) << 31) << "596h31";
    QTest::newRow("30 days") << qint64(30) * 86400000 << "720h00";
    // 2^32 ms gives 4 294 967 s, which is 71 583 min: 1193 h and 3 min.
    QTest::newRow("2^32 ms") << (qint64(1) << 32) << "1193h03";
    QTest::newRow("one year") << qint64(365) * 86400000 << "8760h00";
}

void TestDates::dureeDepuisDemarrage()
{
    QFETCH(qint64, ms);
    QFETCH(QString, attendu);
    QCOMPARE(Dates::dureeDepuisDemarrage(ms), attendu);
}

QTEST_APPLESS_MAIN(TestDates)
#include "tst_dates.moc"
