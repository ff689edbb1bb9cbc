// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AttenteFenetre.h"
#include "Banc.h"
#include "gui/editing/frmEditCadre.h"
#include "gui/editing/frmEfface.h"
#include "prefs/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Three lines in the file's "dd/mm - text" form, already ordered by month then day; Galette is
// reminder 1 and Paul reminder 2, as the tests pass them to ouvreCadre.
const QStringList kListe{QStringLiteral("03/01 - Galette"), QStringLiteral("10/03 - Paul"),
                         QStringLiteral("25/12 - Réveillon")};

// The frame editor opened on the framed reminder `index` (1-based).
frmEditCadre* ouvreCadre(Banc& banc, int index, int jour, int mois, const QString& texte)
{
    // The host getters return these fields, so they are set before the editor is built and opened,
    // which is when its boxes are expected to show this date and text.
    banc.hote.index = index;
    banc.hote.jour = jour;
    banc.hote.mois = mois;
    banc.hote.texte = texte;
    // Not deleted here: the tests expect the form to go away by itself once it closes, and they
    // watch it through a QPointer that turns null at that point.
    auto* f = new frmEditCadre(banc.p, banc.etat, banc.hote);
    f->ouvre();
    // The wait's result is ignored; it only gives the window manager time to activate the form
    // before keys and focus are checked.
    QTest::qWaitForWindowActive(f, kAttenteGestionnaire);
    return f;
}

} // namespace

class TestCadre : public QObject
{
    Q_OBJECT

private slots:
    void editionCadre();
    void editionCadreAnnulee();
    void editionCadreAujourdhui();
    void editionCadre29FevrierSansQuestion();
    void editionCadreDateImpossible();
    void confirmationEffacement_data();
    void confirmationEffacement();
};

void TestCadre::editionCadre()
{
    Banc banc(kListe);
    QPointer<frmEditCadre> f = ouvreCadre(banc, 1, 3, 1, QStringLiteral("Galette"));
    QCOMPARE(banc.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(false)")});
    QVERIFY(f->isModal());
    QVERIFY(banc.etat.saisie.editionEnCours);
    // Opening the frame editor sets modeEdition to 2, whereas an addition in frmAjout leaves it at
    // 1, and keeps the text in texteRepete for Ctrl+5.
    QCOMPARE(banc.etat.modeEdition, 2);
    QCOMPARE(banc.etat.texteRepete, QStringLiteral("Galette"));
    // As numbers, without leading zero; the displays shown at once.
    QCOMPARE(boite(f, 0)->text(), QStringLiteral("3"));
    QCOMPARE(boite(f, 1)->text(), QStringLiteral("1"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("etiJour"))->text(), QStringLiteral("samedi"));
    // The next 3 January is in 2015, a Saturday: from 1 March 2014 that is the 365 days to 1 March
    // 2015 less the 57 from 3 January to 1 March, so 308.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("etiNbJrs"))->text(),
             QStringLiteral("dans 308 jours"));
    QCOMPARE(f->width(), 457);
    // 50 twips from the right edge, centred vertically.
    const QRect ecran = f->screen()->geometry();
    // At 15 twips a pixel, 50 twips truncates to 3 pixels; QRect::right() is one less than the
    // edge, hence the + 1, and QTRY waits because the window manager may place the frame late.
    QTRY_COMPARE_WITH_TIMEOUT(f->frameGeometry().right() + 1, ecran.width() - 3,
                              kAttenteGestionnaire);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(f->frameGeometry().center().y() - ecran.center().y()) <= 1,
                             kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), boite(f, 0), kAttenteGestionnaire);
    // Ctrl+5 gives back the text being edited.
    auto* texte = f->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
    texte->setPlainText(QStringLiteral("autre"));
    QTest::keyClick(texte, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(texte->toPlainText(), QStringLiteral("Galette"));
    banc.hote.appels.clear();

    boite(f, 0)->clear();
    QTest::keyClicks(boite(f, 0), QStringLiteral("25"));
    boite(f, 1)->clear();
    QTest::keyClicks(boite(f, 1), QStringLiteral("12"));
    // Return pressed in the multi-line text box saves and closes instead of breaking the line.
    QTest::keyClick(texte, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttenteGestionnaire);
    // The new date 25/12 moves Galette from first place to just before Réveillon, which has the
    // same date but comes after it by text.
    QCOMPARE(banc.lignesFichier(),
             (QStringList{kListe[1], QStringLiteral("25/12 - Galette"), kListe[2]}));
    QVERIFY(!banc.etat.saisie.editionEnCours);
    // marqueRappelsModifies comes before the main window is enabled again; then the reference date
    // returns to the clock's day, 2014-03-01, before the day's reminders, the navigation buttons
    // and the counter are redone.
    QCOMPARE(banc.hote.appels,
             (QStringList{
                 QStringLiteral("marqueRappelsModifies"),
                 QStringLiteral("activeFenetrePrincipale(true)"),
                 QStringLiteral("regleDateReference(2014-03-01)"),
                 QStringLiteral("afficheRappelsDuJour"), QStringLiteral("chercheProchainRappel"),
                 QStringLiteral("activeCmdRefresh(false)"), QStringLiteral("activeCmdPrev(true)"),
                 QStringLiteral("activeCmdNext(true)"), QStringLiteral("afficheCompteur"),
                 QStringLiteral("focusCmdMask")}));
}

