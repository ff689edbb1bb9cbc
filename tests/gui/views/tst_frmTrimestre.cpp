// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AttenteFenetre.h"
#include "HoteVuesTest.h"
#include "gui/editing/Banc.h"
#include "gui/views/frmTrimestre.h"
#include "gui/widgets/PaletteApparence.h"
#include "prefs/Preferences.h"
#include "views/EtatVues.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Tests the quarter view frmTrimestre through a Vue, which builds a Banc holding the reminder file
// and today's date, opens the view and waits until a window manager has shown and activated it.
// Each case drives the view as a user would: it clicks day labels, the quarter and year buttons,
// the day list, its context menu or the edit panel. It then checks labels, colours, the file's
// lines or bytes, the message boxes and the calls HoteVuesTest recorded. Grid labels are named by
// column, A to C for the quarter's three months, and by zero-based day row, so texte('C', 4) is 5
// March in the first quarter. kJuillet gives 14 July three reminders, between one on 13 July and
// one on 2 August; lists, menus, moves and deletions are tested on it.
const QStringList kJuillet{
    QStringLiteral("13/07 - Veille"),  QStringLiteral("14/07 - Bal"),
    QStringLiteral("14/07 - Défilé"),  QStringLiteral("14/07 - Feu d'artifice"),
    QStringLiteral("02/08 - Rentrée"),
};

// The quarter view of a started program, today Saturday 1 March 2014 unless
// told otherwise.
struct Vue
{
    // septJours is passed to ouvre and comes back in trimestreFerme on closing; aujourdhui is the
    // today given to Banc, which the grid highlights and the tooltips count from.
    explicit Vue(const QStringList& lignes, bool septJours = false,
                 QDate aujourdhui = QDate(2014, 3, 1))
        : banc(lignes, aujourdhui)
    {
        v.ouvre(septJours);
        QVERIFY(QTest::qWaitForWindowExposed(&v, kAttenteGestionnaire));
        // Under a window manager the keys go to the view once it activates it.
        QVERIFY(QTest::qWaitForWindowActive(&v, kAttenteGestionnaire));
    }

    // Any child found by object name, a QLabel unless T says otherwise; null when no child of that
    // type has the name.
    template <typename T = QLabel> T* w(const QString& nom) { return v.findChild<T*>(nom); }
    // Text label of a cell; for example ('A', 13) gives etiA_13, which is 14 July once quarter 2
    // is shown.
    QLabel* texte(char colonne, int rangee)
    {
        return w(QStringLiteral("eti%1_%2").arg(colonne).arg(rangee));
    }
    // Day label of the same cell, whose text is a weekday letter and the day number, such as "S
    // 1".
    QLabel* jour(char colonne, int rangee)
    {
        return w(QStringLiteral("etiJour%1_%2").arg(colonne).arg(rangee));
    }
    QListWidget* lisTe() { return w<QListWidget>(QStringLiteral("lisTe")); }
    QMenu* menu() { return w<QMenu>(QStringLiteral("mnuContextuel")); }
    QPushButton* bouton(const char* nom) { return w<QPushButton>(QString::fromLatin1(nom)); }
    // The day box is 0 and the month box is 1. txt_2 is a QPlainTextEdit, so this QLineEdit lookup
    // would not find it; use txt2() instead.
    QLineEdit* boite(int i) { return w<QLineEdit>(QStringLiteral("txt_%1").arg(i)); }
    QPlainTextEdit* txt2() { return w<QPlainTextEdit>(QStringLiteral("txt_2")); }
    // q is zero-based: 1 shows April to June and 2 shows July to September.
    void trimestre(int q) { bouton(qPrintable(QStringLiteral("cmdTrim_%1").arg(q)))->click(); }

