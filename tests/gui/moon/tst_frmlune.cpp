// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/Accessibilite.h"
#include "gui/main/Capture.h"
#include "gui/main/EssaiFenetre.h"
#include "gui/moon/frmLune.h"

#include <QApplication>

namespace {

// Scans the top-level widgets for a frmLune that is still visible and returns null when there is
// none, so QTRY_VERIFY(!fenetreLune()) waits until the moon window has been hidden or destroyed.
frmLune* fenetreLune()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmLune*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// The named label must exist: the result of findChild is dereferenced straight away, with no null
// check.
QString texte(const QWidget* fenetre, const char* nom)
{
    return fenetre->findChild<QLabel*>(QString::fromLatin1(nom))->text();
}

// The five detail labels. Each opening starts with them hidden, and a click on etiJourHeure
// reveals them, as detailsCachesAChaqueOuverture checks.
const char* const kDetails[] = {"etiLong", "etiLat", "etiPar", "etiAsdr", "etiDecl"};

} // namespace

class TestFrmLune : public QObject
{
    Q_OBJECT

private slots:
    void pleineLune();
    void detailsCachesAChaqueOuverture();
    void fermeture_data();
    void fermeture();
    void nomsAccessibles();
    void captures_data();
    void captures();
};

// Published phases: full moon 25 March 2024 07:00 UT, then new moon 8 April
// and full moon 23 April.
void TestFrmLune::pleineLune()
{
    // Two hours after the full moon named above, the phase label reads PLEINE LUNE. On 20 March,
    // which the other tests use, it stays empty.
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 25, 9, 0));
    QVERIFY(e.demarre());
    e.clicIcone("imaLune_0");
    frmLune* f = fenetreLune();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("La lune actuelle"));
    QCOMPARE(texte(f, "etiPhase"), QStringLiteral("PLEINE LUNE"));
    QCOMPARE(texte(f, "etiTxt"), QStringLiteral("JOURS DES PROCHAINES LUNES : "));
    QCOMPARE(texte(f, "etiPL"), QStringLiteral("PLEINE LUNE : mardi 23 avril 2024"));
    QCOMPARE(texte(f, "etiNL"), QStringLiteral("NOUVELLE LUNE : lundi 8 avril 2024"));
    // The present instant, whatever the search left behind.
    QVERIFY2(texte(f, "etiJourHeure").contains(QStringLiteral("08:00")),
             qPrintable(texte(f, "etiJourHeure")));
    // Both 99 and 100 are accepted, so the percentage may round either way so close to the full
    // moon.
    QVERIFY(texte(f, "etiPh").contains(QStringLiteral("100")) ||
            texte(f, "etiPh").contains(QStringLiteral("99")));
    QCOMPARE(f->findChild<QPushButton*>("cmdAnnule")->text(), QStringLiteral("&Retour"));
    // The main window waits, dimmed, until the window closes.
    QVERIFY(!e.fenetre->isEnabled());
    // QTRY_VERIFY polls the event loop, because the window need not be gone the moment the key is
    // handled.
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_VERIFY(!fenetreLune());
    QVERIFY(e.fenetre->isEnabled());
}

void TestFrmLune::detailsCachesAChaqueOuverture()
{
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 20, 9, 0));
    QVERIFY(e.demarre());
    // The second pass proves that the details are hidden again when the window reopens, and not
    // only on its first showing.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        e.clicIcone("imaLune_0");
        frmLune* f = fenetreLune();
        QVERIFY(f);
        QCOMPARE(texte(f, "etiPhase"), QString());
        for (const char* nom : kDetails)
            QVERIFY(f->findChild<QLabel*>(nom)->isHidden());
        QTest::mouseClick(f->findChild<QLabel*>("etiJourHeure"), Qt::LeftButton);
        for (const char* nom : kDetails) {
            QVERIFY(f->findChild<QLabel*>(nom)->isVisible());
            QVERIFY(!texte(f, nom).isEmpty());
        }
        // A second click leaves them shown.
        QTest::mouseClick(f->findChild<QLabel*>("etiJourHeure"), Qt::LeftButton);
        QVERIFY(f->findChild<QLabel*>("etiDecl")->isVisible());
        f->findChild<QPushButton*>("cmdAnnule")->click();
        QTRY_VERIFY(!fenetreLune());
    }
}

void TestFrmLune::fermeture_data()
{
    QTest::addColumn<QString>("geste");
    QTest::newRow("click on the background") << "fond";
    QTest::newRow("click on a label") << "etiPL";
    QTest::newRow("return button") << "cmdAnnule";
    QTest::newRow("close box") << "fermer";
}

void TestFrmLune::fermeture()
{
    QFETCH(QString, geste);
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 20, 9, 0));
    QVERIFY(e.demarre());
    e.clicIcone("imaLune_0");
    frmLune* f = fenetreLune();
    QVERIFY(f);
    // Any value of geste other than the three handled here falls through to a plain close(), which
    // stands for the close box.
    if (geste == u"fond")
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, 5));
    else if (geste == u"etiPL")
        QTest::mouseClick(f->findChild<QLabel*>("etiPL"), Qt::LeftButton);
    else if (geste == u"cmdAnnule")
        QTest::mouseClick(f->findChild<QPushButton*>("cmdAnnule"), Qt::LeftButton);
    else
        f->close();
    QTRY_VERIFY(!fenetreLune());
    // Whichever gesture closed the moon window, the dimmed main window must be enabled again.
    QVERIFY(e.fenetre->isEnabled());
}

void TestFrmLune::nomsAccessibles()
{
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 20, 9, 0));
    QVERIFY(e.demarre());
    e.clicIcone("imaLune_0");
    frmLune* f = fenetreLune();
    QVERIFY(f);
    // The details are revealed first, so that the labels hidden at opening are also checked for an
    // accessible name.
    QTest::mouseClick(f->findChild<QLabel*>("etiJourHeure"), Qt::LeftButton);
    QCOMPARE(controlesSansNom(f), QStringList());
    f->close();
}

void TestFrmLune::captures_data()
{
    lignesCaptures(QStringLiteral("lune"));
}

void TestFrmLune::captures()
{
    if (!captureDemandee())
        QSKIP("NUVALDO_CAPTURES names no folder");
    QFETCH(QLocale, locale);
    QFETCH(QString, nom);
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 20, 9, 0), locale);
    QVERIFY(e.demarre());
    e.clicIcone("imaLune_0");
    frmLune* f = fenetreLune();
    QVERIFY(f);
    // Two shots are taken: the window as it opens, and again with the details shown, under the
    // "-details" suffix.
    capture(f, nom);
    QTest::mouseClick(f->findChild<QLabel*>("etiJourHeure"), Qt::LeftButton);
    capture(f, nom + QStringLiteral("-details"));
    f->close();
}

QTEST_MAIN(TestFrmLune)
#include "tst_frmlune.moc"
