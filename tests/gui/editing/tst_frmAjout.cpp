// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Banc.h"
#include "gui/editing/frmAjout.h"
#include "gui/editing/frmIcone.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "prefs/Preferences.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The add dialog over a started program, shown as the main window's add
// button shows it.
struct Ajout
{
    // banc is declared before f, so it is built first; f's constructor takes references into it,
    // and swapping the two members would hand it objects not yet built. Calls made while opening
    // are cleared so each test sees only what follows.
    explicit Ajout(const QStringList& lignes, QDate aujourdhui = QDate(2014, 3, 1))
        : banc(lignes, aujourdhui), f(banc.p, banc.etat, banc.hote)
    {
        f.ouvre();
        QTest::qWaitForWindowActive(&f);
        banc.hote.appels.clear();
    }

    // Each lookup searches by objectName on every call: txt_0 is the day box, txt_1 the month box
    // and txt_2 the multi-line text.
    QLineEdit* jour() { return f.findChild<QLineEdit*>(QStringLiteral("txt_0")); }
    QLineEdit* mois() { return f.findChild<QLineEdit*>(QStringLiteral("txt_1")); }
    QPlainTextEdit* texte() { return f.findChild<QPlainTextEdit*>(QStringLiteral("txt_2")); }
    QLabel* etiJour() { return f.findChild<QLabel*>(QStringLiteral("etiJour")); }
    QLabel* etiNbJrs() { return f.findChild<QLabel*>(QStringLiteral("etiNbJrs")); }
    QPushButton* cmdAjout() { return f.findChild<QPushButton*>(QStringLiteral("cmdAjout")); }
    // The icon labels are numbered from 0, and these tests use imaIcone_0 and imaIcone_1.
    QLabel* icone(int i) { return f.findChild<QLabel*>(QStringLiteral("imaIcone_%1").arg(i)); }

    // Typed as the user types: day, month, then the text.
    void saisit(const QString& j, const QString& m, const QString& t)
    {
        // Digits go through keyClicks and the text through tape because it may hold accents; an
        // empty string types nothing, so a step can be left out, as the second addition in
        // vingtNeufFevrierAnneeBissextile does for the month.
        QTest::keyClicks(jour(), j);
        QTest::keyClicks(mois(), m);
        tape(texte(), t);
    }

    QString focus() const
    {
        const QWidget* w = QApplication::focusWidget();
        // Returns an empty name when nothing has focus, so the comparison fails instead of
        // dereferencing null.
        return w ? w->objectName() : QString();
    }

    // A reference, so tests read the boxes as they are shown; the ones from start-up were already
    // cleared by Banc.
    QList<DialoguesTest::Boite>& boites() { return banc.pt.dialogues.boites; }

    Banc banc;
    frmAjout f;
};

// Ordered as the file keeps them, July before December.
const QStringList kDeux{QStringLiteral("14/07 - Fête nationale"), QStringLiteral("25/12 - Noël")};

} // namespace

class TestFrmAjout : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void deplacements_data();
    void deplacements();
    void chiffresSeulement();
    void deuxChiffresAuPlus();
    void joursRestants_data();
    void joursRestants();
    void trenteEtUnAvril();
    void vingtNeufFevrierAnneeCommune_data();
    void vingtNeufFevrierAnneeCommune();
    void vingtNeufFevrierAnneeBissextile();
    void retourLigne_data();
    void retourLigne();
    void doubleEsperluette();
    void ajoutsSuccessifs();
    void raccourcis_data();
    void raccourcis();
    void icones();
    void textesIcones();
    void iconeNormaleApresTextes_data();
    void iconeNormaleApresTextes();
    void retour_data();
    void retour();
};