    // The entries of the menu a right click shows, "-" for a separator.
    QStringList entreesMenu()
    {
        QStringList e;
        for (QAction* a : menu()->actions()) {
            // Hidden actions are skipped, so the list holds only what the menu offers for the
            // clicked cell.
            if (a->isVisible())
                e.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return e;
    }
    // Finds the action by object name inside the menu, closes the menu, then triggers the action,
    // as after a real choice.
    void choisit(const char* action)
    {
        QAction* a = menu()->findChild<QAction*>(QString::fromLatin1(action));
        menu()->hide();
        a->trigger();
    }
    // Selects the row, then emits the context-menu signal directly at the row's centre in viewport
    // coordinates instead of pressing the mouse.
    void clicDroitListe(int entree)
    {
        QListWidget* l = lisTe();
        l->setCurrentRow(entree);
        Q_EMIT l->customContextMenuRequested(l->visualItemRect(l->item(entree)).center());
    }
    void coche(int entree) { lisTe()->item(entree)->setCheckState(Qt::Checked); }
    // The list of 14 July (kJuillet), `entrees` checked, its menu shown.
    void menuDu14Juillet(const QList<int>& entrees)
    {
        trimestre(2);
        QTest::mouseClick(texte('A', 13), Qt::LeftButton);
        for (int i : entrees)
            coche(i);
        clicDroitListe(0);
    }
    // Clears the box first, so the typed text replaces its content instead of joining it.
    void tapeBoite(int i, const QString& t)
    {
        boite(i)->clear();
        tape(boite(i), t);
    }
    // Raw bytes of the reminder file, empty when it cannot be opened; comparing them before and
    // after shows the file was left as it was.
    QByteArray octets()
    {
        QFile f(banc.fichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<DialoguesTest::Boite>& boites() { return banc.pt.dialogues.boites; }

    Banc banc;
    EtatVues etat;
    HoteVuesTest hote;
    // Declared last, so it is built after banc, etat and hote, which its constructor receives.
    frmTrimestre v{banc.p, etat, hote};
};

// Name a screen reader would speak for o, or empty when Qt has no accessible interface for it.
QString nomAccessible(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// Background and text colours as read from the widget's palette.
QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}
QColor encre(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class TestFrmTrimestre : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void fevrier_data();
    void fevrier();
    void derniereAnnee();
    void textes();
    void infobulles_data();
    void infobulles();
    void listeDuJour();
    void menus_data();
    void menus();
    void ajoutParDoubleClic();
    void deplaceCochees();
    void deplacementIgnoreLesClics();
    void effaceUnDeDeuxIdentiques();
    void effaceCochees();
    void annulations_data();
    void annulations();
    void dateImpossibleJamaisConfirmee_data();
    void dateImpossibleJamaisConfirmee();
    void dateImpossibleDejaEnregistree();
    void tabulationPanneauOuvert();
    void place();
    void accessibilite();
    void fermeture_data();
    void fermeture();
    void maximisee();
    void disposition();
};

void TestFrmTrimestre::ouverture()
{
    Vue t({QStringLiteral("05/03 - Dîner")});
    QCOMPARE(t.v.windowTitle(), QStringLiteral(" Affichage par trimestre "));
    // Opening makes exactly one host call, passing false to activeFenetrePrincipale.
    QCOMPARE(t.hote.appels, QStringList{QStringLiteral("activeFenetrePrincipale(false)")});
    QVERIFY(t.banc.p.trimestreOuvert);
    QCOMPARE(t.w(QStringLiteral("etiAn"))->text(), QStringLiteral(" 2014 "));
    QCOMPARE(t.w<QGroupBox>(QStringLiteral("fraTrim"))->title(), QStringLiteral("Trimestre 2014"));
    QCOMPARE(t.w(QStringLiteral("etiMois_2"))->text(), QStringLiteral("MARS"));
    QCOMPARE(t.w(QStringLiteral("etiTexteLong"))->text(),
             QStringLiteral("Cliquez sur les libellés trop longs"));
    // etiNB shows the number of reminders in the file, here its single line.
    QCOMPARE(t.w(QStringLiteral("etiNB"))->text(), QStringLiteral("1"));
    // The shown quarter's button gives way to its label.
    QVERIFY(!t.bouton("cmdTrim_0")->isVisible());
    QVERIFY(t.w(QStringLiteral("etiTrim_0"))->isVisible());
    QVERIFY(t.bouton("cmdTrim_1")->isVisible());
    // Today, Saturday 1 March: column C, first row, grey and bold.
    QCOMPARE(t.jour('C', 0)->text(), QStringLiteral("S 1"));
    QCOMPARE(fond(t.texte('C', 0)), QColor(192, 192, 192));
    QVERIFY(t.jour('C', 0)->font().bold());
    QVERIFY(!t.jour('C', 1)->font().bold());
    // Sunday 2 March in the skin's inactive colour.
    QCOMPARE(fond(t.jour('C', 1)),
             couleurReelle(t.banc.p.couleurs.couleurFondInactif, QApplication::palette()));
    QCOMPARE(t.texte('C', 4)->text(), QStringLiteral("Dîner"));
    // Another year: the same quarter, read afresh.
    t.bouton("cmdNext")->click();
    // The year buttons reload the same quarter, and a day-and-month line shows again on 5 March
    // 2015.
    QCOMPARE(t.w(QStringLiteral("etiAn"))->text(), QStringLiteral(" 2015 "));
    QCOMPARE(t.texte('C', 4)->text(), QStringLiteral("Dîner"));
}

void TestFrmTrimestre::fevrier_data()
{
    // pas is the number of year steps from 2014, forward when positive; visible tells whether 29
    // February has a row that year.
    QTest::addColumn<int>("pas");
    QTest::addColumn<bool>("visible");
    QTest::newRow("2014") << 0 << false;
    QTest::newRow("2016") << 2 << true;
    QTest::newRow("2013") << -1 << false;
}

void TestFrmTrimestre::fevrier()
{
    QFETCH(int, pas);
    QFETCH(bool, visible);
    Vue t({QStringLiteral("29/02 - Léon")});
    // Clicks cmdNext or cmdPrev |pas| times; for example, pas = 2 reaches 2016, a leap year.
    for (int i = 0; i < std::abs(pas); ++i)
        t.bouton(pas > 0 ? "cmdNext" : "cmdPrev")->click();
    // Row 28 of column B is 29 February. Rows 29 and 30 of February never show, while row 30 of
    // March always does.
    QCOMPARE(t.jour('B', 28)->isVisible(), visible);
    QCOMPARE(t.texte('B', 28)->isVisible(), visible);
    QVERIFY(!t.texte('B', 29)->isVisible());
    QVERIFY(!t.texte('B', 30)->isVisible());
    QVERIFY(t.texte('C', 30)->isVisible());
}

void TestFrmTrimestre::derniereAnnee()
{
    // At year 9999 the next-year button leaves the year and the grid unchanged; the view is built
    // directly, without Vue's waits.
    Banc banc({QStringLiteral("05/03 - Dîner")}, QDate(9999, 3, 1));
    EtatVues etat;
    HoteVuesTest hote;
    frmTrimestre v(banc.p, etat, hote);
    v.ouvre(false);
    auto* suivante = v.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    suivante->click();
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("etiAn"))->text(), QStringLiteral(" 9999 "));
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("etiC_4"))->text(), QStringLiteral("Dîner"));
    QVERIFY(v.findChild<QLabel*>(QStringLiteral("etiC_30"))->isVisible());
}

