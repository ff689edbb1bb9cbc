// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiLune.h"
#include "InstantsPhases.h"

#include <QTest>

#include <vector>

class TestPhasesLune : public QObject
{
    Q_OBJECT

private slots:
    void choixIcone_data();
    void choixIcone();
    void formeSuitLeCoteDuSoleil();
    void actualise_data();
    void actualise();
    void instantRemisEnPlace();
    void lunaisonsSansSeuil_data();
    void lunaisonsSansSeuil();
    void chaqueJourDe1900a2100();
};

Q_DECLARE_METATYPE(ImageLune)

void TestPhasesLune::choixIcone_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("iconeFormeLune");
    QTest::addColumn<ImageLune>("image");
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<bool>("afficherForme");

    const QString pleine = QStringLiteral(" Aujourd'hui c'est la PLEINE LUNE ");
    const QString nouvelle = QStringLiteral(" Aujourd'hui c'est la NOUVELLE LUNE ");
    const QString clic = QStringLiteral("  CLIC = Infos sur la lune... ");
    QTest::newRow("99.6 %") << 99.6 / 100 << true << ImageLune::PleineLune << pleine << false;
    QTest::newRow("0.996") << 0.996 << true << ImageLune::PleineLune << pleine << false;
    QTest::newRow("100 %") << 1.0 << true << ImageLune::PleineLune << pleine << false;
    QTest::newRow("99.5 %") << 99.5 / 100 << true << ImageLune::Generique << clic << true;
    QTest::newRow("99.5 %, picture")
        << 99.5 / 100 << false << ImageLune::Generique << clic << false;
    QTest::newRow("50 %") << 0.5 << true << ImageLune::Generique << clic << true;
    QTest::newRow("0.5 %") << 0.5 / 100 << true << ImageLune::Generique << clic << true;
    QTest::newRow("0.4 %") << 0.4 / 100 << true << ImageLune::NouvelleLune << nouvelle << false;
    QTest::newRow("0 %") << 0.0 << true << ImageLune::NouvelleLune << nouvelle << false;
}

void TestPhasesLune::choixIcone()
{
    QFETCH(double, f);
    QFETCH(bool, iconeFormeLune);
    QFETCH(ImageLune, image);
    QFETCH(QString, infobulle);
    QFETCH(bool, afficherForme);
    EssaiLune e;
    e.options.iconeFormeLune = iconeFormeLune;
    // A previous choice must not linger.
    e.lune.choisitIconeLune(image == ImageLune::PleineLune ? 0.0 : 1.0);
    const IconeLune& icone = e.lune.choisitIconeLune(f);
    QCOMPARE(icone.image, image);
    QCOMPARE(icone.infobulle, infobulle);
    QCOMPARE(icone.afficherForme, afficherForme);
    QCOMPARE(e.lune.estPleineLune, image == ImageLune::PleineLune);
    QCOMPARE(e.lune.estNouvelleLune, image == ImageLune::NouvelleLune);
    if (afficherForme)
        QCOMPARE(icone.fraction, f);
}

// The shape is drawn on the side of the position computed for now, in
// whatever language the messages are.
void TestPhasesLune::formeSuitLeCoteDuSoleil()
{
    EssaiLune e;
    e.messages.definit(u"Lune/10", QStringLiteral("West"));
    e.messages.definit(u"Lune/11", QStringLiteral("East"));
    e.regleUtc(QDate(1992, 4, 12), QTime(0, 0)); // waxing, east of the Sun
    QVERIFY(e.lune.actualiseLune().estALEst);
    e.regleUtc(QDate(2000, 1, 1), QTime(12, 0)); // waning, west of the Sun
    QVERIFY(!e.lune.actualiseLune().estALEst);
}

void TestPhasesLune::actualise_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<ImageLune>("image");
    QTest::addColumn<QDate>("datePleineLune");
    QTest::addColumn<QDate>("dateNouvelleLune");

    // Published phases: full moons 25 March 2024 07:00 UT and 23 April
    // 23:49 UT, new moons 8 April 18:21 UT and 8 May 03:22 UT. At 11 h UT
    // the Moon is 99.4 % lit on 24 March, 99.97 % on 25 March, 99.7 % on
    // 23 April; 0.1 % on 8 April and 0.2 % on 8 May.
    QTest::newRow("day before full moon")
        << QDateTime(QDate(2024, 3, 24), QTime(12, 0), QTimeZone::utc()) << ImageLune::Generique
        << QDate(2024, 3, 25) << QDate(2024, 4, 8);
    // On the full moon itself the search starts a week later and finds the
    // next one, a month away.
    QTest::newRow("full moon day")
        << QDateTime(QDate(2024, 3, 25), QTime(7, 0), QTimeZone::utc()) << ImageLune::PleineLune
        << QDate(2024, 4, 23) << QDate(2024, 4, 8);
    QTest::newRow("new moon day") << QDateTime(QDate(2024, 4, 8), QTime(18, 0), QTimeZone::utc())
                                  << ImageLune::NouvelleLune << QDate(2024, 4, 23)
                                  << QDate(2024, 5, 8);
}