void TestFrmAjout::ouverture()
{
    Banc banc(kDeux);
    // Built by hand rather than through Ajout, so verifChiffresOk can be set false before ouvre
    // and the opening call is still in appels.
    frmAjout f(banc.p, banc.etat, banc.hote);
    banc.etat.saisie.verifChiffresOk = false;
    f.ouvre();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(banc.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(false)")});
    // ouvre has set the flag back to true.
    QVERIFY(banc.etat.saisie.verifChiffresOk);
    QCOMPARE(f.windowTitle(), QStringLiteral("Ajouter un Rappel"));
    QCOMPARE(f.findChild<QLabel*>("etiJ")->text(), QStringLiteral(" JOUR "));
    QCOMPARE(f.findChild<QLabel*>("etiM")->text(), QStringLiteral(" MOIS "));
    QCOMPARE(f.findChild<QLabel*>("etiTxt")->text(), QStringLiteral("Texte du rappel : "));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txt_0"));
    QVERIFY(!f.findChild<QPushButton*>("cmdAjout")->isEnabled());
    QVERIFY(f.findChild<QLabel*>("etiJour")->isHidden());
    QVERIFY(f.findChild<QLabel*>("etiNbJrs")->isHidden());
    QTest::keyClick(&f, Qt::Key_F1);
    QCOMPARE(banc.hote.appels.last(), QStringLiteral("ouvreAide"));
    // Against the main window's left edge, centred vertically.
    const QRect ecran = f.screen()->geometry();
    // 343 is the width of HoteTest's principale, so the form's frame ends where the main window
    // begins.
    QCOMPARE(f.frameGeometry().right() + 1, ecran.width() - banc.hote.principale.width());
    QVERIFY(qAbs(f.frameGeometry().center().y() - ecran.center().y()) <= 1);
}

void TestFrmAjout::deplacements_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("reste");
    QTest::addColumn<QString>("focus");
    // Columns: the box (0 day, 1 month), the keys typed, what the box still holds, and where focus
    // ends. A lone digit waits where a second one could still make a valid value: day 1 and 3 wait
    // (10 to 19, 30 and 31) while day 4 moves on; month 1 waits (10 to 12) while month 2 moves to
    // the text.
    QTest::newRow("jour 4") << 0 << "4"
                            << "4"
                            << "txt_1";
    QTest::newRow("jour 1 attend") << 0 << "1"
                                   << "1"
                                   << "txt_0";
    QTest::newRow("jour 3 attend") << 0 << "3"
                                   << "3"
                                   << "txt_0";
    QTest::newRow("jour 12") << 0 << "12"
                             << "12"
                             << "txt_1";
    // Out-of-range values, 00 and 35 for a day and 13 and 00 for a month, empty the box and keep
    // the focus there.
    QTest::newRow("jour 00") << 0 << "00"
                             << ""
                             << "txt_0";
    QTest::newRow("jour 35") << 0 << "35"
                             << ""
                             << "txt_0";
    QTest::newRow("mois 1 attend") << 1 << "1"
                                   << "1"
                                   << "txt_1";
    QTest::newRow("mois 2") << 1 << "2"
                            << "2"
                            << "txt_2";
    QTest::newRow("mois 13") << 1 << "13"
                             << ""
                             << "txt_1";
    QTest::newRow("mois 00") << 1 << "00"
                             << ""
                             << "txt_1";
}

void TestFrmAjout::deplacements()
{
    QFETCH(int, boite);
    QFETCH(QString, touches);
    QFETCH(QString, reste);
    QFETCH(QString, focus);
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    QLineEdit* b = boite == 0 ? a.jour() : a.mois();
    b->setFocus();
    QTest::keyClicks(b, touches);
    QCOMPARE(b->text(), reste);
    QCOMPARE(a.focus(), focus);
    // Out-of-range values are dropped without a notice box, and no weekday is shown.
    QVERIFY(a.boites().isEmpty());
    QVERIFY(a.etiJour()->isHidden());
}

