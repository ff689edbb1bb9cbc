// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backup/ExportICalendar.h"

#include <QTest>
#include <QTimeZone>

namespace {

// The export instant, in UTC, so DTSTAMP reads 20261213T101500Z whatever the time zone of the test
// machine.
const QDateTime kInstant(QDate(2026, 12, 13), QTime(10, 15), QTimeZone::utc());

// Splits on LF only, so each line keeps its CR: "A\r\nB\r\n" gives "A\r" and "B\r". The empty
// piece after the final LF is dropped.
QList<QByteArray> lignesPhysiques(const QByteArray& octets)
{
    QList<QByteArray> l = octets.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The logical lines, unfolded as RFC 5545 reads them.
QList<QByteArray> lignesLogiques(const QByteArray& octets)
{
    // Removing each CR LF that is followed by a blank joins a folded line back together, as the
    // standard unfolds it.
    QByteArray d = octets;
    d.replace("\r\n ", "");
    QList<QByteArray> l = d.split('\n');
    // The text must end with LF: the piece after it is empty and is dropped, then chop removes
    // each line's CR.
    l.removeLast();
    for (QByteArray& x : l)
        x.chop(1);
    return l;
}

// Returns the value of the rang-th line, counted from 0, whose name part is nom. rang counts down
// only on matches, so rang 1 skips the first match. Parameters belong to the name, as in
// "DTSTART;VALUE=DATE". The result is empty when there are fewer matches.
QByteArray valeur(const QList<QByteArray>& lignes, const QByteArray& nom, int rang = 0)
{
    for (const QByteArray& l : lignes) {
        if (l.startsWith(nom + ':') && rang-- == 0)
            return l.mid(nom.size() + 1);
    }
    return {};
}

} // namespace

class TestICalendar : public QObject
{
    Q_OBJECT

private slots:
    void echappe_data();
    void echappe();
    void plie_data();
    void plie();
    void calendrier();
    void uidsStables();
    void vingtNeufFevrier();
};

void TestICalendar::echappe_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Semicolon, comma and backslash each get a backslash, every style of line break becomes \n,
    // and a colon stays. The text C, colon, backslash, n gives two backslashes before the n, so an
    // existing backslash-n is not read as a line break.
    QTest::newRow("plain") << "Noël"
                           << "Noël";
    QTest::newRow("semicolon and comma") << "a;b,c"
                                         << "a\\;b\\,c";
    QTest::newRow("backslash first") << "C:\\n"
                                     << "C:\\\\n";
    QTest::newRow("line breaks") << "un\ndeux\r\ntrois\rquatre"
                                 << "un\\ndeux\\ntrois\\nquatre";
    QTest::newRow("colon stays") << "Réunion : 10h"
                                 << "Réunion : 10h";
}

void TestICalendar::echappe()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(ExportICalendar::echappe(texte), attendu);
}

void TestICalendar::plie_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QList<QByteArray>>("attendu");
    // The first physical line holds 75 octets, and each following line holds a blank and 74 more.
    // A UTF-8 character is never split: it moves whole to the next line, which can leave the line
    // before it short.
    const QByteArray a75(75, 'a');
    QTest::newRow("75 octets, one line") << a75 << QList<QByteArray>{a75 + '\r'};
    QTest::newRow("76 octets") << a75 + 'b' << QList<QByteArray>{a75 + '\r', " b\r"};
    // "é" is two octets: at octets 75 and 76 it goes whole to the next line.
    QTest::newRow("two-octet character across the limit")
        << QByteArray(74, 'a') + "é" << QList<QByteArray>{QByteArray(74, 'a') + '\r', " é\r"};
    // A four-octet character at 73 to 76.
    QTest::newRow("four-octet character across the limit")
        << QByteArray(72, 'a') + "\xF0\x9F\x8E\x82" + "z"
        << QList<QByteArray>{QByteArray(72, 'a') + '\r', " \xF0\x9F\x8E\x82z\r"};
    // Following lines hold 74 octets after their blank.
    QTest::newRow("three lines") << QByteArray(75 + 74 + 3, 'c')
                                 << QList<QByteArray>{QByteArray(75, 'c') + '\r',
                                                      ' ' + QByteArray(74, 'c') + '\r', " ccc\r"};
    QByteArray e;
    for (int i = 0; i < 60; ++i)
        e += "é";
    // Sixty "é" make 120 octets. Thirty-seven of them fit in 74 octets, since the 38th would end
    // at octet 76, and the other 23 make 46 octets after the blank.
    QTest::newRow("only two-octet characters")
        << e << QList<QByteArray>{e.left(74) + '\r', ' ' + e.mid(74, 46) + '\r'};
}

void TestICalendar::plie()
{
    QFETCH(QByteArray, ligne);
    QFETCH(QList<QByteArray>, attendu);
    const QByteArray plie = ExportICalendar::plie(ligne);
    // The physical lines show where the folds fall, and unfolding must give back the input
    // exactly.
    QCOMPARE(lignesPhysiques(plie), attendu);
    QCOMPARE(lignesLogiques(plie), QList<QByteArray>{ligne});
}