void TestCadre::editionCadreAnnulee()
{
    Banc banc(kListe);
    QPointer<frmEditCadre> f = ouvreCadre(banc, 2, 10, 3, QStringLiteral("Paul"));
    banc.hote.appels.clear();
    boite(f, 0)->clear();
    QTest::keyClicks(boite(f, 0), QStringLiteral("11"));
    // Two digits at most: a third would shift the line's fixed positions.
    boite(f, 0)->setFocus();
    // Lets the focus change take effect before home(), so the cursor really starts at position 0
    // of "11".
    QCoreApplication::processEvents();
    boite(f, 0)->home(false);
    QTest::keyClicks(boite(f, 0), QStringLiteral("0"));
    QCOMPARE(boite(f, 0)->text(), QStringLiteral("11"));
    // Escape discards the typed day: the file is unchanged, and re-enabling the main window is the
    // only call noted.
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttenteGestionnaire);
    QCOMPARE(banc.lignesFichier(), kListe);
    QVERIFY(!banc.etat.saisie.editionEnCours);
    QCOMPARE(banc.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(true)")});
}

void TestCadre::editionCadreAujourdhui()
{
    Banc banc(kListe, QDate(2014, 3, 10));
    QPointer<frmEditCadre> f = ouvreCadre(banc, 2, 10, 3, QStringLiteral("Paul"));
    // 10 March 2014 is a Monday; the frame editor writes "Aujourd'hui" without the " : " that
    // frmAjout adds.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("etiJour"))->text(), QStringLiteral("lundi"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("etiNbJrs"))->text(),
             QStringLiteral("Aujourd'hui"));
    f->reject();
}

void TestCadre::editionCadre29FevrierSansQuestion()
{
    // 2015 has no 29 February; while editing, the question is not asked.
    Banc banc({QStringLiteral("29/02 - Léon")}, QDate(2015, 1, 10));
    // Banc's constructor emptied the dialog record, so any box found here could only come from
    // opening the editor.
    QPointer<frmEditCadre> f = ouvreCadre(banc, 1, 29, 2, QStringLiteral("Léon"));
    QVERIFY(banc.pt.dialogues.boites.isEmpty());
    QCOMPARE(boite(f, 0)->text(), QStringLiteral("29"));
    QCOMPARE(boite(f, 1)->text(), QStringLiteral("2"));
    QVERIFY(f->findChild<QLabel*>(QStringLiteral("etiJour"))->isHidden());
    auto* texte = f->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
    texte->moveCursor(QTextCursor::End);
    // tape rather than keyClicks, because à and ë lie outside ASCII.
    tape(texte, QStringLiteral(" à Noël"));
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttenteGestionnaire);
    QCOMPARE(banc.lignesFichier(), QStringList{QStringLiteral("29/02 - Léon à Noël")});
    // With a single reminder the refresh turns the next button off, whereas with the three lines
    // of kListe it noted activeCmdNext(true).
    QVERIFY(banc.hote.appels.contains(QStringLiteral("activeCmdNext(false)")));
}

