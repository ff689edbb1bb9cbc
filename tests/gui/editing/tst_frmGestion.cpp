// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AttenteFenetre.h"
#include "Banc.h"
#include "gui/editing/frmEdit.h"
#include "gui/editing/frmGestion.h"
#include "gui/widgets/PaletteApparence.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Six entries in day/month order, the form the file and the list both use; the two reminders with
// the text "Paul" back the same-text row of edition_data.
const QStringList kListe{
    QStringLiteral("03/01 - Galette"),        QStringLiteral("14/02 - Saint-Valentin"),
    QStringLiteral("10/03 - Paul"),           QStringLiteral("20/05 - Paul"),
    QStringLiteral("14/07 - Fête nationale"), QStringLiteral("25/12 - Réveillon")};

// The management window opened from the main window on entry `index`.
struct Gestion
{
    // The defaults open the list on row 2, "10/03 - Paul". The host's call log is cleared only
    // once the window is active, so each test sees only the calls its own actions cause; ouverture
    // builds frmGestion itself to see the opening call.
    explicit Gestion(const QStringList& lignes = kListe, int index = 2)
        : banc(lignes), g(banc.p, banc.etat, banc.hote)
    {
        g.ouvre(index);
        QTest::qWaitForWindowActive(&g, kAttenteGestionnaire);
        banc.hote.appels.clear();
    }

    // Looked up by object name on every call rather than kept, so a test always gets the list the
    // window currently holds.
    QListWidget* liste() { return g.findChild<QListWidget*>(QStringLiteral("lisRappel")); }
    QPushButton* bouton(const char* nom) { return g.findChild<QPushButton*>(nom); }
    QStringList entrees()
    {
        QStringList e;
        for (int i = 0; i < liste()->count(); ++i)
            e.append(liste()->item(i)->text());
        return e;
    }
    // The current row alone can stay set when nothing is selected, so an empty selection is
    // reported as -1; effacePremier relies on this after deleting row 0.
    int choisie() { return liste()->selectedItems().isEmpty() ? -1 : liste()->currentRow(); }
    // Selects entry `ligne` and opens frmEdit on it with a double click.
    frmEdit* edite(int ligne)
    {
        // Mouse events go to the viewport, where the items are painted, at the item's centre in
        // viewport coordinates; only the double click is what opens the editor.
        QListWidget* l = liste();
        l->setCurrentRow(ligne);
        const QRect r = l->visualItemRect(l->item(ligne));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        // Callers check the result with QVERIFY, since no visible editor gives nothing to work
        // with.
        return fenetreVisible<frmEdit>();
    }
    // Every message box raised through the test dialogs is recorded here, so a test can count them
    // and read their title and text.
    QList<DialoguesTest::Boite>& boites() { return banc.pt.dialogues.boites; }

    // Declared before g so it is built first: g's constructor takes its p, etat and hote, and
    // members are built in declaration order.
    Banc banc;
    frmGestion g;
};

} // namespace

class TestFrmGestion : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void edition_data();
    void edition();
    void editionAnnulee();
    void affichagesEdition();
    void editionDateImpossible_data();
    void editionDateImpossible();
    void efface_data();
    void efface();
    void effacePremier();
    void effaceDernierRestant();
    void toutEffacer_data();
    void toutEffacer();
    void retour();
};

void TestFrmGestion::ouverture()
{
    Banc banc(kListe);
    frmGestion g(banc.p, banc.etat, banc.hote);
    g.ouvre(2);
    QVERIFY(QTest::qWaitForWindowActive(&g, kAttenteGestionnaire));
    QCOMPARE(banc.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(false)")});
    QCOMPARE(g.windowTitle(), QStringLiteral("Gestion"));
    auto* l = g.findChild<QListWidget*>(QStringLiteral("lisRappel"));
    QCOMPARE(l->count(), kListe.size());
    QCOMPARE(l->item(5)->text(), kListe[5]);
    QCOMPARE(l->currentRow(), 2);
    QVERIFY(l->item(2)->isSelected());
    // Focus reaches the list only once the window is active, so this waits rather than checks
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), l, kAttenteGestionnaire);
    QVERIFY(g.findChild<QPushButton*>("cmdEdit")->isEnabled());
    QVERIFY(g.findChild<QPushButton*>("cmdEfface")->isEnabled());
    QVERIFY(g.findChild<QPushButton*>("cmdExport")->isVisible());
    QVERIFY(g.findChild<QPushButton*>("cmdImport")->isVisible());
    // The list background comes from the reminder colour in banc.p, resolved against the
    // application palette.
    QCOMPARE(l->palette().color(QPalette::Base),
             couleurReelle(banc.p.couleurs.couleurInfo, QApplication::palette()));
    // Against the right edge, 500 twips above the main window's bottom.
    const QRect ecran = g.screen()->geometry();
    // The frame's right edge is flush with the screen's right edge.
    QTRY_COMPARE_WITH_TIMEOUT(g.frameGeometry().right(), ecran.right(), kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(g.frameGeometry().bottom() + 1, banc.hote.principale.height() - 33,
                              kAttenteGestionnaire);
}

