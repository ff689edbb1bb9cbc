/*
 * Drives the main window frmMain over a PlateformeTest that reads the shipped data folder and
 * writes into a temporary directory, both rebuilt by init before each test function. Each test
 * builds a Plateforme from that test platform, a Programme over it and a window over the
 * Programme, then calls charge before checking what is shown. The colour test first stores a
 * preference through a separate Programme that is loaded and unloaded before the window's own
 * Programme starts. The quit test checks that the preference store closes with the window. The
 * last test reports another instance as active, so charge must refuse and say so in one box.
 */
#include "main/frmMain.h"
#include "platform/test/PlateformeTest.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void chargeEtAffiche();
    void couleursApparence_data();
    void couleursApparence();
    void quitte_data();
    void quitte();
    void secondeInstanceNeMontreRien();

private:
    // Both members are replaced in init before each test function, so each test starts with an
    // empty writable folder and a fresh test platform.
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<PlateformeTest> pt_;
};

void TestFrmMain::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    // The first path is the read-only data shipped with the sources, the second the writable
    // temporary folder; both are given with a trailing slash.
    pt_ =
        std::make_unique<PlateformeTest>(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp_->path() + u'/');
}

void TestFrmMain::chargeEtAffiche()
{
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    QVERIFY(f.charge());
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Nuvaldo 1.0.0"));
    // The exact client size and the corner position checked below are both expected of charge
    // followed by show, with no resizing or moving by the test.
    QCOMPARE(f.size(), QSize(343, 540));
    QCOMPARE(f.findChild<QLabel*>("etiDate")->text(), QStringLiteral("Samedi 1er mars 2014"));
    QCOMPARE(f.findChild<QPushButton*>("cmdFin")->text(), QStringLiteral("&Quitter"));
    // Against the right edge, at the top.
    const QRect ecran = f.screen()->geometry();
    QCOMPARE(f.frameGeometry().right(), ecran.right());
    QCOMPARE(f.frameGeometry().top(), ecran.top());
}

void TestFrmMain::couleursApparence_data()
{
    QTest::addColumn<int>("apparence");
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<QColor>("bandeau");
    QTest::newRow("Sahara") << 0 << QColor(255, 224, 192) << QColor(0, 128, 128);
    QTest::newRow("Soleil") << 5 << QColor(243, 250, 186) << QColor(199, 146, 22);
    // An out-of-range appearance number such as 42 gives the same colours as Sahara, number 0.
    QTest::newRow("numéro abîmé") << 42 << QColor(255, 224, 192) << QColor(0, 128, 128);
}

void TestFrmMain::couleursApparence()
{
    QFETCH(int, apparence);
    QFETCH(QColor, fond);
    QFETCH(QColor, bandeau);
    Plateforme pf = pt_->plateforme();
    {
        Programme premier(pf);
        QCOMPARE(chargeProgramme(premier), IssueChargement::Pret);
        // Preference 10 holds the appearance number; the first Programme is unloaded so that the
        // window's Programme below starts from the stored value.
        premier.prefs.modifie(10, [&](EnregPreference& e) { e.valeur = apparence; });
        dechargeProgramme(premier);
    }
    Programme p(pf);
    frmMain f(p);
    QVERIFY(f.charge());
    QCOMPARE(f.palette().color(QPalette::Window), fond);
    auto* date = f.findChild<QLabel*>("etiDate");
    QCOMPARE(date->palette().color(QPalette::Window), bandeau);
    // The date banner swaps colours: its background is the banner colour and its text takes the
    // window background colour.
    QCOMPARE(date->palette().color(QPalette::WindowText), fond);
    // The frame and the memo take the tooltip colour in Sahara, as the info labels do.
    if (apparence != 5)
        QCOMPARE(f.findChild<QLabel*>("etiRappel2")->palette().color(QPalette::Window),
                 f.findChild<QLabel*>("etiX")->palette().color(QPalette::Window));
}

void TestFrmMain::quitte_data()
{
    QTest::addColumn<bool>("parClavier");
    QTest::newRow("cmdFin") << false;
    QTest::newRow("Ctrl+Q") << true;
}

void TestFrmMain::quitte()
{
    QFETCH(bool, parClavier);
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    QVERIFY(f.charge());
    f.show();
    // Waiting for exposure and activating the window lets the Ctrl+Q key click reach it; both ways
    // of quitting must hide the window and close the preference store.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    QVERIFY(p.prefs.estOuvert());
    if (parClavier)
        QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
    else
        QTest::mouseClick(f.findChild<QPushButton*>("cmdFin"), Qt::LeftButton);
    // QTRY_VERIFY polls, because the window may hide only after events are processed.
    QTRY_VERIFY(!f.isVisible());
    QVERIFY(!p.prefs.estOuvert());
}

void TestFrmMain::secondeInstanceNeMontreRien()
{
    // With another instance active, charge returns false and exactly one message box is recorded
    // by the test dialogs.
    pt_->instance.autreActive = true;
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    QVERIFY(!f.charge());
    QCOMPARE(pt_->dialogues.boites.size(), 1);
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
