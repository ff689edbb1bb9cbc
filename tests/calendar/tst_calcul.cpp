// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

namespace {

// What one run of the calculation tool left behind: its exit code and both output streams, each
// decoded as UTF-8.
struct Sortie
{
    // Stays at -1 when the run timed out or did not end normally, so every status check on it
    // fails.
    int statut = -1;
    QString texte;
    QString erreurs;
};

// Run in Paris's zone unless told otherwise.
Sortie calcul(const QStringList& arguments, const QString& fuseau = u"Europe/Paris"_qs)
{
    // The tool is the program at NUVALDO_CALCUL, run with the caller's environment and only TZ
    // replaced, so the clock-change dates it prints follow the zone asked for.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TZ"_qs, fuseau);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NUVALDO_CALCUL), arguments);
    Sortie s;
    // Waits up to 30 s; a run that times out or crashes returns the Sortie as built, with status
    // -1 and both texts empty.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.statut = p.exitCode();
    s.texte = QString::fromUtf8(p.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

} // namespace

class TestCalcul : public QObject
{
    Q_OBJECT

private slots:
    void paques();
    void fetes_data();
    void fetes();
    void changementsHeureDuFuseau_data();
    void changementsHeureDuFuseau();
    void mauvaisArguments_data();
    void mauvaisArguments();
};

void TestCalcul::paques()
{
    // Two years in one call print one "year=date" line each, in order, each ending with a newline.
    const Sortie s = calcul({u"paques"_qs, u"2024"_qs, u"2025"_qs});
    QCOMPARE(s.statut, 0);
    QCOMPARE(s.texte, u"2024=2024-03-31\n2025=2025-04-20\n"_qs);
    // 2285 has Easter on 22 March, the earliest date it can fall on; a range of a single year
    // prints one line.
    QCOMPARE(calcul({u"paques"_qs, u"2285"_qs, u"2285"_qs}).texte, u"2285=2285-03-22\n"_qs);
}

void TestCalcul::fetes_data()
{
    // Each row gives a locale number, named by the row, and some lines its output must hold; the
    // output has more lines than listed.
    QTest::addColumn<QString>("lcid");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("France") << u"1036"_qs
                            << QStringList{
                                   u"paques=2024-03-31"_qs,         u"vendrediSaint=2024-03-29"_qs,
                                   u"lundiPentecote=2024-05-20"_qs, u"feteDesMeres=2024-05-26"_qs,
                                   u"heureHiver=2024-10-27"_qs,     u"jeudiSaint=2024-03-28"_qs};
    QTest::newRow("Québec") << u"3084"_qs
                            << QStringList{u"thanksgiving=2024-10-14"_qs,
                                           u"journeePatriotes=2024-05-20"_qs,
                                           u"feteDesMeres=2024-05-12"_qs};
    QTest::newRow("Canada anglais") << u"4105"_qs << QStringList{u"thanksgiving=2024-10-14"_qs};
    QTest::newRow("États-Unis") << u"1033"_qs << QStringList{u"thanksgiving=2024-11-28"_qs};
    QTest::newRow("Espagne") << u"3082"_qs << QStringList{u"feteDesMeres=2024-05-05"_qs};
    // A locale without a mother's day prints 1899-12-30, the day that serial 0 stands for, in
    // place of a date.
    QTest::newRow("sans fête des mères")
        << u"2057"_qs << QStringList{u"feteDesMeres=1899-12-30"_qs};
}

void TestCalcul::fetes()
{
    QFETCH(QString, lcid);
    QFETCH(QStringList, lignes);
    const Sortie s = calcul({u"fetes"_qs, u"2024"_qs, lcid});
    QCOMPARE(s.statut, 0);
    const QStringList sorties = s.texte.split(u'\n', Qt::SkipEmptyParts);
    // The count of lines does not depend on the locale: each of these rows gives 14.
    QCOMPARE(sorties.size(), 14);
    for (const QString& ligne : lignes)
        QVERIFY2(sorties.contains(ligne), qPrintable(ligne));
    // Clock changes come out as heureEte and heureHiver, never under a changementHeure key.
    QVERIFY(!s.texte.contains(u"changementHeure"));
}

// The clock changes of the zone the tool runs in, as the program shows them.
void TestCalcul::changementsHeureDuFuseau_data()
{
    QTest::addColumn<QString>("fuseau");
    QTest::addColumn<QString>("ete");
    QTest::addColumn<QString>("hiver");
    QTest::newRow("Paris") << u"Europe/Paris"_qs << u"2024-03-31"_qs << u"2024-10-27"_qs;
    QTest::newRow("Toronto") << u"America/Toronto"_qs << u"2024-03-10"_qs << u"2024-11-03"_qs;
    // Southern summer time starts in October and ends in April, so heureEte falls after heureHiver
    // in the year.
    QTest::newRow("Sydney") << u"Australia/Sydney"_qs << u"2024-10-06"_qs << u"2024-04-07"_qs;
    // A zone without clock changes prints the serial origin for both.
    QTest::newRow("Tokyo, sans changement")
        << u"Asia/Tokyo"_qs << u"1899-12-30"_qs << u"1899-12-30"_qs;
}

void TestCalcul::changementsHeureDuFuseau()
{
    QFETCH(QString, fuseau);
    QFETCH(QString, ete);
    QFETCH(QString, hiver);
    // The locale stays 3084 in every row, so only TZ moves these dates: they follow the zone, not
    // the locale.
    const Sortie s = calcul({u"fetes"_qs, u"2024"_qs, u"3084"_qs}, fuseau);
    QCOMPARE(s.statut, 0);
    const QStringList sorties = s.texte.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(sorties.contains(u"heureEte="_qs + ete));
    QVERIFY(sorties.contains(u"heureHiver="_qs + hiver));
}

void TestCalcul::mauvaisArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("paques sans années") << QStringList{u"paques"_qs};
    QTest::newRow("paques une année") << QStringList{u"paques"_qs, u"2024"_qs};
    QTest::newRow("paques à rebours") << QStringList{u"paques"_qs, u"2025"_qs, u"2024"_qs};
    QTest::newRow("paques pas un nombre") << QStringList{u"paques"_qs, u"an"_qs, u"2024"_qs};
    // 10000 is refused as lying past the range the tool's date type holds, as the row names it.
    QTest::newRow("paques hors du type date") << QStringList{u"paques"_qs, u"2024"_qs, u"10000"_qs};
    QTest::newRow("fetes sans identifiant") << QStringList{u"fetes"_qs, u"2024"_qs};
    QTest::newRow("fetes identifiant pas un nombre")
        << QStringList{u"fetes"_qs, u"2024"_qs, u"fr"_qs};
    QTest::newRow("fetes de trop") << QStringList{u"fetes"_qs, u"2024"_qs, u"1036"_qs, u"1"_qs};
    // A short year such as 99 also ends in the usage error.
    QTest::newRow("fetes année 99") << QStringList{u"fetes"_qs, u"99"_qs, u"1036"_qs};
}

void TestCalcul::mauvaisArguments()
{
    QFETCH(QStringList, arguments);
    const Sortie s = calcul(arguments);
    // Every bad call exits with 2, writes nothing to standard output and starts its standard error
    // with "usage:".
    QCOMPARE(s.statut, 2);
    QCOMPARE(s.texte, QString());
    QVERIFY(s.erreurs.startsWith(u"usage:"));
}

QTEST_GUILESS_MAIN(TestCalcul)
#include "tst_calcul.moc"