void TestFrmTrimestre::textes()
{
    Vue t(kJuillet + QStringList{QStringLiteral("05/03 - Paul & Marie")});
    QCOMPARE(t.texte('C', 4)->text(), QStringLiteral("Paul & Marie"));
    // Plain text, so the ampersand shows as typed instead of being read as rich text.
    QCOMPARE(t.texte('C', 4)->textFormat(), Qt::PlainText);
    t.trimestre(2);
    // Three reminders on one day show a blue summary with their count instead of a text.
    QCOMPARE(t.texte('A', 13)->text(), QStringLiteral("     [ 3 rappels ]"));
    QCOMPARE(encre(t.texte('A', 13)), QColor(0, 0, 255));
    QCOMPARE(t.texte('A', 12)->text(), QStringLiteral("Veille"));
    QCOMPARE(encre(t.texte('A', 12)), QColor(0, 0, 0));
    QCOMPARE(t.texte('B', 1)->text(), QStringLiteral("Rentrée"));
    // A selected single text takes the window colour, a summary stays blue.
    QTest::mouseClick(t.texte('A', 12), Qt::LeftButton);
    QCOMPARE(fond(t.texte('A', 12)), QColor(128, 128, 128));
    QCOMPARE(encre(t.texte('A', 12)),
             couleurReelle(t.banc.p.couleurs.couleurFond, QApplication::palette()));
    QTest::mouseClick(t.texte('A', 13), Qt::LeftButton);
    QCOMPARE(encre(t.texte('A', 13)), QColor(0, 0, 255));
    // Sunday 13 July back in the colour of Sunday 6 July.
    QCOMPARE(fond(t.texte('A', 12)), fond(t.texte('A', 5)));
}

void TestFrmTrimestre::infobulles_data()
{
    // Each label is clicked before its tooltip is compared. 19 February is 10 days before 1 March
    // 2014 (28 − 19 + 1), and today's cell has no tooltip at all.
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("infobulle");
    QTest::newRow("demain, 2 mars") << "etiC_1"
                                    << " Demain ";
    QTest::newRow("il y a 10 jours, 19 février") << "etiB_18"
                                                 << " il y a 10 jours ";
    QTest::newRow("aujourd'hui") << "etiC_0" << QString();
}

void TestFrmTrimestre::infobulles()
{
    QFETCH(QString, etiquette);
    QFETCH(QString, infobulle);
    Vue t({QStringLiteral("05/03 - Dîner")});
    QLabel* l = t.w(etiquette);
    QTest::mouseClick(l, Qt::LeftButton);
    QCOMPARE(l->toolTip(), infobulle);
}

void TestFrmTrimestre::listeDuJour()
{
    Vue t({QStringLiteral("28/03 - Avant"), QStringLiteral("30/03 - Apéro"),
           QStringLiteral("30/03 - Bal"), QStringLiteral("30/03 - Cinéma")});
    // The day list stays hidden until a day with several reminders is clicked.
    QVERIFY(!t.lisTe()->isVisible());
    QTest::mouseClick(t.texte('C', 29), Qt::LeftButton);
    QListWidget* l = t.lisTe();
    QVERIFY(l->isVisible());
    QCOMPARE(l->count(), 3);
    QCOMPARE(l->item(2)->text(), QStringLiteral("Cinéma"));
    QCOMPARE(l->item(0)->checkState(), Qt::Unchecked);
    // 30 + 3 > 30: moved up to the row of 28 March.
    QCOMPARE(l->y(), t.texte('C', 27)->y());
    QCOMPARE(l->x(), t.texte('C', 27)->x());
    // The first entry is selected on opening and its full text goes to etiTexteLong; a click on
    // another entry replaces that text.
    QCOMPARE(l->currentRow(), 0);
    QCOMPARE(t.w(QStringLiteral("etiTexteLong"))->text(), QStringLiteral("Apéro"));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    QCOMPARE(t.w(QStringLiteral("etiTexteLong"))->text(), QStringLiteral("Bal"));
    // A click elsewhere closes it.
    QTest::mouseClick(&t.v, Qt::LeftButton, {}, QPoint(2, t.v.height() - 2));
    QVERIFY(!l->isVisible());
    QVERIFY(t.w(QStringLiteral("etiTexteLong"))->text().isEmpty());
}