void TestFrmGestion::edition_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<int>("choisie");
    // Row 0 moved to 25 December leaves the other entries in date order and lands at index 4,
    // before "25/12 - Réveillon"; the list selects it there.
    QTest::newRow("du 3 janvier au 25 décembre")
        << 0 << "25"
        << "12" << QString() << QStringList{kListe[1],
                                            kListe[2],
                                            kListe[3],
                                            kListe[4],
                                            QStringLiteral("25/12 - Galette"),
                                            kListe[5]}
        << 4;
    // Only the text changes, so row 5 keeps its place and stays selected.
    QTest::newRow("le texte seul")
        << 5 << QString() << QString() << QStringLiteral("Bûche")
        << QStringList{kListe[0], kListe[1], kListe[2],
                       kListe[3], kListe[4], QStringLiteral("25/12 - Bûche")}
        << 5;
    // Another reminder has the same text: the edited one is selected.
    QTest::newRow("même texte qu'un autre")
        << 3 << "5"
        << "1" << QString()
        << QStringList{kListe[0], QStringLiteral("05/01 - Paul"), kListe[1], kListe[2], kListe[4],
                       kListe[5]}
        << 1;
}

void TestFrmGestion::edition()
{
    QFETCH(int, ligne);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, texte);
    QFETCH(QStringList, fichier);
    QFETCH(int, choisie);
    Gestion g;
    QPointer<frmEdit> e = g.edite(ligne);
    QVERIFY(e);
    // The management window stays disabled for as long as the editor is open.
    QVERIFY(!g.g.isEnabled());
    QVERIFY(g.banc.etat.saisie.editionEnCours);
    // The edited index is held one above the list row.
    QCOMPARE(g.banc.etat.indexEdite, ligne + 1);
    // An empty day leaves both date boxes as they were.
    if (!jour.isEmpty()) {
        boite(e, 0)->clear();
        QTest::keyClicks(boite(e, 0), jour);
        boite(e, 1)->clear();
        QTest::keyClicks(boite(e, 1), mois);
    }
    // A null text leaves the text untouched; an empty but non-null text would still clear it.
    if (!texte.isNull()) {
        auto* t = e->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
        t->clear();
        tape(t, texte);
    }
    QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    // The QPointer turns null once the dialog is deleted, so this waits for the editor to be gone,
    // not just hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!e, kAttenteGestionnaire);
    // The file on disk and the list must agree, both in date order.
    QCOMPARE(g.banc.lignesFichier(), fichier);
    QCOMPARE(g.entrees(), fichier);
    QCOMPARE(g.choisie(), choisie);
    QVERIFY(g.g.isEnabled());
    QVERIFY(!g.banc.etat.saisie.editionEnCours);
    QCOMPARE(g.banc.etat.modeEdition, 2);
    // A confirmed edit makes exactly one host call.
    QCOMPARE(g.banc.hote.appels, QStringList{QStringLiteral("marqueRappelsModifies")});
    QVERIFY(g.boites().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), g.liste(), kAttenteGestionnaire);
}

