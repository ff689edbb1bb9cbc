// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/Accessibilite.h"
#include "gui/BancProgramme.h"
#include "gui/alarm/ControleAlarme.h"
#include "gui/alarm/frmAlarme.h"
#include "gui/alarm/frmTime.h"
#include "gui/widgets/PaletteApparence.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A French locale and a clock fixed at 10:00 on 10 March 2026, so every expected text and
// countdown below is computed from that moment.
struct Banc : BancProgramme
{
    Banc()
        : BancProgramme(QLocale(QLocale::French, QLocale::France),
                        QDateTime(QDate(2026, 3, 10), QTime(10, 0)))
    {
    }

    // Opens the dialog through the control and waits for it to be active, since the focus checks
    // depend on it; a failed wait only warns, and the dialog, or null, is returned.
    frmAlarme* ouvre()
    {
        controle.ouvre();
        frmAlarme* f = dialogue();
        if (f && !QTest::qWaitForWindowActive(f))
            qWarning("the alarm dialog is not active");
        return f;
    }
    // The first visible alarm dialog among top-level windows, null once it is closed.
    static frmAlarme* dialogue()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmAlarme*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    static frmTime* reveil()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmTime*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Box 0 takes the hours and box 1 the minutes.
    static QLineEdit* boite(QWidget* f, int i)
    {
        return f->findChild<QLineEdit*>(QStringLiteral("txtA_%1").arg(i));
    }
    static QPushButton* bouton(QWidget* f, const char* nom)
    {
        return f->findChild<QPushButton*>(QString::fromLatin1(nom));
    }

    // Base members are built before this one, so p and hote exist when the control is made.
    ControleAlarme controle{p, hote};
};

QColor couleur(CouleurApparence c)
{
    // The colour a CouleurApparence gives under the application palette, so the expected colours
    // follow the palette the test runs with.
    return couleurReelle(c, QApplication::palette());
}

} // namespace

class TestFrmAlarme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void ouverture();
    void boitesVidesDonnent2359();
    void heureIncorrecte_data();
    void heureIncorrecte();
    void lettresRefusees();
    void focusPasseAuxMinutes_data();
    void focusPasseAuxMinutes();
    void reouvertureMontreLAlarme();
    void annulerGardeLAlarme();
    void horlogeDuDialogue();
    void sonneEtReveil();
    void reveilEnRetard();
    void reveilClignote61Fois();
    void clicSurLeReveilLeFerme();
    void nomsAccessibles();
};

void TestFrmAlarme::cleanup()
{
    // Leftover dialogs would be found by Banc::dialogue or Banc::reveil in the next test, so each
    // is deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAlarme*>(w) || qobject_cast<frmTime*>(w))
            delete w;
}

void TestFrmAlarme::ouverture()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"A quelle heure ?"_qs);
    QCOMPARE(f->findChild<QLabel*>(u"etiHeure"_qs)->text(), u"Il est actuellement 10:00:00 "_qs);
    QVERIFY(b.controle.alarme().fenetreAlarmeOuverte);
    // Opening makes exactly one call on the host: the main window is disabled.
    QCOMPARE(b.hote.appels, QStringList{u"activeFenetrePrincipale(false)"_qs});
    QVERIFY(Banc::boite(f, 0)->hasFocus());
}

void TestFrmAlarme::boitesVidesDonnent2359()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    b.hote.appels.clear();
    QTest::mouseClick(Banc::bouton(f, "cmdOK"), Qt::LeftButton);
    QVERIFY(!f->isVisible());
    // Empty boxes are taken as 23:59, and from 10:00 that is 13 h 59' away.
    QCOMPARE(b.controle.alarme().heureAlarme(), QTime(23, 59));
    QCOMPARE(b.hote.compteARebours, u"13 h 59'"_qs);
    QVERIFY(b.controle.alarme().timAlarme().isActive());
    QVERIFY(!b.controle.alarme().fenetreAlarmeOuverte);
    // Closing re-enables the main window, then etatSansRappel, in that order.
    QCOMPARE(b.hote.appels,
             (QStringList{u"activeFenetrePrincipale(true)"_qs, u"etatSansRappel"_qs}));
}