void TestFrmTrimestre::menus_data()
{
    // etiquette is the cell to right-press, or "liste" for row 1 of the 14 July list; coches are
    // the rows checked first; entrees are the visible menu lines, empty when no menu should show;
    // texteLong is the expected etiTexteLong text.
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QList<int>>("coches");
    QTest::addColumn<QStringList>("entrees");
    QTest::addColumn<QString>("texteLong");
    const QString ajout = QStringLiteral("Ajouter un rappel");
    const QString modifier = QStringLiteral("Modifier le rappel sélectionné");
    const QString effacer = QStringLiteral("Effacer le rappel sélectionné");
    // An empty day offers only the addition; a day with one reminder adds modify and erase between
    // separators.
    QTest::newRow("case vide") << "etiA_20" << QList<int>() << QStringList{ajout} << QString();
    QTest::newRow("un rappel") << "etiA_12" << QList<int>()
                               << QStringList{ajout, "-", modifier, "-", effacer} << QString();
    // A summary cell opens its list instead of a menu.
    QTest::newRow("résumé: la liste, pas de menu")
        << "etiA_13" << QList<int>() << QStringList() << QString();
    // A lone check is cleared with a hint. Two checks add the batch entries, and etiTexteLong
    // shows Défilé, the right-clicked row.
    QTest::newRow("liste, une coche")
        << "liste" << QList<int>{1} << QStringList{ajout, "-", modifier, "-", effacer}
        << "Inutile de cocher une seule case dans une liste, il suffit de la sélectionner";
    QTest::newRow("liste, deux coches") << "liste" << QList<int>{0, 2}
                                        << QStringList{ajout,
                                                       "-",
                                                       modifier,
                                                       "Modifier la date des 2 rappels cochés",
                                                       "-",
                                                       effacer,
                                                       "Effacer les 2 rappels cochés"}
                                        << "Défilé";
}

void TestFrmTrimestre::menus()
{
    QFETCH(QString, etiquette);
    QFETCH(QList<int>, coches);
    QFETCH(QStringList, entrees);
    QFETCH(QString, texteLong);
    Vue t(kJuillet);
    t.trimestre(2);
    if (etiquette == u"liste") {
        QTest::mouseClick(t.texte('A', 13), Qt::LeftButton);
        for (int i : coches)
            t.coche(i);
        t.clicDroitListe(1);
    } else {
        // Only a press is sent; the menu must already be visible after it.
        QTest::mousePress(t.w(etiquette), Qt::RightButton);
    }
    // With no entries expected, the summary must have opened its three-entry list and no menu.
    if (entrees.isEmpty()) {
        QVERIFY(!t.menu()->isVisible());
        QVERIFY(t.lisTe()->isVisible());
        QCOMPARE(t.lisTe()->count(), 3);
        return;
    }
    QVERIFY(t.menu()->isVisible());
    QCOMPARE(t.entreesMenu(), entrees);
    t.menu()->hide();
    if (!texteLong.isEmpty())
        QCOMPARE(t.w(QStringLiteral("etiTexteLong"))->text(), texteLong);
    // The view itself unchecks the single check, as the hint text suggests.
    if (coches.size() == 1)
        QCOMPARE(t.lisTe()->item(coches[0])->checkState(), Qt::Unchecked);
}