void TestFrmGestion::editionAnnulee()
{
    Gestion g;
    g.liste()->setCurrentRow(4);
    // Return on the list opens the editor just as a double click does.
    QTest::keyClick(g.liste(), Qt::Key_Return);
    QPointer<frmEdit> e = fenetreVisible<frmEdit>();
    QVERIFY(e);
    QVERIFY(QTest::qWaitForWindowActive(e, kAttenteGestionnaire));
    QCOMPARE(boite(e, 0)->text(), QStringLiteral("14"));
    QCOMPARE(boite(e, 1)->text(), QStringLiteral("07"));
    e->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"))->setPlainText(QStringLiteral("x"));
    // Escape throws away the text typed just before: the file stays as it was and the host is
    // never called.
    QTest::keyClick(e, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!e, kAttenteGestionnaire);
    QCOMPARE(g.banc.lignesFichier(), kListe);
    QVERIFY(g.g.isEnabled());
    QVERIFY(!g.banc.etat.saisie.editionEnCours);
    QCOMPARE(g.choisie(), 4);
    QVERIFY(g.banc.hote.appels.isEmpty());
}

void TestFrmGestion::affichagesEdition()
{
    Gestion g;
    QPointer<frmEdit> e = g.edite(0);
    QVERIFY(QTest::qWaitForWindowActive(e, kAttenteGestionnaire));
    auto* jour = e->findChild<QLabel*>(QStringLiteral("etiJour"));
    auto* nbJrs = e->findChild<QLabel*>(QStringLiteral("etiNbJrs"));
    // Shown as soon as the dialog opens on 3 January.
    QVERIFY(jour->isVisible());
    // The counts match the reference date 2014-03-01 that retour sees passed to the host: 3
    // January 2015 is 306 + 2 = 308 days later and a Saturday; 15 January is 320 days later and a
    // Thursday.
    QCOMPARE(jour->text(), QStringLiteral("samedi"));
    QCOMPARE(nbJrs->text(), QStringLiteral("dans 308 jours"));
    QCOMPARE(e->windowTitle(), QStringLiteral("Modifier un Rappel"));
    // Above the management window, 50 twips from the screen's right edge.
    QTRY_COMPARE_WITH_TIMEOUT(e->frameGeometry().bottom() + 1, g.g.frameGeometry().top(),
                              kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(e->frameGeometry().right() + 1, e->screen()->geometry().width() - 3,
                              kAttenteGestionnaire);
    boite(e, 0)->clear();
    // "35" is not a day: the box ends empty and both day labels are hidden.
    QTest::keyClicks(boite(e, 0), QStringLiteral("35"));
    QCOMPARE(boite(e, 0)->text(), QString());
    QVERIFY(jour->isHidden());
    QVERIFY(nbJrs->isHidden());
    // Typed into the box left empty, "15" is taken as it stands.
    QTest::keyClicks(boite(e, 0), QStringLiteral("15"));
    QVERIFY(jour->isVisible());
    QCOMPARE(jour->text(), QStringLiteral("jeudi"));
    QCOMPARE(nbJrs->text(), QStringLiteral("dans 320 jours"));
    // 31 February: after a change of the day, both boxes are emptied.
    boite(e, 1)->setText(QStringLiteral("02"));
    boite(e, 0)->clear();
    QTest::keyClicks(boite(e, 0), QStringLiteral("31"));
    // Exactly one message names the month and the day.
    QCOMPARE(g.boites().size(), 1);
    QCOMPARE(g.boites()[0].texte, QStringLiteral("En février il n'y a pas 31 jours..."));
    QCOMPARE(boite(e, 0)->text(), QString());
    QCOMPARE(boite(e, 1)->text(), QString());
    QVERIFY(!e->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
    // Closes the editor without saving before the test ends.
    e->reject();
}

void TestFrmGestion::editionDateImpossible_data()
{
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("ligne");
    // "30" keeps the day valid for April; "1" is written as "01" in the file.
    QTest::newRow("31 avril") << "04"
                              << "En avril il n'y a pas 31 jours..."
                              << "30"
                              << "30/04 - Fête nationale";
    QTest::newRow("31 novembre") << "11"
                                 << "En novembre il n'y a pas 31 jours..."
                                 << "1"
                                 << "01/11 - Fête nationale";
}

// Day 31, then a month of 30 days: the boxes keep both to be put right,
// and the reminder cannot be confirmed with them.
void TestFrmGestion::editionDateImpossible()
{
    QFETCH(QString, mois);
    QFETCH(QString, message);
    QFETCH(QString, correction);
    QFETCH(QString, ligne);
    Gestion g;
    // Row 4 is "14/07 - Fête nationale", so the date is what changes and the text stays.
    QPointer<frmEdit> e = g.edite(4);
    QVERIFY(QTest::qWaitForWindowActive(e, kAttenteGestionnaire));
    auto* ok = e->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* texte = e->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
    boite(e, 0)->clear();
    QTest::keyClicks(boite(e, 0), QStringLiteral("31"));
    boite(e, 1)->clear();
    QTest::keyClicks(boite(e, 1), mois);
    QCOMPARE(g.boites().size(), 1);
    QCOMPARE(g.boites()[0].texte, message);
    QCOMPARE(boite(e, 0)->text(), QStringLiteral("31"));
    QCOMPARE(boite(e, 1)->text(), mois);
    QVERIFY(!ok->isEnabled());
    // Return in the text box does not confirm while OK is disabled: the editor stays and the file
    // keeps its six lines.
    QTest::keyClick(texte, Qt::Key_Return);
    QVERIFY(e);
    QCOMPARE(g.banc.lignesFichier(), kListe);
    boite(e, 0)->clear();
    QTest::keyClicks(boite(e, 0), correction);
    QVERIFY(ok->isEnabled());
    // With a valid day, the same Return key confirms and closes the editor.
    QTest::keyClick(texte, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!e, kAttenteGestionnaire);
    // The new line replaces the old one rather than being added next to it.
    QVERIFY(g.banc.lignesFichier().contains(ligne));
    QVERIFY(!g.banc.lignesFichier().contains(kListe[4]));
}

void TestFrmGestion::efface_data()
{
    QTest::addColumn<bool>("confirmer");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<bool>("parTouche");
    // Rows: confirmed with Yes, confirmed but answered No, and no confirmation asked, using the
    // Delete key instead of the button.
    QTest::newRow("confirmé") << true << true << false;
    QTest::newRow("refusé") << true << false << false;
    QTest::newRow("sans confirmation, touche Suppr") << false << false << true;
}

void TestFrmGestion::efface()
{
    QFETCH(bool, confirmer);
    QFETCH(bool, oui);
    QFETCH(bool, parTouche);
    Gestion g;
    g.banc.p.options.confirmerSuppressions = confirmer;
    // The queued answer is only read if a box is shown; the third row shows none.
    g.banc.pt.dialogues.reponses = {oui};
    g.liste()->setCurrentRow(4);
    if (parTouche)
        QTest::keyClick(g.liste(), Qt::Key_Delete);
    else
        QTest::mouseClick(g.bouton("cmdEfface"), Qt::LeftButton);
    if (confirmer) {
        QCOMPARE(g.boites().size(), 1);
        QCOMPARE(g.boites()[0].titre, QStringLiteral("Confirmation"));
        // The message gives the date in words and the text in capitals.
        QCOMPARE(g.boites()[0].texte,
                 QStringLiteral("Effacer ce rappel ?\n\n14 juillet : \n\nFÊTE NATIONALE\n"));
    } else {
        QVERIFY(g.boites().isEmpty());
    }
    // A refused deletion changes nothing, neither the file, the list nor the host.
    if (confirmer && !oui) {
        QCOMPARE(g.banc.lignesFichier(), kListe);
        QCOMPARE(g.entrees(), kListe);
        QVERIFY(g.banc.hote.appels.isEmpty());
        return;
    }
    QStringList reste = kListe;
    reste.removeAt(4);
    QCOMPARE(g.banc.lignesFichier(), reste);
    QCOMPARE(g.entrees(), reste);
    QCOMPARE(g.banc.p.nbRappels(), 5);
    // After deleting row 4 the selection moves to the row above it, index 3.
    QCOMPARE(g.choisie(), 3);
    // The counter is refreshed after the reminders are marked as modified, in that order.
    QCOMPARE(g.banc.hote.appels, (QStringList{QStringLiteral("marqueRappelsModifies"),
                                              QStringLiteral("afficheCompteur")}));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), g.liste(), kAttenteGestionnaire);
    QVERIFY(g.g.isVisible());
}