void TestFrmAlarme::heureIncorrecte_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    // 24 hours gives the hours message with focus back on box 0; 60 minutes gives the minutes
    // message with focus on box 1; with 0 and 60, hour 0 is accepted and only the minutes message
    // appears.
    QTest::newRow("24") << "24"
                        << "10"
                        << "Format d'heure incorrect\nHeures : 0 -> 23\n"
                        << 0;
    QTest::newRow("60") << "10"
                        << "60"
                        << "Format d'heure incorrect\nMinutes : 0 -> 59\n"
                        << 1;
    QTest::newRow("0 et 60") << "0"
                             << "60"
                             << "Format d'heure incorrect\nMinutes : 0 -> 59\n"
                             << 1;
}

void TestFrmAlarme::heureIncorrecte()
{
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, message);
    QFETCH(int, focus);
    Banc b;
    frmAlarme* f = b.ouvre();
    Banc::boite(f, 0)->setText(h);
    Banc::boite(f, 1)->setText(m);
    QTest::mouseClick(Banc::bouton(f, "cmdOK"), Qt::LeftButton);
    // Exactly one message box; the dialog stays open and no alarm is pending.
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QCOMPARE(b.pt.dialogues.boites.first().texte, message);
    QVERIFY(f->isVisible());
    QVERIFY(Banc::boite(f, focus)->hasFocus());
    QVERIFY(!b.controle.alarme().enAttente());
}

void TestFrmAlarme::lettresRefusees()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    // The letter brings up the message and empties the box, the digit typed before it included.
    tapeTexte(Banc::boite(f, 0), u"1h"_qs);
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QCOMPARE(b.pt.dialogues.boites.first().texte, u"Ce sont des chiffres qu'il faut inscrire !"_qs);
    QVERIFY(Banc::boite(f, 0)->text().isEmpty());
    QVERIFY(Banc::boite(f, 0)->hasFocus());
}

void TestFrmAlarme::focusPasseAuxMinutes_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<bool>("passe");
    // Per these rows, 1 and 3 keep focus on the hours, while 4 and 12 move it to the minutes.
    QTest::newRow("1 attend") << "1" << false;
    QTest::newRow("3 attend") << "3" << false;
    QTest::newRow("4 passe") << "4" << true;
    QTest::newRow("12 passe") << "12" << true;
}

void TestFrmAlarme::focusPasseAuxMinutes()
{
    QFETCH(QString, h);
    QFETCH(bool, passe);
    Banc b;
    frmAlarme* f = b.ouvre();
    tapeTexte(Banc::boite(f, 0), h);
    QCOMPARE(Banc::boite(f, 1)->hasFocus(), passe);
}

void TestFrmAlarme::reouvertureMontreLAlarme()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    tapeTexte(Banc::boite(f, 0), u"7"_qs);
    tapeTexte(Banc::boite(f, 1), u"5"_qs);
    // Return validates like OK; 7:05 is next morning, 21 h 05' from 10:00.
    QTest::keyClick(Banc::boite(f, 1), Qt::Key_Return);
    QCOMPARE(b.controle.alarme().heureAlarme(), QTime(7, 5));
    QCOMPARE(b.hote.compteARebours, u"21 h 05'"_qs);
    // Cleared so that any message raised while the dialog refills would show.
    b.pt.dialogues.boites.clear();
    f = b.ouvre();
    QCOMPARE(Banc::boite(f, 0)->text(), u"7"_qs);
    QCOMPARE(Banc::boite(f, 1)->text(), u"5"_qs);
    // Filling the boxes ran no check and moved no focus.
    QVERIFY(b.pt.dialogues.boites.isEmpty());
    QVERIFY(Banc::boite(f, 0)->hasFocus());
}

void TestFrmAlarme::annulerGardeLAlarme()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    Banc::boite(f, 0)->setText(u"12"_qs);
    QTest::mouseClick(Banc::bouton(f, "cmdOK"), Qt::LeftButton);
    f = b.ouvre();
    Banc::boite(f, 0)->setText(u"15"_qs);
    // Escape closes without applying the 15 typed, so 12:00 stays.
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
    QCOMPARE(b.controle.alarme().heureAlarme(), QTime(12, 0));
}

void TestFrmAlarme::horlogeDuDialogue()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    // Seven seconds later, the dialog's own timer refreshes the label, so the test waits up to 2
    // s.
    b.pt.horloge.avance(7);
    auto* eti = f->findChild<QLabel*>(u"etiHeure"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(eti->text(), u"Il est actuellement 10:00:07 "_qs, 2000);
}