void TestFrmAjout::chiffresSeulement()
{
    Ajout a(kDeux);
    // The letter brings a notice and empties the whole box, including the 3 typed before it;
    // verifChiffresOk is true again afterwards.
    QTest::keyClicks(a.jour(), QStringLiteral("3a"));
    QCOMPARE(a.jour()->text(), QString());
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.boites()[0].texte, QStringLiteral("Ce sont des chiffres qu'il faut inscrire !"));
    QCOMPARE(a.boites()[0].titre, QStringLiteral("Eh ! Réveillez-vous !"));
    QVERIFY(a.banc.etat.saisie.verifChiffresOk);
}

void TestFrmAjout::deuxChiffresAuPlus()
{
    // A third digit typed in front would shift the line's fixed positions.
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    // Both boxes are full before a 0 is typed at their start, so what the test sees is the
    // refusal; the day keeps its own leading zero, 05.
    a.saisit(QStringLiteral("05"), QStringLiteral("12"), QStringLiteral("x"));
    for (QLineEdit* b : {a.jour(), a.mois()}) {
        b->setFocus();
        b->home(false);
        QTest::keyClicks(b, QStringLiteral("0"));
    }
    QCOMPARE(a.jour()->text(), QStringLiteral("05"));
    QCOMPARE(a.mois()->text(), QStringLiteral("12"));
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    // 05/12 falls between 14/07 and 25/12 because the month is compared first.
    QCOMPARE(a.banc.lignesFichier(),
             (QStringList{kDeux[0], QStringLiteral("05/12 - x"), kDeux[1]}));
}

void TestFrmAjout::joursRestants_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("jourSemaine");
    QTest::addColumn<QString>("nbJours");
    // From 1 March 2014, a Saturday, 1/3 is today and 2/3 is tomorrow.
    QTest::newRow("aujourd'hui") << QDate(2014, 3, 1) << "1"
                                 << "3"
                                 << "samedi"
                                 << "Aujourd'hui : ";
    QTest::newRow("demain") << QDate(2014, 3, 1) << "2"
                            << "3"
                            << "dimanche"
                            << "Demain";
    // 28 February is already past, so the next one is 28 February 2015: 365 days less 1, so 364.
    QTest::newRow("hier") << QDate(2014, 3, 1) << "28"
                          << "2"
                          << "samedi"
                          << "dans 364 jours ";
    // From 2 March 2015 the next 1 March is in 2016, and 29 February 2016 lies between: 366 days
    // less 1, so 365.
    QTest::newRow("hier, un 29 février entre") << QDate(2015, 3, 2) << "1"
                                               << "3"
                                               << "mardi"
                                               << "dans 365 jours ";
    // Noël is 275 days from 1 March to 1 December plus 24, so 299; unlike the frame editor's
    // labels, these counts end with a space.
    QTest::newRow("Noël") << QDate(2014, 3, 1) << "25"
                          << "12"
                          << "jeudi"
                          << "dans 299 jours ";
}

void TestFrmAjout::joursRestants()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, jourSemaine);
    QFETCH(QString, nbJours);
    Ajout a(kDeux, aujourdhui);
    QTest::keyClicks(a.jour(), jour);
    QTest::keyClicks(a.mois(), mois);
    QVERIFY(!a.etiJour()->isHidden());
    QVERIFY(!a.etiNbJrs()->isHidden());
    QCOMPARE(a.etiJour()->text(), jourSemaine);
    QCOMPARE(a.etiNbJrs()->text(), nbJours);
    // cmdAjout needs a text as well as a valid date.
    QVERIFY(!a.cmdAjout()->isEnabled());
    QTest::keyClicks(a.texte(), QStringLiteral("x"));
    QVERIFY(a.cmdAjout()->isEnabled());
    // Emptying the month hides both again.
    a.mois()->clear();
    QVERIFY(a.etiJour()->isHidden());
    QVERIFY(a.etiNbJrs()->isHidden());
    QVERIFY(!a.cmdAjout()->isEnabled());
}