void TestFrmTrimestre::ajoutParDoubleClic()
{
    Vue t(kJuillet);
    // In 2015, quarter 2, A 19 is 20 July, an empty day.
    t.bouton("cmdNext")->click();
    t.trimestre(2);
    QTest::mouseDClick(t.texte('A', 19), Qt::LeftButton);
    QWidget* panneau = t.w<QWidget>(QStringLiteral("picEdit"));
    QVERIFY(panneau->isVisible());
    // The panel fills day and month from the cell, leaves the text empty and moves focus there.
    QCOMPARE(t.boite(0)->text(), QStringLiteral("20"));
    QCOMPARE(t.boite(1)->text(), QStringLiteral("7"));
    QVERIFY(t.txt2()->toPlainText().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), t.txt2(), kAttenteGestionnaire);
    // Until text is typed, OK stays disabled, the quarter buttons are locked and an edit is in
    // progress.
    QVERIFY(!t.bouton("cmdOK")->isEnabled());
    QVERIFY(!t.bouton("cmdTrim_0")->isEnabled());
    QVERIFY(t.banc.p.edition.saisie.editionEnCours);
    tape(t.txt2(), QStringLiteral("Pique-nique"));
    QVERIFY(t.bouton("cmdOK")->isEnabled());
    // Return in the text stores the line, placed by date after the 14 July lines and before 2
    // August.
    QTest::keyClick(t.txt2(), Qt::Key_Return);
    QCOMPARE(t.banc.lignesFichier(),
             (QStringList{kJuillet[0], kJuillet[1], kJuillet[2], kJuillet[3],
                          QStringLiteral("20/07 - Pique-nique"), kJuillet[4]}));
    QCOMPARE(t.banc.p.nbRappels(), 6);
    QVERIFY(!panneau->isVisible());
    QVERIFY(!t.banc.p.edition.saisie.editionEnCours);
    // Reloaded on the same year and quarter.
    QCOMPARE(t.w(QStringLiteral("etiAn"))->text(), QStringLiteral(" 2015 "));
    QCOMPARE(t.texte('A', 19)->text(), QStringLiteral("Pique-nique"));
    QCOMPARE(t.w(QStringLiteral("etiNB"))->text(), QStringLiteral("6"));
    // The host is also told that the reminders changed.
    QVERIFY(t.hote.appels.contains(QStringLiteral("marqueRappelsModifies")));
}

void TestFrmTrimestre::deplaceCochees()
{
    Vue t(kJuillet);
    // Bal and Défilé are checked; moving them shows their count in a text box that cannot be
    // edited.
    t.menuDu14Juillet({0, 1});
    t.choisit("mnuModifCaseCochees");
    QCOMPARE(t.txt2()->toPlainText(), QStringLiteral("\t[ 2 Rappels ]"));
    QVERIFY(!t.txt2()->isEnabled());
    // 02 and 08 make a valid date, which enables OK.
    t.tapeBoite(0, QStringLiteral("02"));
    t.tapeBoite(1, QStringLiteral("08"));
    QVERIFY(t.bouton("cmdOK")->isEnabled());
    t.bouton("cmdOK")->click();
    // The moved lines take the new date and sit before the existing 2 August line, leaving Feu
    // d'artifice alone on 14 July and three reminders on 2 August.
    QCOMPARE(t.banc.lignesFichier(),
             (QStringList{kJuillet[0], kJuillet[3], QStringLiteral("02/08 - Bal"),
                          QStringLiteral("02/08 - Défilé"), kJuillet[4]}));
    QCOMPARE(t.texte('A', 13)->text(), QStringLiteral("Feu d'artifice"));
    QCOMPARE(t.texte('B', 1)->text(), QStringLiteral("     [ 3 rappels ]"));
}

void TestFrmTrimestre::deplacementIgnoreLesClics()
{
    Vue t(kJuillet);
    t.menuDu14Juillet({0, 2});
    t.choisit("mnuModifCaseCochees");
    // Another year and clicks on the grid while the panel is open change
    // nothing to what is being moved.
    t.bouton("cmdNext")->click();
    QTest::mouseClick(t.texte('A', 12), Qt::LeftButton);
    QTest::mousePress(t.texte('A', 12), Qt::RightButton);
    QVERIFY(!t.menu()->isVisible());
    t.tapeBoite(0, QStringLiteral("15"));
    t.tapeBoite(1, QStringLiteral("07"));
    t.bouton("cmdOK")->click();
    // Bal and Feu d'artifice, the checked rows 0 and 2, are moved to 15 July; Défilé keeps its
    // date.
    QCOMPARE(t.banc.lignesFichier(),
             (QStringList{kJuillet[0], kJuillet[2], QStringLiteral("15/07 - Bal"),
                          QStringLiteral("15/07 - Feu d'artifice"), kJuillet[4]}));
}

void TestFrmTrimestre::effaceUnDeDeuxIdentiques()
{
    // Two identical lines: erasing row 1 must remove only one of them.
    const QStringList lignes{QStringLiteral("14/07 - Bal"), QStringLiteral("14/07 - Bal"),
                             QStringLiteral("15/07 - Lendemain")};
    Vue t(lignes);
    t.trimestre(2);
    QTest::mouseClick(t.texte('A', 13), Qt::LeftButton);
    t.clicDroitListe(1);
    // Queues a yes for the confirmation box before the action asks.
    t.banc.pt.dialogues.reponses = {true};
    t.choisit("mnuEffaceUnRappel");
    QCOMPARE(t.boites().size(), 1);
    // The confirmation gives the day and the reminder in capitals.
    QCOMPARE(t.boites()[0].texte, QStringLiteral("Effacer ce rappel ?\n\n14 juillet : \n\nBAL\n"));
    QCOMPARE(t.boites()[0].titre, QStringLiteral("Confirmation"));
    QCOMPARE(t.banc.lignesFichier(), (QStringList{lignes[0], lignes[2]}));
    // The remaining Bal now shows as a single text, not a summary.
    QCOMPARE(t.texte('A', 13)->text(), QStringLiteral("Bal"));
}