void TestPhasesLune::actualise()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(ImageLune, image);
    QFETCH(QDate, datePleineLune);
    QFETCH(QDate, dateNouvelleLune);
    EssaiLune e;
    QCOMPARE(e.lune.datePleineLune, QDate(1899, 12, 30));
    e.horloge.regle(maintenant);
    const IconeLune& icone = e.lune.actualiseLune();
    QCOMPARE(icone.image, image);
    QCOMPARE(icone.afficherForme, image == ImageLune::Generique);
    QCOMPARE(e.lune.datePleineLune, datePleineLune);
    QCOMPARE(e.lune.dateNouvelleLune, dateNouvelleLune);
    QCOMPARE(e.lune.estPleineLune, image == ImageLune::PleineLune);
    QCOMPARE(e.lune.estNouvelleLune, image == ImageLune::NouvelleLune);
}

// After the refresh the input instant holds today's local date and the
// hour, minute and second read in universal time.
void TestPhasesLune::instantRemisEnPlace()
{
    EssaiLune e;
    e.regleParis(QDate(2024, 3, 25), QTime(0, 30, 5));
    e.lune.actualiseLune();
    QCOMPARE(e.instantLu(), QDateTime(QDate(2024, 3, 25), QTime(23, 30, 5), QTimeZone::utc()));
}

// Lunations in which no day reaches the threshold at 11 h UT: the new moon
// of 30 January 2014 at 21:39 UT (0.5 % lit at best), that of 9 February
// 2024 at 22:59 UT, the full moon of 4 December 2025 at 23:14 UT (99.4 %
// at best). Their days are still found, and the next phases after them.
// Other published instants: full moons 16 January 2014 04:52 UT,
// 14 February 23:53 UT, 24 February 2024 12:30 UT; new moons 20 November
// 2025 06:47 UT and 20 December 01:43 UT.
void TestPhasesLune::lunaisonsSansSeuil_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QDateTime>("pleine");
    QTest::addColumn<QDateTime>("nouvelle");
    const auto ut = [](int a, int m, int j, int h, int mn) {
        return QDateTime(QDate(a, m, j), QTime(h, mn), QTimeZone::utc());
    };
    const QDateTime nouvelle2014 = ut(2014, 1, 30, 21, 39);
    const QDateTime pleine2014 = ut(2014, 2, 14, 23, 53);
    for (const int jour : {16, 17, 22, 28, 29})
        QTest::addRow("%d janvier 2014", jour)
            << ut(2014, 1, jour, 12, 0) << pleine2014 << nouvelle2014;
    QTest::newRow("8 février 2024")
        << ut(2024, 2, 8, 12, 0) << ut(2024, 2, 24, 12, 30) << ut(2024, 2, 9, 22, 59);
    const QDateTime pleine2025 = ut(2025, 12, 4, 23, 14);
    QTest::newRow("20 novembre 2025, nouvelle lune")
        << ut(2025, 11, 20, 8, 0) << pleine2025 << ut(2025, 12, 20, 1, 43);
    QTest::newRow("21 novembre 2025")
        << ut(2025, 11, 21, 12, 0) << pleine2025 << ut(2025, 12, 20, 1, 43);
    QTest::newRow("3 décembre 2025")
        << ut(2025, 12, 3, 12, 0) << pleine2025 << ut(2025, 12, 20, 1, 43);
}

void TestPhasesLune::lunaisonsSansSeuil()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QDateTime, pleine);
    QFETCH(QDateTime, nouvelle);
    EssaiLune e;
    e.horloge.regle(maintenant);
    e.lune.actualiseLune();
    for (const auto& [trouvee, phase] :
         {std::pair(e.lune.datePleineLune, pleine), std::pair(e.lune.dateNouvelleLune, nouvelle)}) {
        const QDateTime jour(trouvee, QTime(11, 0), QTimeZone::utc());
        QVERIFY2(qAbs(jour.secsTo(phase)) <= InstantsPhases::kEcartPermisSecondes,
                 qPrintable(trouvee.toString(Qt::ISODate)));
    }
}

// Every first day a search can have from 1 January 1900 to 31 December
// 2100, on the lit fractions at 11 h UT of the lunar theory, against the
// instants of Meeus's independent method.
void TestPhasesLune::chaqueJourDe1900a2100()
{
    const QDate premierJour(1900, 1, 2);
    const QDate dernierJour(2101, 1, 8);
    const QDate debut = premierJour.addDays(-1);
    std::vector<double> fractions;
    for (QDate d = debut; d <= dernierJour.addDays(32); d = d.addDays(1)) {
        const InstantUT instant{qint16(d.year()), qint16(d.month()), qint16(d.day()), 11, 0, 0};
        PositionLune p;
        TheorieLune::calculeNombres(instant, p);
        fractions.push_back(p.pourcentageEclaire / 100);
    }
    const auto fraction = [&](QDate d) { return fractions.at(std::size_t(debut.daysTo(d))); };
    const InstantsPhases::Juge juge(premierJour, dernierJour);
    QStringList fautes;
    for (QDate premier = premierJour; premier <= dernierJour; premier = premier.addDays(1)) {
        const PhasesLune::LunesTrouvees t = PhasesLune::cherche(premier, 31, fraction);
        for (const QString& faute :
             {juge.juge(true, premier, t.pleine), juge.juge(false, premier, t.nouvelle)})
            if (!faute.isEmpty() && fautes.size() < 20)
                fautes << faute;
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestPhasesLune)
#include "tst_PhasesLune.moc"