void TestFrmAjout::trenteEtUnAvril()
{
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    // The check runs once the month is typed: the day is emptied, the month kept, and focus
    // returns to the day box.
    a.saisit(QStringLiteral("31"), QStringLiteral("4"), QString());
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.boites()[0].texte, QStringLiteral("En avril il n'y a pas 31 jours..."));
    QCOMPARE(a.boites()[0].titre, QStringLiteral("Petite impossibilité"));
    QCOMPARE(a.jour()->text(), QString());
    QCOMPARE(a.mois()->text(), QStringLiteral("4"));
    QCOMPARE(a.focus(), QStringLiteral("txt_0"));
    QVERIFY(a.etiJour()->isHidden());
}

void TestFrmAjout::vingtNeufFevrierAnneeCommune_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

void TestFrmAjout::vingtNeufFevrierAnneeCommune()
{
    QFETCH(bool, oui);
    Ajout a(kDeux, QDate(2015, 1, 10));
    // Queues oui as the answer to the question that the month will bring.
    a.banc.pt.dialogues.reponses = {oui};
    a.saisit(QStringLiteral("29"), QStringLiteral("2"), QString());
    QCOMPARE(a.boites().size(), 1);
    QVERIFY(a.boites()[0].estQuestion);
    QVERIFY(a.boites()[0].texte.startsWith(
        QStringLiteral("Le mois de février 2015 n'a pas 29 jours...")));
    // Yes keeps 29 although 2015 has no such day, while no empties the day; in both cases no
    // weekday or count is shown.
    QCOMPARE(a.jour()->text(), oui ? QStringLiteral("29") : QString());
    QVERIFY(a.etiJour()->isHidden());
    QVERIFY(a.etiNbJrs()->isHidden());
    if (!oui)
        return;
    // Typing the text does not ask again.
    tape(a.texte(), QStringLiteral("Léon"));
    QCOMPARE(a.boites().size(), 1);
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    // 29/02 comes first, before 14/07.
    QCOMPARE(a.banc.lignesFichier(),
             (QStringList{QStringLiteral("29/02 - Léon"), kDeux[0], kDeux[1]}));
    // The question said it already: no notice after the addition.
    QCOMPARE(a.boites().size(), 1);
}

void TestFrmAjout::vingtNeufFevrierAnneeBissextile()
{
    // The next 29 February is in 2016.
    Ajout a(kDeux, QDate(2015, 3, 10));
    a.saisit(QStringLiteral("29"), QStringLiteral("2"), QStringLiteral("Léon"));
    QVERIFY(a.boites().isEmpty());
    QCOMPARE(a.etiJour()->text(), QStringLiteral("lundi"));
    // 10 March 2015 to 10 March 2016 is 366 days because it crosses 29 February 2016; less the 10
    // days from 29 February to 10 March, that leaves 356.
    QCOMPARE(a.etiNbJrs()->text(), QStringLiteral("dans 356 jours "));
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    // The information notice comes only after the addition, and avis29Fevrier is false once it has
    // been shown.
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.boites()[0].texte,
             QStringLiteral("Ce rappel du 29 février apparaîtra à la date du 1er mars les années "
                            "non bissextiles. "));
    QCOMPARE(a.boites()[0].titre, QStringLiteral("Information"));
    QCOMPARE(a.boites()[0].icone, Dialogues::Icone::Information);
    QVERIFY(!a.banc.etat.saisie.avis29Fevrier);
    // The next addition, another date, says nothing of 29 February.
    a.saisit(QStringLiteral("29"), QStringLiteral("2"), QString());
    a.jour()->clear();
    a.saisit(QStringLiteral("28"), QString(), QStringLiteral("Avant"));
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.banc.lignesFichier(),
             (QStringList{QStringLiteral("28/02 - Avant"), QStringLiteral("29/02 - Léon"), kDeux[0],
                          kDeux[1]}));
}

void TestFrmAjout::retourLigne_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

