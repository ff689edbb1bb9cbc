// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/main/EssaiFenetre.h"
#include "gui/views/frm7jours.h"
#include "gui/views/frmTrimestre.h"
#include "gui/widgets/IconeSurvol.h"
#include "prefs/Preferences.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// A shown window of a kind, or none.
template <typename T> T* visible()
{
    // Every top-level widget is scanned, not only the main window, because the seven-day list and
    // the quarter view open as separate windows. A view that exists but is hidden is skipped, so
    // for these tests a closed view counts as absent.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

// These are the three reminders each test writes before starting, so the counter reads "1 / 3" at
// startup. With the date fixed at 1 March 2014, the test expects the list to show "Lundi" (03/03)
// as its second item.
const QStringList kRappels{QStringLiteral("03/03 - Lundi"), QStringLiteral("05/03 - Dîner"),
                           QStringLiteral("14/07 - Bal")};

} // namespace

// The views as the main window opens and closes them.
class TestPrincipale : public QObject
{
    Q_OBJECT

private slots:
    void septJoursAuDemarrage_data();
    void septJoursAuDemarrage();
    void loupe();
    void trimestre_data();
    void trimestre();
    void changementDansLeTrimestre();
};

// There are two rows, with the seven-day option set to 1 and to 0. The test expects both the list
// window and the loupe icons to follow the option.
void TestPrincipale::septJoursAuDemarrage_data()
{
    QTest::addColumn<int>("option");
    QTest::newRow("option 1 cochée") << 1;
    QTest::newRow("option 1 décochée") << 0;
}

void TestPrincipale::septJoursAuDemarrage()
{
    QFETCH(int, option);
    // Fixing the date at 1 March 2014 makes "tomorrow" 2 March and keeps the reminder dates in the
    // same relation to today on every run.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels(kRappels);
    // The option is written before demarre() because the checks that follow it expect the state
    // right after startup to reflect the option.
    e.option(Option::k7Jours, option);
    QVERIFY(e.demarre());
    frm7jours* liste = visible<frm7jours>();
    QCOMPARE(liste != nullptr, option == 1);
    // The two loupe icons take turns. imaLoupe_1 is visible while the list is open and imaLoupe_0
    // while it is closed, so exactly one of them shows.
    QCOMPARE(e.w<IconeSurvol>("imaLoupe_1")->isVisible(), option == 1);
    QCOMPARE(e.w<IconeSurvol>("imaLoupe_0")->isVisible(), option == 0);
    // The guard keeps the row with the option set to 0 from dereferencing a null list.
    if (liste)
        QCOMPARE(liste->findChild<QListWidget*>(QStringLiteral("lisNext"))->item(1)->text(),
                 QStringLiteral("Lundi"));
}

void TestPrincipale::loupe()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels(kRappels);
    e.option(Option::k7Jours, 0);
    QVERIFY(e.demarre());
    // The loupe toggles the list both ways. Each click must also swap which loupe icon is visible.
    e.clicIcone("imaLoupe_0");
    QVERIFY(visible<frm7jours>());
    QVERIFY(e.w<IconeSurvol>("imaLoupe_1")->isVisible());
    QVERIFY(!e.w<IconeSurvol>("imaLoupe_0")->isVisible());
    e.clicIcone("imaLoupe_1");
    QVERIFY(!visible<frm7jours>());
    QVERIFY(e.w<IconeSurvol>("imaLoupe_0")->isVisible());
    // Opening a dialog closes the list.
    e.clicIcone("imaLoupe_0");
    QVERIFY(visible<frm7jours>());
    e.clic("cmdAjout");
    QVERIFY(!visible<frm7jours>());
}

void TestPrincipale::trimestre_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("listeAvant");
    QTest::newRow("liste ouverte avant: rouverte") << 1 << true;
    QTest::newRow("liste fermée à la main: reste fermée") << 1 << false;
    QTest::newRow("liste jamais ouverte") << 0 << false;
}

void TestPrincipale::trimestre()
{
    QFETCH(int, option);
    QFETCH(bool, listeAvant);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels(kRappels);
    e.option(Option::k7Jours, option);
    QVERIFY(e.demarre());
    // With the option set to 1 the list opens at startup. Clicking imaLoupe_1 closes it by hand,
    // which is the case where the list must stay closed after the quarter view.
    if (option == 1 && !listeAvant)
        e.clicIcone("imaLoupe_1");
    QCOMPARE(visible<frm7jours>() != nullptr, listeAvant);
    // Opening the quarter view must hide both the main window and the list, and set
    // trimestreOuvert on the program.
    e.clicIcone("imaTrim_0");
    frmTrimestre* vue = visible<frmTrimestre>();
    QVERIFY(vue);
    QVERIFY(!e.fenetre->isVisible());
    QVERIFY(!visible<frm7jours>());
    QVERIFY(e.programme->trimestreOuvert);
    // The notification icon brings the view back, not the main window.
    vue->showMinimized();
    Q_EMIT e.pt.icone.clicGauche();
    QVERIFY(!vue->isMinimized());
    QVERIFY(!e.fenetre->isVisible());
    // The view is closed through its etiClose label rather than close(). Afterwards the main
    // window must be visible and enabled, the flag cleared, and the list reopened only if it was
    // open before.
    QTest::mouseClick(vue->findChild<QLabel*>(QStringLiteral("etiClose")), Qt::LeftButton);
    QVERIFY(e.fenetre->isVisible());
    QVERIFY(!e.programme->trimestreOuvert);
    QVERIFY(!visible<frmTrimestre>());
    QCOMPARE(visible<frm7jours>() != nullptr, listeAvant);
    QCOMPARE(e.w<IconeSurvol>("imaLoupe_1")->isVisible(), listeAvant);
    QVERIFY(e.fenetre->isEnabled());
}

void TestPrincipale::changementDansLeTrimestre()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels(kRappels);
    QVERIFY(e.demarre());
    // The counter starts at "1 / 3", one for each of the three reminders in kRappels.
    QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 3"));
    e.clicIcone("imaTrim_0");
    frmTrimestre* vue = visible<frmTrimestre>();
    QVERIFY(vue);
    // Tomorrow, 2 March: a new next reminder.
    QTest::mouseDClick(vue->findChild<QLabel*>(QStringLiteral("etiC_1")), Qt::LeftButton);
    auto* texte = vue->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
    QTest::keyClicks(texte, QStringLiteral("Demain"));
    // Return commits the typed text. Closing the view returns to the main window, which must
    // recount to "1 / 4" and show the new reminder's label starting with "Demain : " followed by
    // the typed text.
    QTest::keyClick(texte, Qt::Key_Return);
    vue->close();
    QVERIFY(e.fenetre->isVisible());
    QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 4"));
    QVERIFY(e.texte("etiRappel2").startsWith(QStringLiteral("Demain : Demain")));
}

QTEST_MAIN(TestPrincipale)
#include "tst_principale.moc"
