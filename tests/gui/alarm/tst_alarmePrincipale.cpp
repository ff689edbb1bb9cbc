// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReglageAlarme.h"
#include "gui/alarm/frmAlarme.h"
#include "gui/alarm/frmTime.h"
#include "gui/calendar/frmFerie.h"

// The alarm as the user meets it on the main window.
class TestAlarmePrincipale : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void compteAReboursPuisSonnerie();
    void annulationParLesPoints();
    void rechargementGardeLAlarme();
    void joursFeriesDepuisLIcone();
};

void TestAlarmePrincipale::cleanup()
{
    // A dialog left open by one test would be found by fenetreVisible in the next, so each is
    // deleted after every test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAlarme*>(w) || qobject_cast<frmTime*>(w) || qobject_cast<frmFerie*>(w))
            delete w;
}

void TestAlarmePrincipale::compteAReboursPuisSonnerie()
{
    EssaiFenetre e(EssaiFenetre::le(2026, 3, 10, 10, 0));
    QVERIFY(e.demarre());
    // At 10:00, an alarm set for 10:05 is five minutes ahead, shown as "5' 00''".
    regleAlarme(e, u"10"_qs, u"05"_qs);
    QVERIFY(e.fenetre->isEnabled());
    QCOMPARE(e.texte("etiAlarme"), u"5' 00''"_qs);
    QVERIFY(e.w("etiAlarme")->isVisible());
    QVERIFY(e.w("etiRond")->isVisible());
    // Exactly one of the two dot images is shown at any moment.
    QVERIFY(e.w("imaRond_0")->isVisible() != e.w("imaRond_1")->isVisible());
    QCOMPARE(e.w("imaAlarme_0")->toolTip(), u" Modifier l'alarme "_qs);
    QCOMPARE(e.w("etiAlarme")->toolTip(), u" Temps restant avant l'alarme "_qs);

    // timAlarme runs on its own.
    e.pt.horloge.avance(5 * 60);
    // Advancing the test clock five minutes reaches 10:05; the alarm's own timer notices it, so
    // the test waits up to 3 s of real time.
    QTRY_VERIFY_WITH_TIMEOUT(!e.pt.son.joues.isEmpty(), 3000);
    QCOMPARE(e.pt.son.joues.size(), 1);
    QVERIFY(e.pt.son.joues.first().endsWith(u"Alarme.wav"_qs, Qt::CaseInsensitive));
    QVERIFY(fenetreVisible<frmTime>());
    // After ringing, the countdown and the dots are hidden and the icon's tooltip offers to set an
    // alarm again.
    QVERIFY(!e.w("etiAlarme")->isVisible());
    QVERIFY(!e.w("etiRond")->isVisible());
    QCOMPARE(e.w("imaAlarme_0")->toolTip(), u" Paramétrer une alarme "_qs);
}

void TestAlarmePrincipale::annulationParLesPoints()
{
    EssaiFenetre e(EssaiFenetre::le(2026, 3, 10, 10, 0));
    QVERIFY(e.demarre());
    regleAlarme(e, u"10"_qs, u"01"_qs);
    // Clicking the dots cancels the alarm; two minutes past 10:01 and a 1.2 s wait for the timer
    // must then play nothing.
    QTest::mouseClick(e.w("etiRond"), Qt::LeftButton);
    QVERIFY(!e.w("etiAlarme")->isVisible());
    QVERIFY(!e.w("imaRond_0")->isVisible() && !e.w("imaRond_1")->isVisible());
    e.pt.horloge.avance(2 * 60);
    QTest::qWait(1200);
    QVERIFY(e.pt.son.joues.isEmpty());
}

void TestAlarmePrincipale::rechargementGardeLAlarme()
{
    // Set at 23:59 for 7:30, the next morning; after the midnight reload the text reads "7 h 30'"
    // and the dots are still shown.
    EssaiFenetre e(EssaiFenetre::le(2026, 3, 10, 23, 59));
    QVERIFY(e.demarre());
    regleAlarme(e, u"7"_qs, u"30"_qs);
    // Midnight: the windows are reloaded.
    e.pt.horloge.regle(EssaiFenetre::le(2026, 3, 11, 0, 0));
    // Called by hand, so the reload happens at once instead of waiting for the minute timer.
    e.fenetre->tic();
    QCOMPARE(e.texte("etiDate"), u"Mercredi 11 mars 2026"_qs);
    QCOMPARE(e.texte("etiAlarme"), u"7 h 30'"_qs);
    QVERIFY(e.w("etiRond")->isVisible());
}

void TestAlarmePrincipale::joursFeriesDepuisLIcone()
{
    EssaiFenetre e(EssaiFenetre::le(2026, 3, 10));
    QVERIFY(e.demarre());
    e.clicIcone("imaFerie_0");
    frmFerie* f = fenetreVisible<frmFerie>();
    QVERIFY(f);
    // The holidays window opens on the year of the test date.
    QCOMPARE(f->anneeFerie(), 2026);
    QVERIFY(!e.fenetre->isEnabled());
    QTest::mouseClick(f->findChild<QPushButton*>(u"cmdAnnule"_qs), Qt::LeftButton);
    QVERIFY(e.fenetre->isEnabled());
}

QTEST_MAIN(TestAlarmePrincipale)
#include "tst_alarmePrincipale.moc"
