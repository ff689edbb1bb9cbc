// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstantsPhases.h"

#include <QProcess>
#include <QTest>

#include <limits>

// The calculation tool's Moon commands, run as a user would.
class TestCalculLune : public QObject
{
    Q_OBJECT

private slots:
    void lune();
    void luneDansLaLangueDuSysteme();
    void lunes();
    void lunesSansSeuil();
    void mauvaisArguments_data();
    void mauvaisArguments();
};

namespace {

// statut stays −1 when the tool does not finish in time, so any check on a real exit code then
// fails.
struct Resultat
{
    int statut = -1;
    QStringList lignes;
    QString erreur;
};

// LC_ALL is forced, C.UTF-8 by default, so the tool's texts follow a known locale. Empty lines of
// standard output are dropped before the key=value lines are searched.
Resultat lance(const QStringList& arguments, const QString& langue = QStringLiteral("C.UTF-8"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), langue);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUVALDO_CALCUL), arguments);
    // After 30 s the default Resultat is returned, with no lines and status −1.
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(),
            QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError())};
}

// The first line starting with "name=" wins. Because the "=" is part of the prefix, "jourJulien"
// cannot match a longer key that merely begins the same way. A missing key gives an empty string.
QString valeur(const QStringList& lignes, const QString& nom)
{
    for (const QString& l : lignes)
        if (l.startsWith(nom + u'='))
            return l.mid(nom.size() + 1);
    return {};
}

} // namespace

// The instant of Meeus's example 47.a, figures of the larger main-problem series.
void TestCalculLune::lune()
{
    // The date-time has no zone and is read as universal time, as the "(G.M.T.)" suffix checked
    // below shows.
    const Resultat r = lance({QStringLiteral("lune"), QStringLiteral("1992-04-12T00:00:00")});
    QCOMPARE(r.statut, 0);
    // The command prints exactly 21 key=value lines.
    QCOMPARE(r.lignes.size(), 21);
    // Midnight of 12 April 1992 is Julian day 2448724.5, printed with nine decimals.
    QCOMPARE(valeur(r.lignes, QStringLiteral("jourJulien")), QStringLiteral("2448724.500000000"));
    // Only leading digits are compared, so small changes in the last places of the series do not
    // fail the test.
    QVERIFY(valeur(r.lignes, QStringLiteral("longitudeLune")).startsWith(u"133.166"));
    QVERIFY(valeur(r.lignes, QStringLiteral("latitudeLune")).startsWith(u"-3.229"));
    QVERIFY(valeur(r.lignes, QStringLiteral("ascensionDroite")).startsWith(u"8.979"));
    // estALEst=1 agrees with the "Est" at the end of the elongation text.
    QCOMPARE(valeur(r.lignes, QStringLiteral("estALEst")), QStringLiteral("1"));
    QCOMPARE(valeur(r.lignes, QStringLiteral("pourcentageEclaire")),
             QStringLiteral("67.900000000"));
    QCOMPARE(valeur(r.lignes, QStringLiteral("texteElongation")),
             QStringLiteral("Elongation = 110.8° Est"));
    QCOMPARE(valeur(r.lignes, QStringLiteral("textePhase")), QStringLiteral("Phase = 67.9%"));
    QVERIFY(
        valeur(r.lignes, QStringLiteral("texteJourHeure")).endsWith(u" 1992 - 00:00:00 (G.M.T.)"));
}

void TestCalculLune::luneDansLaLangueDuSysteme()
{
    const Resultat r = lance({QStringLiteral("lune"), QStringLiteral("1992-04-12T00:00:00")},
                             QStringLiteral("fr_FR.UTF-8"));
    QCOMPARE(r.statut, 0);
    // Numbers stay in C whatever the locale; the texts follow it.
    QCOMPARE(valeur(r.lignes, QStringLiteral("pourcentageEclaire")),
             QStringLiteral("67.900000000"));
    // Under fr_FR the text uses a decimal comma and French day and month names, while the numeric
    // line above keeps a point.
    QCOMPARE(valeur(r.lignes, QStringLiteral("textePhase")), QStringLiteral("Phase = 67,9%"));
    QCOMPARE(valeur(r.lignes, QStringLiteral("texteJourHeure")),
             QStringLiteral("Dimanche 12 avril 1992 - 00:00:00 (G.M.T.)"));
}