void TestFrmTrimestre::effaceCochees()
{
    Vue t(kJuillet);
    t.menuDu14Juillet({0, 2});
    t.banc.pt.dialogues.reponses = {true};
    t.choisit("mnuEffaceCaseCochees");
    QCOMPARE(t.boites().size(), 1);
    // The confirmation lists only the checked reminders, numbered from 1 under the day.
    QCOMPARE(t.boites()[0].texte,
             QStringLiteral("Effacer les 2 rappels cochés ?\n\n\t14 juillet\n\t--------------\n"
                            "1 - Bal\n2 - Feu d'artifice\n"));
    QCOMPARE(t.banc.lignesFichier(), (QStringList{kJuillet[0], kJuillet[2], kJuillet[4]}));
}

void TestFrmTrimestre::annulations_data()
{
    // Two ways to refuse an erasure and two ways to leave the edit panel; none may change the
    // file.
    QTest::addColumn<QString>("geste");
    QTest::newRow("effacer un: non") << "effaceUn";
    QTest::newRow("effacer les cochés: non") << "effaceCochees";
    QTest::newRow("panneau: Annuler") << "annule";
    QTest::newRow("panneau: Échap") << "echap";
}

void TestFrmTrimestre::annulations()
{
    QFETCH(QString, geste);
    Vue t(kJuillet);
    const QByteArray avant = t.octets();
    // Every confirmation is answered no.
    t.banc.pt.dialogues.reponses = {false};
    if (geste.startsWith(u"efface")) {
        t.menuDu14Juillet({0, 1});
        t.choisit(geste == u"effaceUn" ? "mnuEffaceUnRappel" : "mnuEffaceCaseCochees");
        QCOMPARE(t.boites().size(), 1);
    } else {
        t.trimestre(2);
        // Opening an existing reminder, unlike adding one, puts focus on the day box.
        QTest::mouseDClick(t.texte('A', 12), Qt::LeftButton);
        QCOMPARE(t.txt2()->toPlainText(), QStringLiteral("Veille"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), t.boite(0), kAttenteGestionnaire);
        // The text is changed directly, then dropped by the cancel gesture.
        t.txt2()->setPlainText(QStringLiteral("Autre chose"));
        if (geste == u"annule")
            t.bouton("cmdAnnule")->click();
        else
            QTest::keyClick(t.txt2(), Qt::Key_Escape);
        QVERIFY(!t.w<QWidget>(QStringLiteral("picEdit"))->isVisible());
        QVERIFY(t.bouton("cmdTrim_0")->isEnabled());
        QVERIFY(!t.banc.p.edition.saisie.editionEnCours);
        QVERIFY(t.v.isVisible());
    }
    // Same bytes as before the gesture.
    QCOMPARE(t.octets(), avant);
}

void TestFrmTrimestre::dateImpossibleJamaisConfirmee_data()
{
    // jour and mois form a date that does not exist; message is the expected box; correction is a
    // day that makes the date valid; ligne is the single file line expected once it is stored.
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("31 avril") << "31"
                              << "4"
                              << "En avril il n'y a pas 31 jours..."
                              << "30"
                              << "30/04 - Fête";
    QTest::newRow("30 février") << "30"
                                << "2"
                                << "Le mois de février n'a pas 30 jours..."
                                << "28"
                                << "28/02 - Fête";
}

// On 10 July 2014 the reminder of 15 July is given a date that does not
// exist: the boxes keep it to be put right, but neither OK nor Enter stores it.
void TestFrmTrimestre::dateImpossibleJamaisConfirmee()
{
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, message);
    QFETCH(QString, correction);
    QFETCH(QString, ligne);
    // Today is 10 July, so quarter 2 is shown without a quarter click, and A 14 is 15 July.
    Vue t({QStringLiteral("15/07 - Fête")}, false, QDate(2014, 7, 10));
    const QByteArray avant = t.octets();
    QTest::mouseDClick(t.texte('A', 14), Qt::LeftButton);
    QWidget* panneau = t.w<QWidget>(QStringLiteral("picEdit"));
    QVERIFY(panneau->isVisible());
    t.tapeBoite(0, jour);
    t.tapeBoite(1, mois);
    // One warning once both boxes hold the impossible date, and the boxes keep what was typed.
    QCOMPARE(t.boites().size(), 1);
    QCOMPARE(t.boites()[0].texte, message);
    QCOMPARE(t.boites()[0].titre, QStringLiteral("Petite impossibilité"));
    QCOMPARE(t.boite(0)->text(), jour);
    QCOMPARE(t.boite(1)->text(), mois);
    QVERIFY(!t.bouton("cmdOK")->isEnabled());
    // Return in either field leaves the panel open and the file untouched.
    QTest::keyClick(t.boite(0), Qt::Key_Return);
    QTest::keyClick(t.txt2(), Qt::Key_Return);
    QVERIFY(panneau->isVisible());
    QCOMPARE(t.octets(), avant);
    // Put right, it is stored.
    t.tapeBoite(0, correction);
    QVERIFY(t.bouton("cmdOK")->isEnabled());
    QTest::keyClick(t.txt2(), Qt::Key_Return);
    QVERIFY(!panneau->isVisible());
    QCOMPARE(t.banc.lignesFichier(), QStringList{ligne});
}