void TestFrmGestion::effacePremier()
{
    Gestion g;
    g.banc.p.options.confirmerSuppressions = false;
    g.liste()->setCurrentRow(0);
    QTest::mouseClick(g.bouton("cmdEfface"), Qt::LeftButton);
    QCOMPARE(g.entrees(), kListe.mid(1));
    // With no row above row 0, nothing is selected afterwards, and Edit and Delete are disabled.
    QCOMPARE(g.choisie(), -1);
    QVERIFY(!g.bouton("cmdEfface")->isEnabled());
    QVERIFY(!g.bouton("cmdEdit")->isEnabled());
    // Nothing selected: Delete does nothing.
    QTest::keyClick(g.liste(), Qt::Key_Delete);
    QCOMPARE(g.banc.lignesFichier(), kListe.mid(1));
}

void TestFrmGestion::effaceDernierRestant()
{
    // A one-line list opened on its only row.
    Gestion g({QStringLiteral("14/07 - Fête nationale")}, 0);
    g.banc.p.options.confirmerSuppressions = false;
    QTest::keyClick(g.liste(), Qt::Key_Delete);
    QCOMPARE(g.banc.lignesFichier(), QStringList());
    QCOMPARE(g.banc.p.nbRappels(), 0);
    // Deleting the last reminder closes the window and hands back to the main window in its
    // no-reminder state; the counter is not refreshed, unlike in efface.
    QVERIFY(!g.g.isVisible());
    QCOMPARE(g.banc.hote.appels, (QStringList{QStringLiteral("marqueRappelsModifies"),
                                              QStringLiteral("activeFenetrePrincipale(true)"),
                                              QStringLiteral("etatSansRappel")}));
}