// On the full moon of 25 March 2024 (07:00 UT) the search skips a week:
// next full moon 23 April 2024, new moon 8 April 2024.
void TestCalculLune::lunes()
{
    const Resultat r = lance({QStringLiteral("lunes"), QStringLiteral("2024-03-25T07:00:00")});
    QCOMPARE(r.statut, 0);
    // The whole output is compared in order: two flags, then the two dates in ISO form.
    QCOMPARE(r.lignes,
             (QStringList{QStringLiteral("estPleineLune=1"), QStringLiteral("estNouvelleLune=0"),
                          QStringLiteral("datePleineLune=2024-04-23"),
                          QStringLiteral("dateNouvelleLune=2024-04-08")}));
}

// In January 2014 no day reaches 0.4 % at 11 h UT: the new moon of
// 30 January 21:39 UT still has its day, as the full moon of 14 February
// 23:53 UT has.
void TestCalculLune::lunesSansSeuil()
{
    const Resultat r = lance({QStringLiteral("lunes"), QStringLiteral("2014-01-20T10:00:00")});
    QCOMPARE(r.statut, 0);
    // The found day is taken at 11 h UT and its distance to the given instant is measured in
    // seconds. A missing or unreadable date gives the largest qint64, so the check fails.
    const auto ecart = [&](const char* nom, const QDateTime& phase) {
        const QDate jour =
            QDate::fromString(valeur(r.lignes, QString::fromLatin1(nom)), Qt::ISODate);
        if (!jour.isValid())
            return std::numeric_limits<qint64>::max();
        return qAbs(QDateTime(jour, QTime(11, 0), QTimeZone::utc()).secsTo(phase));
    };
    // 30 January at 11:00 is 10 h 39 min (38 340 s) before 21:39, within the 18 h (64 800 s)
    // allowed.
    QVERIFY(
        ecart("dateNouvelleLune", QDateTime(QDate(2014, 1, 30), QTime(21, 39), QTimeZone::utc())) <=
        InstantsPhases::kEcartPermisSecondes);
    // 14 February at 11:00 is 12 h 53 min before 23:53, and 15 February at 11:00 is 11 h 07 min
    // after; either is within 18 h.
    QVERIFY(
        ecart("datePleineLune", QDateTime(QDate(2014, 2, 14), QTime(23, 53), QTimeZone::utc())) <=
        InstantsPhases::kEcartPermisSecondes);
}

void TestCalculLune::mauvaisArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row must be refused: no date, a date without time, month 13, hour 24, an extra
    // argument, or a trailing zone "Z".
    QTest::newRow("lune alone") << QStringList{QStringLiteral("lune")};
    QTest::newRow("date only") << QStringList{QStringLiteral("lune"), QStringLiteral("2024-03-25")};
    QTest::newRow("month 13") << QStringList{QStringLiteral("lune"),
                                             QStringLiteral("2024-13-01T00:00:00")};
    QTest::newRow("hour 24") << QStringList{QStringLiteral("lunes"),
                                            QStringLiteral("2024-03-25T24:00:00")};
    QTest::newRow("extra argument") << QStringList{
        QStringLiteral("lunes"), QStringLiteral("2024-03-25T07:00:00"), QStringLiteral("x")};
    QTest::newRow("with zone") << QStringList{QStringLiteral("lune"),
                                              QStringLiteral("2024-03-25T07:00:00Z")};
}

void TestCalculLune::mauvaisArguments()
{
    QFETCH(QStringList, arguments);
    const Resultat r = lance(arguments);
    // Refusal means exit status 2, nothing on standard output, and a single "usage:" line on
    // standard error ending with one newline.
    QCOMPARE(r.statut, 2);
    QVERIFY(r.lignes.isEmpty());
    QVERIFY(r.erreur.startsWith(u"usage:"));
    QCOMPARE(r.erreur.count(u'\n'), 1);
}

QTEST_GUILESS_MAIN(TestCalculLune)
#include "tst_CalculLune.moc"