// 31 April, written so by an earlier version: the start leaves the file as
// it is, and the view keeps it in the hidden row of 31 April, not on 1 May.
void TestFrmTrimestre::dateImpossibleDejaEnregistree()
{
    const QStringList lignes{QStringLiteral("31/04 - Fin avril"), QStringLiteral("01/05 - Muguet")};
    Vue t(lignes);
    QCOMPARE(t.banc.lignesFichier(), lignes);
    // Quarter 1 is April to June: A 30 is 31 April and B 0 is 1 May.
    t.trimestre(1);
    QVERIFY(!t.texte('A', 30)->isVisible());
    QCOMPARE(t.texte('B', 0)->text(), QStringLiteral("Muguet"));
    // 1 May has a single reminder, so the click opens no list.
    QTest::mouseClick(t.texte('B', 0), Qt::LeftButton);
    QVERIFY(!t.lisTe()->isVisible());
    // The hidden line still counts, giving 2 reminders.
    QCOMPARE(t.w(QStringLiteral("etiNB"))->text(), QStringLiteral("2"));
}

// While the panel is open, Tab goes round it and the controls still in
// sight, never to a day the panel covers.
void TestFrmTrimestre::tabulationPanneauOuvert()
{
    Vue t(kJuillet);
    t.trimestre(2);
    QTest::mouseDClick(t.texte('A', 12), Qt::LeftButton);
    QWidget* panneau = t.w<QWidget>(QStringLiteral("picEdit"));
    QVERIFY(panneau->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), t.boite(0), kAttenteGestionnaire);
    QStringList sous;
    QWidget* focus = t.boite(0);
    // At most 300 steps, stopping as soon as focus comes back to the day box.
    for (int pas = 0; pas < 300; ++pas) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == t.boite(0))
            break;
        // Rectangle of the focused widget in view coordinates; its name is recorded when it lies
        // under the panel without belonging to it.
        const QRect place(focus->mapTo(&t.v, QPoint(0, 0)), focus->size());
        if (!panneau->isAncestorOf(focus) && panneau->geometry().contains(place))
            sous << focus->objectName();
    }
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), t.boite(0), kAttenteGestionnaire);
    QVERIFY2(sous.isEmpty(), qPrintable(sous.join(u' ')));
    // Closed, the grid is reached again.
    t.bouton("cmdAnnule")->click();
    // Once the panel is cancelled, grid labels accept Tab focus again.
    QVERIFY(t.texte('A', 12)->focusPolicy() & Qt::TabFocus);
}