void TestFrmGestion::toutEffacer_data()
{
    QTest::addColumn<bool>("repondu");
    // No queued answer, so the box takes its default, No.
    QTest::newRow("Entrée, le Non par défaut") << false;
    QTest::newRow("Oui") << true;
}

void TestFrmGestion::toutEffacer()
{
    QFETCH(bool, repondu);
    Gestion g;
    if (repondu)
        g.banc.pt.dialogues.reponses = {true};
    QTest::mouseClick(g.bouton("cmdEffaceAll"), Qt::LeftButton);
    QCOMPARE(g.boites().size(), 1);
    QCOMPARE(g.boites()[0].titre, QStringLiteral("A T T E N T I O N "));
    QCOMPARE(g.boites()[0].texte, QStringLiteral("Effacer TOUS vos rappels inscrits ?"));
    // Asked as a question whose default is No.
    QVERIFY(g.boites()[0].estQuestion);
    QVERIFY(!g.boites()[0].ouiParDefaut);
    if (!repondu) {
        QCOMPARE(g.banc.lignesFichier(), kListe);
        QCOMPARE(g.entrees(), kListe);
        QVERIFY(g.g.isVisible());
        QVERIFY(g.banc.hote.appels.isEmpty());
        return;
    }
    // Clearing everything removes the file itself rather than leaving it empty, and the host is
    // not told the reminders were modified.
    QVERIFY(!QFile::exists(g.banc.fichier()));
    QCOMPARE(g.banc.p.nbRappels(), 0);
    QVERIFY(!g.g.isVisible());
    QCOMPARE(g.banc.hote.appels, (QStringList{QStringLiteral("activeFenetrePrincipale(true)"),
                                              QStringLiteral("etatSansRappel")}));
}

void TestFrmGestion::retour()
{
    Gestion g;
    // Escape closes the window and clears the list selection.
    QTest::keyClick(g.liste(), Qt::Key_Escape);
    QVERIFY(!g.g.isVisible());
    QVERIFY(g.liste()->selectedItems().isEmpty());
    // The host is called in this order, from re-enabling the main window through to looking for
    // the next reminder.
    QCOMPARE(
        g.banc.hote.appels,
        (QStringList{
            QStringLiteral("activeFenetrePrincipale(true)"), QStringLiteral("montreEtatNormal"),
            QStringLiteral("focusCmdMask"), QStringLiteral("activeCmdRefresh(false)"),
            QStringLiteral("afficheCompteur"), QStringLiteral("regleDateReference(2014-03-01)"),
            QStringLiteral("afficheRappelsDuJour"), QStringLiteral("chercheProchainRappel")}));
}

QTEST_MAIN(TestFrmGestion)
#include "tst_frmGestion.moc"