void TestFrmAjout::retourLigne()
{
    QFETCH(bool, oui);
    Ajout a(kDeux);
    a.banc.pt.dialogues.reponses = {oui};
    a.saisit(QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("Dentiste"));
    // Shift+Enter breaks the line; Enter alone presses cmdAjout.
    QTest::keyClick(a.texte(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(a.texte(), QStringLiteral("10 h"));
    QTest::keyClick(a.texte(), Qt::Key_Return);
    // The question comes when Enter presses cmdAjout, not when the line is broken.
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.boites()[0].titre, QStringLiteral("Caractère non autorisé"));
    QCOMPARE(a.boites()[0].texte,
             QStringLiteral("Le caractère de retour à la ligne n'est pas autorisé. \n"
                            "Voulez-vous qu'il soit remplacé par 2 tirets ?"));
    if (oui) {
        // Yes replaces the line break with " -- " and saves; the text box is emptied, but
        // texteRepete keeps the break as typed.
        QCOMPARE(a.banc.lignesFichier(),
                 (QStringList{QStringLiteral("05/03 - Dentiste -- 10 h"), kDeux[0], kDeux[1]}));
        QCOMPARE(a.texte()->toPlainText(), QString());
        // Ctrl+5 brings back the text as it was typed.
        QCOMPARE(a.banc.etat.texteRepete, QStringLiteral("Dentiste\n10 h"));
    } else {
        // No saves nothing and leaves date, text and focus for the user to correct, without
        // marking the reminders changed.
        QCOMPARE(a.banc.lignesFichier(), kDeux);
        QCOMPARE(a.jour()->text(), QStringLiteral("5"));
        QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Dentiste\n10 h"));
        QCOMPARE(a.focus(), QStringLiteral("txt_2"));
        QVERIFY(!a.banc.hote.appels.contains(QStringLiteral("marqueRappelsModifies")));
    }
}

void TestFrmAjout::doubleEsperluette()
{
    Ajout a(kDeux);
    a.saisit(QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("Pierre && Paul"));
    // Clicking with && present shows the notice and keeps everything as typed.
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    QCOMPARE(a.boites().size(), 1);
    QCOMPARE(a.boites()[0].titre, QStringLiteral("Mauvais caractère !"));
    QCOMPARE(a.boites()[0].texte, QStringLiteral("\"&&\" = NON, NO, NEIN !"));
    QCOMPARE(a.banc.lignesFichier(), kDeux);
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Pierre && Paul"));
    // One "&" is a character like another.
    a.texte()->setPlainText(QStringLiteral("Pierre & Paul"));
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    QCOMPARE(a.banc.lignesFichier(),
             (QStringList{QStringLiteral("05/03 - Pierre & Paul"), kDeux[0], kDeux[1]}));
}

void TestFrmAjout::ajoutsSuccessifs()
{
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    a.saisit(QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("défilé"));
    QTest::keyClick(a.texte(), Qt::Key_Return);
    // After an addition the form notes only these four calls and stays open, unlike a return.
    QCOMPARE(a.banc.hote.appels, (QStringList{QStringLiteral("activeEtiRappel2"),
                                              QStringLiteral("marqueRappelsModifies"),
                                              QStringLiteral("afficheCompteur"),
                                              QStringLiteral("videEtiRappelSiSansRappel")}));
    // The two lines plus the new one; modeEdition 1 is what an addition leaves.
    QCOMPARE(a.banc.p.nbRappels(), 3);
    QCOMPARE(a.banc.etat.modeEdition, 1);
    // Ready for the next one.
    QCOMPARE(a.jour()->text(), QString());
    QCOMPARE(a.mois()->text(), QString());
    QCOMPARE(a.texte()->toPlainText(), QString());
    QVERIFY(!a.cmdAjout()->isEnabled());
    QVERIFY(a.etiJour()->isHidden());
    QCOMPARE(a.focus(), QStringLiteral("txt_0"));
    QVERIFY(a.f.isVisible());
    a.saisit(QStringLiteral("6"), QStringLiteral("1"), QString());
    // A month of one digit waits for a second one.
    QCOMPARE(a.focus(), QStringLiteral("txt_1"));
    tape(a.texte(), QStringLiteral("Épiphanie"));
    QTest::keyClick(a.texte(), Qt::Key_Return);
    // Two more additions, the second on a date already used, 14/07.
    a.saisit(QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("Bal"));
    QTest::keyClick(a.texte(), Qt::Key_Return);
    // Five reminders; below, Bal, défilé and Fête nationale share 14/07 and are ordered ignoring
    // case, where an uppercase-first order would give Bal, Fête nationale, défilé.
    QCOMPARE(a.banc.p.nbRappels(), 5);
    // Month, day, then the text without regard to case.
    QCOMPARE(
        a.banc.lignesFichier(),
        (QStringList{QStringLiteral("06/01 - Épiphanie"), QStringLiteral("14/07 - Bal"),
                     QStringLiteral("14/07 - défilé"), QStringLiteral("14/07 - Fête nationale"),
                     QStringLiteral("25/12 - Noël")}));
    // The list held in memory matches the file line for line.
    QCOMPARE(a.banc.p.rappels->lisRappel(), a.banc.lignesFichier());
    QVERIFY(a.boites().isEmpty());
}

void TestFrmAjout::raccourcis_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("attendu");
    const int ctrl = Qt::ControlModifier;
    // Ctrl+1 to Ctrl+4 replace the whole text with an icon text and a space, and the keypad
    // modifier does too; Ctrl+5 brings back Bal, the last text added; Ctrl+6 and Ctrl+Shift+1
    // leave "ancien" as it was.
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "Anniversaire de ";
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << "Soirée chez ";
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << "Téléphoner à ";
    QTest::newRow("Ctrl+4 pavé") << int(Qt::Key_4) << ctrl + int(Qt::KeypadModifier)
                                 << "Rendez-vous avec ";
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << "Bal";
    QTest::newRow("Ctrl+6") << int(Qt::Key_6) << ctrl << "ancien";
    QTest::newRow("Ctrl+Maj+1") << int(Qt::Key_1) << ctrl + int(Qt::ShiftModifier) << "ancien";
}

