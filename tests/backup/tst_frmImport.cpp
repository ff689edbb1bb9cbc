/*
 * Drives the import window on its own, on a started program, with HoteTest standing in for the
 * window that opened it and recording each request made of it. Essai fills the data folder and a
 * second temporary folder before the window is built, then offers three places, the last of which
 * does not exist. Opening records "attend". A confirmed import records "revient" then "importee",
 * and the window deletes itself. Leaving by button, Escape or close records "revient" alone, and
 * F1 records "aide". The reminder file is compared with kAvant to show that nothing was imported.
 */
#include "BancSauvegarde.h"
#include "CliqueFichier.h"
#include "backup/HoteImport.h"
#include "backup/frmImport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

namespace {

// A window that records what the import window asks of it.
class HoteTest : public HoteImport
{
public:
    // Records true, while the import window is open, as "attend", and false, when it gives control
    // back, as "revient".
    void attendImport(bool enAttente) override
    {
        appels.append(enAttente ? QStringLiteral("attend") : QStringLiteral("revient"));
    }
    void ouvreAide() override { appels.append(QStringLiteral("aide")); }
    // The copies list the window hands over is kept so a test can count it.
    void sauvegardeImportee(const QStringList& c) override
    {
        appels.append(QStringLiteral("importee"));
        copies = c;
    }

    QStringList appels;
    QStringList copies;
};

// The reminder file's content at start. Byte equality with it after a test means no import
// replaced the file.
const QStringList kAvant{QStringLiteral("03/03 - Avant l'import")};

// The import window opened on a program whose data folder holds an
// automatic backup beside files the import does not offer.
struct Essai
{
    // Files are written before the window exists, so its first listing of each folder sees them.
    // Notes.txt and Liste_Rappels.txt.old lie beside the backup, yet ouverture finds
    // Sauvegarde.txt listed alone.
    Essai() : b(kAvant)
    {
        ecriture(b.donnees() + QStringLiteral("Sauvegarde.txt"),
                 fixture(QStringLiteral("sauvegarde_windows1252.txt")));
        ecriture(b.donnees() + QStringLiteral("Notes.txt"), "25/12 - Noël\r\n");
        ecriture(b.donnees() + QStringLiteral("Liste_Rappels.txt.old"), "25/12 - Noël\r\n");
        ecriture(ailleurs.path() + QStringLiteral("/SAVE.TXT"),
                 fixture(QStringLiteral("save_linux.txt")));
        // The places offered by Drive1 are the parent of the data folder, the second temporary
        // folder given without a trailing slash, and a path that does not exist, used by
        // lieuIllisible.
        b.pt.dossiers.lieux = {b.dossier.path() + u'/', ailleurs.path(),
                               QStringLiteral("/media/nuvaldo-absent/")};
        f = new frmImport(b.p, hote);
        f->ouvre();
    }
    // The window is built on the program and the host, so it is deleted here, before those members
    // are destroyed. Once the window has deleted itself the pointer is null and the delete does
    // nothing.
    ~Essai() { delete f; }

    QComboBox* Drive1() { return f->findChild<QComboBox*>(QStringLiteral("Drive1")); }
    QListWidget* File1() { return f->findChild<QListWidget*>(QStringLiteral("File1")); }
    QStringList fichiers()
    {
        QStringList noms;
        for (int i = 0; i < File1()->count(); ++i)
            noms.append(File1()->item(i)->text());
        return noms;
    }
    void clique(const QString& nom) { cliqueFichier(File1(), nom); }

    BancSauvegarde b;
    QTemporaryDir ailleurs;
    HoteTest hote;
    // QPointer turns null when the window deletes itself, which the tests wait for.
    QPointer<frmImport> f;
};

} // namespace

class TestFrmImport : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void importe_data();
    void importe();
    void nonLaisseLaFenetreOuverte();
    void autreLieu();
    void lieuIllisible();
    void retour_data();
    void retour();
    void aide();
    void nomsAccessibles();
};

void TestFrmImport::ouverture()
{
    Essai e;
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.f->windowTitle(), QStringLiteral("Importer une sauvegarde"));
    QCOMPARE(e.f->findChild<QLabel*>(QStringLiteral("etiTxt"))->text(),
             QStringLiteral("Indiquez l'emplacement du fichier à importer : "));
    QCOMPARE(e.f->findChild<QLabel*>(QStringLiteral("eti_2"))->text(),
             QStringLiteral("3 - Fichiers TeXTe"));
    QCOMPARE(e.hote.appels, QStringList{QStringLiteral("attend")});
    QCOMPARE(e.Drive1()->currentIndex(), 0);
    // The window opens in the data folder itself, even though the place selected is its parent.
    QCOMPARE(e.f->dossierCourant(), e.b.donnees());
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("Sauvegarde.txt")});
}

void TestFrmImport::importe_data()
{
    QTest::addColumn<bool>("clavier");
    QTest::newRow("clic") << false;
    QTest::newRow("Entrée") << true;
}