void TestFrmAlarme::sonneEtReveil()
{
    Banc b;
    frmAlarme* f = b.ouvre();
    Banc::boite(f, 0)->setText(u"10"_qs);
    Banc::boite(f, 1)->setText(u"01"_qs);
    QTest::mouseClick(Banc::bouton(f, "cmdOK"), Qt::LeftButton);
    QCOMPARE(b.hote.compteARebours, u"1' 00''"_qs);
    // Sixty seconds brings the clock to 10:01; pas() is called directly and plays Alarme.wav from
    // the application folder.
    b.pt.horloge.avance(60);
    b.controle.alarme().pas();
    QCOMPARE(b.pt.son.joues, QStringList{b.p.chemins.dossierAppli + u"Alarme.wav"_qs});
    QVERIFY(b.hote.appels.contains(u"retireAlarme"_qs));
    frmTime* r = Banc::reveil();
    QVERIFY(r);
    QCOMPARE(r->windowTitle(), u"Message de Nuvaldo"_qs);
    QCOMPARE(r->findChild<QLabel*>(u"eti"_qs)->text(), u"Il est actuellement 10:01 "_qs);
    // The wake-up window stays above other windows.
    QVERIFY(r->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Noticed forty minutes late: both times are said, and it rings once.
void TestFrmAlarme::reveilEnRetard()
{
    Banc b;
    // Set for 10:30 and noticed at 11:10; the second pas() must not ring again.
    b.controle.alarme().regle(QTime(10, 30), u"10"_qs, u"30"_qs);
    b.pt.horloge.avance(70 * 60);
    b.controle.alarme().pas();
    b.controle.alarme().pas();
    QCOMPARE(b.pt.son.joues.size(), 1);
    frmTime* r = Banc::reveil();
    QVERIFY(r);
    QCOMPARE(r->findChild<QLabel*>(u"eti"_qs)->text(),
             u"Alarme réglée pour 10:30 \nIl est actuellement 11:10 "_qs);
}

void TestFrmAlarme::reveilClignote61Fois()
{
    Banc b;
    // Built directly so its blink handler can be driven by hand, one step at a time.
    auto* r = new frmTime(b.p, QDateTime(), false);
    r->ouvre();
    auto* eti = r->findChild<QLabel*>(u"eti"_qs);
    const QColor fond = couleur(b.p.couleurs.couleurFond);
    const QColor sombre = couleur(b.p.couleurs.couleurTexte);
    QVERIFY(fond != sombre);
    // On odd steps the window shows fond with text QColor(1, 0, 0), on even steps sombre with the
    // info colour; the timer stays active through step 60.
    for (int pas = 1; pas <= 60; ++pas) {
        r->timClignote_Timer();
        const bool impair = pas % 2 == 1;
        QCOMPARE(r->palette().color(QPalette::Window), impair ? fond : sombre);
        QCOMPARE(eti->palette().color(QPalette::WindowText),
                 impair ? QColor(1, 0, 0) : couleur(b.p.couleurs.couleurInfo));
        QVERIFY(r->timClignote().isActive());
    }
    // The 61st step stops the timer and leaves the odd-step look; the window stays open.
    r->timClignote_Timer();
    QVERIFY(!r->timClignote().isActive());
    QCOMPARE(r->palette().color(QPalette::Window), fond);
    QCOMPARE(eti->palette().color(QPalette::WindowText), QColor(1, 0, 0));
    QVERIFY(r->isVisible());
}

void TestFrmAlarme::clicSurLeReveilLeFerme()
{
    Banc b;
    auto* r = new frmTime(b.p, QDateTime(), false);
    r->ouvre();
    // A click on the label closes the window.
    QTest::mouseClick(r->findChild<QLabel*>(u"eti"_qs), Qt::LeftButton);
    QVERIFY(!r->isVisible());
}

void TestFrmAlarme::nomsAccessibles()
{
    Banc b;
    // Every control of the alarm dialog must have an accessible name, so the list of those without
    // one is empty.
    QCOMPARE(controlesSansNom(*b.ouvre()), QStringList());
}

QTEST_MAIN(TestFrmAlarme)
#include "tst_frmAlarme.moc"