void TestFrmAjout::raccourcis()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, attendu);
    Ajout a(kDeux);
    a.saisit(QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("Bal"));
    // The addition of Bal sets texteRepete and empties the text before "ancien" is typed.
    QTest::mouseClick(a.cmdAjout(), Qt::LeftButton);
    QTest::keyClicks(a.texte(), QStringLiteral("ancien"));
    QTest::keyClick(a.texte(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(a.texte()->toPlainText(), attendu);
    // The cursor ends after the inserted text.
    QCOMPARE(a.texte()->textCursor().position(), attendu.size());
}

void TestFrmAjout::icones()
{
    Ajout a(kDeux);
    QTest::keyClicks(a.texte(), QStringLiteral("ancien"));
    QTest::mouseClick(a.icone(0), Qt::LeftButton);
    // A click gives an icon's first text and a double-click its second, each replacing what is
    // there: icon 0 holds texts 1 and 2, icon 1 holds texts 3 and 4.
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Anniversaire de "));
    QTest::mouseDClick(a.icone(0), Qt::LeftButton);
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Soirée chez "));
    QTest::mouseClick(a.icone(1), Qt::LeftButton);
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Téléphoner à "));
    QTest::mouseDClick(a.icone(1), Qt::LeftButton);
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Rendez-vous avec "));
    QCOMPARE(a.texte()->textCursor().position(), a.texte()->toPlainText().size());
    QCOMPARE(a.icone(0)->toolTip(), QStringLiteral(" Clic, double-clic ou clic droit... "));
}

void TestFrmAjout::textesIcones()
{
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    // mnuModif opens frmIcone as a separate top-level window, found by fenetreVisible; meanwhile
    // the add form is disabled and painted with the inactive background.
    a.f.findChild<QAction*>(QStringLiteral("mnuModif"))->trigger();
    auto* icone = fenetreVisible<frmIcone>();
    QVERIFY(icone);
    QVERIFY(QTest::qWaitForWindowActive(icone));
    QVERIFY(!a.f.isEnabled());
    QCOMPARE(a.f.palette().color(QPalette::Window),
             couleurReelle(a.banc.p.couleurs.couleurFondInactif, QApplication::palette()));
    QCOMPARE(icone->windowTitle(), QStringLiteral("Personnaliser le texte des icônes"));
    auto* premier = icone->findChild<QLineEdit*>(QStringLiteral("txtBox_0"));
    QCOMPARE(premier->text(), QStringLiteral("Anniversaire de"));
    QCOMPARE(icone->findChild<QLineEdit*>(QStringLiteral("txtBox_3"))->text(),
             QStringLiteral("Rendez-vous avec"));
    QTRY_COMPARE(QApplication::focusWidget(), premier);
    // frmIcone sits 38 pixels below the top-left corner of the add form's frame.
    QCOMPARE(icone->pos(), a.f.frameGeometry().topLeft() + QPoint(0, 38));
    premier->setText(QStringLiteral("Fête de"));
    // A text longer than the record holds: cut there, whole while in use.
    const QString long_ = QString(160, u'é');
    icone->findChild<QLineEdit*>(QStringLiteral("txtBox_2"))->setText(long_);
    // The dialog is expected to be destroyed when it closes, and the QPointer shows when that
    // happens.
    QPointer<frmIcone> garde(icone);
    QTest::mouseClick(icone->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY(!garde);
    QVERIFY(a.f.isEnabled());
    QCOMPARE(a.f.palette().color(QPalette::Window),
             couleurReelle(a.banc.p.couleurs.couleurFond, QApplication::palette()));
    // The options keep all 160 characters, while the stored record below holds 150.
    QCOMPARE(a.banc.p.options.textesIcones,
             (QStringList{QStringLiteral("Fête de"), QStringLiteral("Soirée chez"), long_,
                          QStringLiteral("Rendez-vous avec")}));
    QCOMPARE(a.banc.p.prefs.lit(1).texte.trimmed(), QStringLiteral("Fête de"));
    QCOMPARE(a.banc.p.prefs.lit(2).texte.trimmed(), QStringLiteral("Soirée chez"));
    // Windows-1252 holds é in a byte.
    QCOMPARE(a.banc.p.prefs.lit(3).texte.trimmed(), QString(150, u'é'));
    QCOMPARE(a.banc.p.prefs.lit(4).texte.trimmed(), QStringLiteral("Rendez-vous avec"));
    // Record 1 keeps the count of reminders beside its text.
    QCOMPARE(a.banc.p.prefs.lit(1).nombre, 2);
    // In use at once, and read back so at the next start.
    QTest::keyClick(a.texte(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(a.texte()->toPlainText(), QStringLiteral("Fête de "));
    QTest::mouseClick(a.icone(1), Qt::LeftButton);
    QCOMPARE(a.texte()->toPlainText(), long_ + u' ');
    Options relues;
    getPreferencesUser(a.banc.p.prefs, relues);
    QCOMPARE(relues.textesIcones[0], QStringLiteral("Fête de"));

    // Annuler changes nothing.
    a.f.findChild<QAction*>(QStringLiteral("mnuModif"))->trigger();
    icone = fenetreVisible<frmIcone>();
    QVERIFY(icone);
    icone->findChild<QLineEdit*>(QStringLiteral("txtBox_0"))->setText(QStringLiteral("rien"));
    garde = icone;
    // Escape cancels, so neither the options nor the record take "rien".
    QTest::keyClick(icone, Qt::Key_Escape);
    QTRY_VERIFY(!garde);
    QVERIFY(a.f.isEnabled());
    QCOMPARE(a.banc.p.options.textesIcones[0], QStringLiteral("Fête de"));
    QCOMPARE(a.banc.p.prefs.lit(1).texte.trimmed(), QStringLiteral("Fête de"));
}

void TestFrmAjout::iconeNormaleApresTextes_data()
{
    QTest::addColumn<int>("icone");
    QTest::addColumn<bool>("valide");
    QTest::newRow("gauche, Valider") << 0 << true;
    QTest::newRow("droite, Annuler") << 1 << false;
}

void TestFrmAjout::iconeNormaleApresTextes()
{
    QFETCH(int, icone);
    QFETCH(bool, valide);
    Ajout a(kDeux);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    // The expected image, normal or hovered, computed for the icon under test.
    auto image = [&](bool survol) {
        return FenetreEdition::imageIcone(a.f, a.banc.p.chemins.dossierAppli, icone, survol)
            .toImage();
    };
    // The pointer over the icon, then its menu.
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent directly, so the label reacts as if the pointer had entered it without moving the real
    // pointer.
    QCoreApplication::sendEvent(a.icone(icone), &entree);
    QCOMPARE(a.icone(icone)->pixmap().toImage(), image(true));
    a.f.findChild<QAction*>(QStringLiteral("mnuModif"))->trigger();
    QPointer<frmIcone> textes = fenetreVisible<frmIcone>();
    QVERIFY(textes);
    // Either Valider with icon 0 or Annuler with icon 1; in both cases the hovered icon must
    // return to its normal image, and the other icon must be unaffected.
    QTest::mouseClick(textes->findChild<QPushButton*>(valide ? "cmdOK" : "cmdAnnule"),
                      Qt::LeftButton);
    QTRY_VERIFY(!textes);
    QCOMPARE(a.icone(icone)->pixmap().toImage(), image(false));
    QCOMPARE(
        a.icone(1 - icone)->pixmap().toImage(),
        FenetreEdition::imageIcone(a.f, a.banc.p.chemins.dossierAppli, 1 - icone, false).toImage());
}

void TestFrmAjout::retour_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("fin");
    // The calls that every return notes first, followed by those that depend on whether reminders
    // remain.
    const QStringList communs{QStringLiteral("activeFenetrePrincipale(true)"),
                              QStringLiteral("montreEtatNormal"), QStringLiteral("focusCmdMask")};
    // With reminders, the main window refreshes from the clock's day, 2014-03-01; with none, it
    // shows the empty state.
    QTest::newRow("avec rappels") << kDeux
                                  << communs + QStringList{
                                                   QStringLiteral("montreMnuModif(true)"),
                                                   QStringLiteral("regleDateReference(2014-03-01)"),
                                                   QStringLiteral("afficheRappelsDuJour"),
                                                   QStringLiteral("chercheProchainRappel"),
                                                   QStringLiteral("regleCmdRefresh"),
                                                   QStringLiteral("afficheCompteur")};
    QTest::newRow("sans rappel") << QStringList()
                                 << communs + QStringList{QStringLiteral("montreMnuModif(false)"),
                                                          QStringLiteral("etatSansRappel")};
}

void TestFrmAjout::retour()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, fin);
    Ajout a(lignes);
    QVERIFY(QTest::qWaitForWindowActive(&a.f));
    a.saisit(QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("pas gardé"));
    // Escape pressed in the day box closes the form; it only hides, so it can be opened again
    // below.
    QTest::keyClick(a.jour(), Qt::Key_Escape);
    QVERIFY(!a.f.isVisible());
    QCOMPARE(a.banc.hote.appels, fin);
    // The typed "pas gardé" never reaches the file.
    QCOMPARE(a.banc.lignesFichier(), lignes);
    // The next opening starts empty.
    a.f.ouvre();
    QCOMPARE(a.jour()->text(), QString());
    QCOMPARE(a.texte()->toPlainText(), QString());
    QVERIFY(a.etiJour()->isHidden());
    QVERIFY(!a.cmdAjout()->isEnabled());
}

QTEST_MAIN(TestFrmAjout)
#include "tst_frmAjout.moc"