void TestFrmImport::importe()
{
    QFETCH(bool, clavier);
    Essai e;
    // Yes answers the import summary, the only box expected.
    e.b.pt.dialogues.reponses = {true};
    if (clavier) {
        // Selecting a row and then pressing Return must import just as a click does.
        e.File1()->setCurrentRow(0);
        QTest::keyClick(e.File1(), Qt::Key_Return);
    } else {
        e.clique(QStringLiteral("Sauvegarde.txt"));
    }
    QCOMPARE(e.b.pt.dialogues.boites.size(), 1);
    QVERIFY(e.b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Nombre de rappels contenus dans ce fichier : 6")));
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("revient"),
                                         QStringLiteral("importee")}));
    QCOMPARE(e.hote.copies.size(), 1);
    // The window may already be gone, so a null pointer also passes.
    QVERIFY(!e.f || !e.f->isVisible());
    QTRY_VERIFY(!e.f);
    // The reminder file now begins with the backup's first reminder.
    QVERIFY(e.b.octets(QStringLiteral("NUVALDO.NVD")).startsWith("01/01 - Jour de l'An\r\n"));
}

// A summary answered No: the window waits for another choice and the
// reminders stay.
void TestFrmImport::nonLaisseLaFenetreOuverte()
{
    Essai e;
    e.b.pt.dialogues.reponses = {false};
    e.clique(QStringLiteral("Sauvegarde.txt"));
    QCOMPARE(e.b.pt.dialogues.boites.size(), 1);
    // Answering No leaves the window open, and the host has been asked nothing beyond the first
    // "attend".
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.hote.appels, QStringList{QStringLiteral("attend")});
    QCOMPARE(e.b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

// Another place lists its files, whatever the case of their names.
void TestFrmImport::autreLieu()
{
    Essai e;
    e.Drive1()->setCurrentIndex(1);
    // The window adds the trailing slash that the place was given without.
    QCOMPARE(e.f->dossierCourant(), e.ailleurs.path() + u'/');
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("SAVE.TXT")});
    e.b.pt.dialogues.reponses = {true};
    e.clique(QStringLiteral("SAVE.TXT"));
    QVERIFY(e.hote.appels.contains(QStringLiteral("importee")));
    QVERIFY(e.b.octets(QStringLiteral("NUVALDO.NVD")).startsWith("01/01 - New Year\r\n"));
}

// A place that cannot be read: the message, and the list goes back to the
// place chosen before.
void TestFrmImport::lieuIllisible()
{
    Essai e;
    e.Drive1()->setCurrentIndex(1);
    // Index 1 is chosen first, so the place restored after the failure is that one and not the
    // first place.
    e.Drive1()->setCurrentIndex(2);
    QCOMPARE(e.b.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = e.b.pt.dialogues.boites.first();
    QCOMPARE(boite.texte, QStringLiteral("Ce lecteur est vide : /media/nuvaldo-absent/"));
    QCOMPARE(boite.icone, Dialogues::Icone::Critique);
    // The combo box goes back to the place shown before, and the listing goes back with it.
    QCOMPARE(e.Drive1()->currentIndex(), 1);
    QCOMPARE(e.f->dossierCourant(), e.ailleurs.path() + u'/');
}

void TestFrmImport::retour_data()
{
    QTest::addColumn<int>("geste");
    // 0 is the cmdFin button, 1 is Escape, and 2 is closing the window as its close box does.
    QTest::newRow("cmdFin") << 0;
    QTest::newRow("Échap") << 1;
    QTest::newRow("case de fermeture") << 2;
}

void TestFrmImport::retour()
{
    QFETCH(int, geste);
    Essai e;
    // The test waits until the window is exposed, so the click and the key reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(e.f));
    if (geste == 0)
        QTest::mouseClick(e.f->findChild<QPushButton*>(QStringLiteral("cmdFin")), Qt::LeftButton);
    else if (geste == 1)
        QTest::keyClick(e.File1(), Qt::Key_Escape);
    else
        e.f->close();
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("revient")}));
    QTRY_VERIFY(!e.f);
    QCOMPARE(e.b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

void TestFrmImport::aide()
{
    Essai e;
    // The test waits until the window is active, so the key is handled as it would be for a user
    // working in this window.
    QVERIFY(QTest::qWaitForWindowActive(e.f));
    QTest::keyClick(e.File1(), Qt::Key_F1);
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("aide")}));
}

// Every control a person uses has a name a screen reader can say.
void TestFrmImport::nomsAccessibles()
{
    Essai e;
    int controles = 0;
    // Only direct children that take focus and would show with the window are counted: the
    // controls a person reaches by keyboard.
    for (QWidget* w : e.f->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(e.f) ||
            qobject_cast<QWidget*>(w->parent()) != e.f)
            continue;
        ++controles;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    // There are four such controls; adding or removing one changes this count.
    QCOMPARE(controles, 4);
}

QTEST_MAIN(TestFrmImport)
#include "tst_frmImport.moc"