// Its frame against the top and right of the screen, caption and buttons
// within reach, also once a window manager has framed it.
void TestFrmTrimestre::place()
{
    Vue t({QStringLiteral("05/03 - Dîner")});
    const QRect zone = t.v.screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(t.v.frameGeometry().top(), zone.top(), kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(t.v.frameGeometry().right(), zone.right(), kAttenteGestionnaire);
    // The client area's top is checked too, since the frame's top can sit above it.
    QTRY_VERIFY_WITH_TIMEOUT(t.v.geometry().top() >= zone.top(), kAttenteGestionnaire);
}

void TestFrmTrimestre::accessibilite()
{
    Vue t(kJuillet);
    t.trimestre(2);
    // A name joins the full date and the cell text, summary included; an empty cell is named by
    // its date alone, on text and day labels alike.
    QCOMPARE(nomAccessible(t.texte('A', 13)),
             QStringLiteral("lundi 14 juillet 2014 : [ 3 rappels ]"));
    QCOMPARE(nomAccessible(t.texte('A', 12)), QStringLiteral("dimanche 13 juillet 2014 : Veille"));
    QCOMPARE(nomAccessible(t.texte('A', 20)), QStringLiteral("lundi 21 juillet 2014"));
    QCOMPARE(nomAccessible(t.jour('A', 20)), QStringLiteral("lundi 21 juillet 2014"));
    // Every cell of the grid, day and text.
    const QRegularExpression cellule(QStringLiteral("^eti(Jour)?[ABC]_\\d+$"));
    // Hidden cells, such as rows past a month's end, are skipped.
    for (QLabel* l : t.v.findChildren<QLabel*>(cellule)) {
        if (l->isVisible())
            QVERIFY2(!nomAccessible(l).trimmed().isEmpty(), qPrintable(l->objectName()));
    }
    // An icon's name is its tooltip without the blanks.
    for (const char* nom : {"etiClose", "cmdPrev", "cmdNext"}) {
        QWidget* w = t.w<QWidget>(QString::fromLatin1(nom));
        QVERIFY(w->toolTip().startsWith(u' '));
        QCOMPARE(nomAccessible(w), w->toolTip().trimmed());
    }
    QCOMPARE(nomAccessible(t.bouton("cmdPrev")), QStringLiteral("Année précédente"));
    QCOMPARE(nomAccessible(t.bouton("cmdTrim_1")), QStringLiteral("Trimestre 2"));
    // kJuillet holds five reminders.
    QCOMPARE(nomAccessible(t.w(QStringLiteral("etiNB"))), QStringLiteral("Nombre de rappels : 5"));
    // Once the summary is clicked, the list entries are read through the accessibility tree.
    QTest::mouseClick(t.texte('A', 13), Qt::LeftButton);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(t.lisTe());
    QStringList lus;
    for (int i = 0; i < liste->childCount(); ++i)
        lus.append(liste->child(i)->text(QAccessible::Name));
    QVERIFY2(lus.contains(QStringLiteral("Feu d'artifice")), qPrintable(lus.join(u'|')));
}

void TestFrmTrimestre::fermeture_data()
{
    // septJours is the flag given to ouvre; each gesture must hand it back unchanged in
    // trimestreFerme.
    QTest::addColumn<QString>("geste");
    QTest::addColumn<bool>("septJours");
    QTest::newRow("X, liste ouverte avant") << "etiClose" << true;
    QTest::newRow("X, liste fermée avant") << "etiClose" << false;
    QTest::newRow("Échap") << "echap" << true;
    QTest::newRow("case de fermeture") << "close" << false;
}

void TestFrmTrimestre::fermeture()
{
    QFETCH(QString, geste);
    QFETCH(bool, septJours);
    Vue t({QStringLiteral("05/03 - Dîner")}, septJours);
    // Clears the activeFenetrePrincipale(false) sent on opening, so only the closing call is
    // compared.
    t.hote.appels.clear();
    if (geste == u"etiClose")
        QTest::mouseClick(t.w(QStringLiteral("etiClose")), Qt::LeftButton);
    else if (geste == u"echap")
        QTest::keyClick(&t.v, Qt::Key_Escape);
    else
        t.v.close();
    QVERIFY(!t.v.isVisible());
    QVERIFY(!t.banc.p.trimestreOuvert);
    QCOMPARE(t.hote.appels,
             QStringList{QStringLiteral("trimestreFerme(%1)").arg(septJours ? "true" : "false")});
}

void TestFrmTrimestre::maximisee()
{
    Banc banc({QStringLiteral("05/03 - Dîner")});
    EtatVues etat;
    HoteVuesTest hote;
    {
        frmTrimestre v(banc.p, etat, hote);
        v.ouvre(false);
        QVERIFY(QTest::qWaitForWindowExposed(&v, kAttenteGestionnaire));
        QVERIFY(!v.isMaximized());
        v.showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(v.isMaximized(), kAttenteGestionnaire);
        // Maximizing stores 1 under kMaximisee; QTRY_ waits because the state change comes from
        // the window system.
        QTRY_COMPARE_WITH_TIMEOUT(banc.p.prefs.lit(Option::kMaximisee).valeur, 1,
                                  kAttenteGestionnaire);
        v.close();
    }
    frmTrimestre v(banc.p, etat, hote);
    v.ouvre(false);
    // A fresh view opens maximized from that preference, and restoring it stores 0.
    QTRY_VERIFY_WITH_TIMEOUT(v.isMaximized(), kAttenteGestionnaire);
    v.showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(banc.p.prefs.lit(Option::kMaximisee).valeur, 0, kAttenteGestionnaire);
}

void TestFrmTrimestre::disposition()
{
    Vue t({QStringLiteral("05/03 - Dîner")});
    // Pixels per twip: at 96 dpi this is 1/15, so 15360 × 11520 twips resize the view to 1024 ×
    // 768.
    const double pixel = t.v.logicalDpiX() / 96.0 / 15.0;
    t.v.resize(int(std::lround(15360 * pixel)), int(std::lround(11520 * pixel)));
    QTRY_COMPARE_WITH_TIMEOUT(t.v.width(), int(std::lround(15360 * pixel)), kAttenteGestionnaire);
    // Converts design twips to the pixels expected at this dpi, rounded the same way as the
    // resize.
    auto px = [pixel](int twips) { return int(std::lround(twips * pixel)); };
    // round(W / 2.94) = 5224, round(W / 2.56) = 6000, round(W / 3.98) = 3859.
    QCOMPARE(t.jour('B', 0)->x(), px(5224));
    QCOMPARE(t.texte('B', 0)->x(), px(6000));
    QCOMPARE(t.texte('B', 0)->width(), px(3859));
    // Rows keep their design places.
    QCOMPARE(t.texte('B', 10)->y(), px(360 + 240 * 10));
    // The frame at H / 1.15, the count beside it.
    QCOMPARE(t.w<QWidget>(QStringLiteral("fraTrim"))->y(), px(10017));
    QCOMPARE(t.w<QWidget>(QStringLiteral("fraTrim"))->x(), px(9216));
}

QTEST_MAIN(TestFrmTrimestre)
#include "tst_frmTrimestre.moc"