void TestICalendar::calendrier()
{
    const QList<Rappel> rappels{{5, 3, QStringLiteral("Anniversaire de Léa (1985)")},
                                {1, 1, QStringLiteral("Nouvel an; fête, \\ tout")}};
    const QByteArray t = ExportICalendar::texteICalendar(rappels, kInstant);
    // There is no LF without its CR anywhere in the text.
    QVERIFY(!QByteArray(t).replace("\r\n", "").contains('\n'));
    const QByteArray octets = ExportICalendar::texteICalendar(rappels, kInstant);
    for (const QByteArray& l : lignesPhysiques(octets)) {
        QVERIFY(l.endsWith('\r'));
        // At most 75 octets come before the CR, counting the blank that starts a folded line.
        QVERIFY2(l.size() - 1 <= 75, l.constData());
        // A UTF-8 round trip that changes nothing shows that no character was cut by a fold.
        QVERIFY(QString::fromUtf8(l).toUtf8() == l);
    }
    const QList<QByteArray> l = lignesLogiques(octets);
    QCOMPARE(l.first(), "BEGIN:VCALENDAR");
    QCOMPARE(l.at(1), "VERSION:2.0");
    QCOMPARE(valeur(l, "PRODID"), "-//Nuvaldo//Nuvaldo 1.0.0//FR");
    QCOMPARE(l.last(), "END:VCALENDAR");
    QCOMPARE(l.count("BEGIN:VEVENT"), 2);
    QCOMPARE(l.count("END:VEVENT"), 2);
    // Dates are placed in 2000, a leap year. The all-day event ends the next day, so 5 March runs
    // from 20000305 to 20000306.
    QCOMPARE(valeur(l, "DTSTART;VALUE=DATE", 0), "20000305");
    QCOMPARE(valeur(l, "DTEND;VALUE=DATE", 0), "20000306");
    QCOMPARE(valeur(l, "RRULE", 0), "FREQ=YEARLY");
    // Index 1 is the second event's stamp: the export instant in UTC.
    QCOMPARE(valeur(l, "DTSTAMP", 1), "20261213T101500Z");
    QCOMPARE(valeur(l, "SUMMARY", 0), "Anniversaire de Léa (1985)");
    // The semicolon, the comma and the backslash come out escaped.
    QCOMPARE(valeur(l, "SUMMARY", 1), "Nouvel an\\; fête\\, \\\\ tout");
    QCOMPARE(valeur(l, "DTSTART;VALUE=DATE", 1), "20000101");
}

// The same reminder keeps its UID from one export to the next; another
// text, another day or a second identical reminder gets its own.
void TestICalendar::uidsStables()
{
    // The two identical Noël entries must get different UIDs, while "Noël !" and the 24 December
    // entry each change the text or the day.
    const Rappel noel{25, 12, QStringLiteral("Noël")};
    const QList<Rappel> rappels{
        noel, noel, {25, 12, QStringLiteral("Noël !")}, {24, 12, noel.texte}};
    const QList<QByteArray> un = lignesLogiques(ExportICalendar::texteICalendar(rappels, kInstant));
    const QList<QByteArray> deux =
        lignesLogiques(ExportICalendar::texteICalendar(rappels, kInstant.addDays(40)));
    QSet<QByteArray> uids;
    for (int i = 0; i < rappels.size(); ++i) {
        // Exported forty days later, each reminder keeps its UID, compared in order, one by one.
        QCOMPARE(valeur(un, "UID", i), valeur(deux, "UID", i));
        uids.insert(valeur(un, "UID", i));
    }
    QCOMPARE(uids.size(), rappels.size());
    // Other reminders around it do not change it.
    const QList<QByteArray> seul =
        lignesLogiques(ExportICalendar::texteICalendar({noel}, kInstant));
    // Exported alone, the reminder keeps the UID it had as the first of four.
    QCOMPARE(valeur(seul, "UID"), valeur(un, "UID", 0));
    QVERIFY(valeur(un, "DTSTAMP") != valeur(deux, "DTSTAMP"));
}

// The program shows 29 February on 1 March in common years: the 60th day of
// every year is that day.
void TestICalendar::vingtNeufFevrier()
{
    const QList<QByteArray> l = lignesLogiques(ExportICalendar::texteICalendar(
        {{29, 2, QStringLiteral("Max")}, {1, 3, QStringLiteral("Mars")}}, kInstant));
    // 2000 has a 29 February, so the start date exists. BYYEARDAY=60 repeats it on the 60th day,
    // which is 1 March in common years.
    QCOMPARE(valeur(l, "DTSTART;VALUE=DATE", 0), "20000229");
    QCOMPARE(valeur(l, "RRULE", 0), "FREQ=YEARLY;BYYEARDAY=60");
    QCOMPARE(valeur(l, "DTSTART;VALUE=DATE", 1), "20000301");
    QCOMPARE(valeur(l, "RRULE", 1), "FREQ=YEARLY");
    // Day 60 is counted from 1 January: 59 days on is 1 March in 2027 and 29 February in 2028.
    QCOMPARE(QDate(2027, 1, 1).addDays(59), QDate(2027, 3, 1));
    QCOMPARE(QDate(2028, 1, 1).addDays(59), QDate(2028, 2, 29));
}

// Only bytes are produced, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