void TestCadre::editionCadreDateImpossible()
{
    Banc banc(kListe);
    QPointer<frmEditCadre> f = ouvreCadre(banc, 2, 10, 3, QStringLiteral("Paul"));
    auto* ok = f->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    boite(f, 0)->clear();
    QTest::keyClicks(boite(f, 0), QStringLiteral("30"));
    boite(f, 1)->clear();
    QTest::keyClicks(boite(f, 1), QStringLiteral("2"));
    // The check runs as soon as the month is typed, before any OK, and shows one notice naming
    // February and 30.
    QCOMPARE(banc.pt.dialogues.boites.size(), 1);
    QCOMPARE(banc.pt.dialogues.boites[0].texte,
             QStringLiteral("Le mois de février n'a pas 30 jours..."));
    // Unlike frmAjout, which empties the day after an impossible date, the frame editor keeps 30
    // and turns OK off instead.
    QCOMPARE(boite(f, 0)->text(), QStringLiteral("30"));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(f->findChild<QPlainTextEdit*>(QStringLiteral("txt_2")), Qt::Key_Return);
    // Return did not close the form while OK is off, and nothing reached the file.
    QVERIFY(f);
    QCOMPARE(banc.lignesFichier(), kListe);
    f->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttenteGestionnaire);
}

// In each row, coche ticks chkConfirm and ok answers with Return rather than Escape.
void TestCadre::confirmationEffacement_data()
{
    QTest::addColumn<bool>("coche");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << false << true;
    QTest::newRow("coché, OK") << true << true;
    QTest::newRow("coché, Annuler") << true << false;
}

void TestCadre::confirmationEffacement()
{
    QFETCH(bool, coche);
    QFETCH(bool, ok);
    Banc banc(kListe);
    // Kept on the stack and opened twice, so the form is expected to hide rather than delete
    // itself when it closes.
    frmEfface f(banc.p, banc.hote);
    f.ouvre();
    QVERIFY(QTest::qWaitForWindowActive(&f, kAttenteGestionnaire));
    QCOMPARE(banc.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(false)")});
    banc.hote.appels.clear();
    QCOMPARE(f.windowTitle(), QStringLiteral("Confirmation"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("etiTitre"))->text(),
             QStringLiteral("On efface ce rappel ?"));
    auto* chk = f.findChild<QCheckBox*>(QStringLiteral("chkConfirm"));
    auto* info = f.findChild<QLabel*>(QStringLiteral("etiInfo"));
    // The form is 147 pixels high while etiInfo is hidden; ticking the box shows it and makes the
    // form 33 pixels taller, 180.
    QCOMPARE(f.height(), 147);
    QVERIFY(!chk->isChecked());
    QVERIFY(info->isHidden());
    // Its right edge against the main window, its top on the frame's.
    QTRY_COMPARE_WITH_TIMEOUT(f.frameGeometry().right() + 1,
                              f.screen()->geometry().width() - banc.hote.principale.width(),
                              kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(f.frameGeometry().top(), banc.hote.hautCadre, kAttenteGestionnaire);
    if (coche) {
        QTest::mouseClick(chk, Qt::LeftButton);
        QCOMPARE(f.height(), 180);
        QVERIFY(info->isVisible());
    }
    QTest::keyClick(&f, ok ? Qt::Key_Return : Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    // Only ticking and then OK stores the choice: kConfirmation becomes 1 and
    // confirmerSuppressions false, while ticking then Escape leaves 0 and true.
    const bool neDemandePlus = coche && ok;
    QCOMPARE(banc.p.prefs.lit(Option::kConfirmation).valeur, neDemandePlus ? 1 : 0);
    QCOMPARE(banc.p.options.confirmerSuppressions, !neDemandePlus);
    // Record 4 keeps its icon text beside the option.
    QCOMPARE(banc.p.prefs.lit(4).texte.trimmed(), QStringLiteral("Rendez-vous avec"));
    // OK goes on to erase the shown reminder and Escape only gives focus back; both re-enable the
    // main window first.
    QCOMPARE(banc.hote.appels, ok ? (QStringList{QStringLiteral("activeFenetrePrincipale(true)"),
                                                 QStringLiteral("effaceRappelAffiche")})
                                  : (QStringList{QStringLiteral("activeFenetrePrincipale(true)"),
                                                 QStringLiteral("focusCmdMask")}));
    // The next use starts unticked.
    f.ouvre();
    QVERIFY(!chk->isChecked());
    QVERIFY(info->isHidden());
    QCOMPARE(f.height(), 147);
}

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
