// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/BancProgramme.h"
#include "gui/help/Aide.h"
#include "gui/help/frmAide.h"
#include "gui/main/EssaiFenetre.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {
// A real click in the middle of the link whose text is `texte`.
void clicLien(QTextBrowser* b, const QString& texte)
{
    // A null cursor means the text was not found in the page.
    const QTextCursor trouve = b->document()->find(texte);
    QVERIFY(!trouve.isNull());
    QTextCursor milieu(b->document());
    // The midpoint of the match puts the click inside the link's text rather than on one of its
    // edges.
    milieu.setPosition((trouve.selectionStart() + trouve.selectionEnd()) / 2);
    b->setTextCursor(milieu);
    // Scrolls first, so the click point is inside the viewport.
    b->ensureCursorVisible();
    // cursorRect is in viewport coordinates, which is where the click must go.
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->cursorRect(milieu).center());
}

// %1 takes a page name; used both for a missing help page and for a link to a page that is not
// there.
const QString kPerdue = QStringLiteral("Le fichier %1 n'a pas pu être ouvert. Il a probablement "
                                       "été renommé, déplacé ou effacé.");
} // namespace

class TestAide : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, deleting help windows one by one until none
    // is left, so the next row starts with none open.
    void cleanup()
    {
        while (frmAide* a = aideOuverte())
            delete a;
    }

    void pageAbsente_data();
    void pageAbsente();
    void liens_data();
    void liens();
    void feuilleDeStyle_data();
    void feuilleDeStyle();
    void retour_data();
    void retour();
};

// French asks for aide.html and English for help.html.
void TestAide::pageAbsente_data()
{
    QTest::addColumn<bool>("francais");
    QTest::addColumn<QString>("nom");
    QTest::newRow("français") << true << "aide.html";
    QTest::newRow("anglais") << false << "help.html";
}

// No page in the application folder: the warning naming it, no window.
void TestAide::pageAbsente()
{
    QFETCH(bool, francais);
    QFETCH(QString, nom);
    BancProgramme b;
    QTemporaryDir vide;
    // An empty temporary folder as the application folder, so neither page can be found.
    b.p.chemins.dossierAppli = vide.path() + u'/';
    b.p.langue.estFrancais = francais;
    ouvreAide(b.p);
    QVERIFY(!aideOuverte());
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QCOMPARE(b.pt.dialogues.boites.first().texte, kPerdue.arg(nom));
    QCOMPARE(b.pt.dialogues.boites.first().icone, Dialogues::Icone::Avertissement);
    // Nothing is handed to the desktop.
    QVERIFY(b.pt.shell.documentsOuverts.isEmpty());
}

void TestAide::liens_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QUrl>("adresse");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("message");

    const QString essai = QStringLiteral("Page d'essai");
    // Rows: a web site and a mail address, which go to the desktop; a page beside the help, which
    // opens in the window; a missing page, which warns and leaves the title as it was.
    QTest::newRow("site") << "Le site" << QUrl("https://example.org/nuvaldo/") << essai
                          << QString();
    QTest::newRow("courriel") << "Écrire" << QUrl("mailto:auteur@example.org") << essai
                              << QString();
    QTest::newRow("page voisine") << "Une autre page" << QUrl() << "Seconde page" << QString();
    QTest::newRow("page perdue") << "Une page perdue" << QUrl() << essai
                                 << kPerdue.arg(QStringLiteral("ABSENTE.html"));
}

// Pages of the help stay in the window; anything else goes to the desktop.
void TestAide::liens()
{
    QFETCH(QString, lien);
    QFETCH(QUrl, adresse);
    QFETCH(QString, titre);
    QFETCH(QString, message);
    BancProgramme b;
    b.p.chemins.dossierAppli = QStringLiteral(NUVALDO_FIXTURES_DIR "/shell/aide/");
    ouvreAide(b.p);
    frmAide* a = aideOuverte();
    QVERIFY(a);
    QVERIFY(QTest::qWaitForWindowExposed(a));
    QCOMPARE(a->windowTitle(), QStringLiteral("Page d'essai"));
    auto* navigateur = a->findChild<QTextBrowser*>(QStringLiteral("txtAide"));
    clicLien(navigateur, lien);
    // Only an address that is not empty is expected in the list of opened addresses.
    QCOMPARE(b.pt.shell.adressesOuvertes, adresse.isEmpty() ? QList<QUrl>() : QList<QUrl>{adresse});
    QCOMPARE(a->windowTitle(), titre);
    // The browser's accessible name follows the page title.
    QCOMPARE(navigateur->accessibleName(), titre);
    QCOMPARE(b.pt.dialogues.boites.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(b.pt.dialogues.boites.first().texte, message);
    QVERIFY(b.pt.shell.documentsOuverts.isEmpty());
}

void TestAide::feuilleDeStyle_data()
{
    QTest::addColumn<bool>("francais");
    QTest::newRow("aide.html") << true;
    QTest::newRow("help.html") << false;
}

// The shipped pages take their look from aide.css: the title's teal.
void TestAide::feuilleDeStyle()
{
    QFETCH(bool, francais);
    BancProgramme b;
    b.p.langue.estFrancais = francais;
    ouvreAide(b.p);
    frmAide* a = aideOuverte();
    QVERIFY(a);
    const QTextDocument* page = a->findChild<QTextBrowser*>(QStringLiteral("txtAide"))->document();
    const QTextBlock titre = page->begin();
    QCOMPARE(titre.text(), QStringLiteral("Nuvaldo"));
    // Checks the colour of the first text fragment of the first block, the title.
    QCOMPARE(titre.begin().fragment().charFormat().foreground().color(), QColor(0x00, 0x66, 0x66));
}

void TestAide::retour_data()
{
    QTest::addColumn<bool>("parEchap");
    QTest::newRow("Échap") << true;
    QTest::newRow("bouton") << false;
}

// Escape and the return button close the window, which is modal over the rest.
void TestAide::retour()
{
    QFETCH(bool, parEchap);
    BancProgramme b;
    ouvreAide(b.p);
    frmAide* a = aideOuverte();
    QVERIFY(a);
    QVERIFY(QTest::qWaitForWindowExposed(a));
    // The help window is the active modal window while it is open.
    QCOMPARE(QApplication::activeModalWidget(), a);
    auto* cmdRetour = a->findChild<QPushButton*>(QStringLiteral("cmdRetour"));
    QCOMPARE(cmdRetour->text(), QStringLiteral("&Retour"));
    if (parEchap)
        QTest::keyClick(a, Qt::Key_Escape);
    else
        QTest::mouseClick(cmdRetour, Qt::LeftButton);
    // Waits, since the window may go away only after pending events are handled.
    QTRY_VERIFY(!aideOuverte());
}

QTEST_MAIN(TestAide)
#include "tst_aide.moc"
