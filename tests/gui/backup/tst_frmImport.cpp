// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliqueFichier.h"
#include "backup/BancSauvegarde.h"
#include "backup/HoteImport.h"
#include "core/OutilsFichiers.h"
#include "gui/backup/frmImport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include <QScopeGuard>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A window that records what the import window asks of it.
class HoteTest : public HoteImport
{
public:
    // The import window calls this with true when it opens and with false when it gives the main
    // window back, so the log reads "attend" first and "revient" later.
    void attendImport(bool enAttente) override
    {
        appels.append(enAttente ? QStringLiteral("attend") : QStringLiteral("revient"));
    }
    void ouvreAide() override { appels.append(QStringLiteral("aide")); }
    // Keeps only the last list it is given, so importe can check that one import gave exactly one
    // copy.
    void sauvegardeImportee(const QStringList& c) override
    {
        appels.append(QStringLiteral("importee"));
        copies = c;
    }
    void rappelsAjoutes() override { appels.append(QStringLiteral("ajoutes")); }

    // Every override appends here in call order, and tests compare the whole list, so any extra,
    // missing or reordered call fails them.
    QStringList appels;
    QStringList copies;
};

const QStringList kAvant{QStringLiteral("03/03 - Avant l'import")};

// The import window opened on a program whose data folder holds an
// automatic backup beside files the import does not offer.
struct Essai
{
    // `avant` puts files in place before the window opens.
    explicit Essai(const std::function<void(Essai&)>& avant = {}) : b(kAvant)
    {
        // ouverture expects only Sauvegarde.txt in the data folder's list, so Notes.txt and
        // Liste_Rappels.txt.old are the files the list must leave out.
        ecriture(b.donnees() + QStringLiteral("Sauvegarde.txt"),
                 fixture(QStringLiteral("sauvegarde_windows1252.txt")));
        ecriture(b.donnees() + QStringLiteral("Notes.txt"), "25/12 - Noël\r\n");
        ecriture(b.donnees() + QStringLiteral("Liste_Rappels.txt.old"), "25/12 - Noël\r\n");
        // Upper-case name in the second place; autreLieu and fichierIllisible look for it there by
        // this exact name.
        ecriture(ailleurs.path() + QStringLiteral("/SAVE.TXT"),
                 fixture(QStringLiteral("save_linux.txt")));
        // Index 0 is the data folder with its slash, index 1 the second place without one
        // (autreLieu expects the window to add it), index 2 a place that does not exist, for
        // lieuIllisible; `avant` may append more.
        b.pt.dossiers.lieux = {b.dossier.path() + u'/', ailleurs.path(),
                               QStringLiteral("/media/nuvaldo-absent/")};
        // Runs after the files and places are in place and before the window exists, so whatever
        // it adds is already there when the window first reads its places.
        if (avant)
            avant(*this);
        // f is a QPointer, so it turns null once the window deletes itself; importe and retour
        // wait for that with QTRY_VERIFY(!e.f).
        f = new frmImport(b.p, hote);
        f->ouvre();
    }
    // Deleting a null pointer does nothing, so this also covers a window that has already deleted
    // itself.
    ~Essai() { delete f; }

    QComboBox* Drive1() { return f->findChild<QComboBox*>(QStringLiteral("Drive1")); }
    QListWidget* File1() { return f->findChild<QListWidget*>(QStringLiteral("File1")); }
    // Row texts of File1 in display order, which the QCOMPARE calls rely on.
    QStringList fichiers()
    {
        QStringList noms;
        for (int i = 0; i < File1()->count(); ++i)
            noms.append(File1()->item(i)->text());
        return noms;
    }
    void clique(const QString& nom) { cliqueFichier(File1(), nom); }
    QTreeView* Dir1() { return f->findChild<QTreeView*>(QStringLiteral("Dir1")); }
    // The hint label under the list; dossierIllisible reads it before and after opening a folder
    // it cannot read.
    QString conseil() { return f->findChild<QLabel*>(QStringLiteral("etiTest"))->text(); }
    // The folder of that name at the top of the tree, once the tree has read
    // the place and laid it out.
    QModelIndex dossier(const QString& nom)
    {
        const QAbstractItemModel* m = Dir1()->model();
        for (int ligne = 0; ligne < m->rowCount(); ++ligne) {
            const QModelIndex index = m->index(ligne, 0);
            if (index.data().toString() == nom && Dir1()->visualRect(index).isValid())
                return index;
        }
        return {};
    }
    void cliqueDossier(const QString& nom)
    {
        // The tree may fill and lay out after the place changes, so this polls until the row
        // exists; the folder name appears in the failure message.
        QTRY_VERIFY2(dossier(nom).isValid(), qPrintable(nom));
        // The index is looked up again here, and the click lands at the centre of its rect in
        // viewport coordinates, where the tree takes mouse input.
        QTest::mouseClick(Dir1()->viewport(), Qt::LeftButton, {},
                          Dir1()->visualRect(dossier(nom)).center());
    }

    // Members are built in this order, so the constructor body can use ailleurs and hote. The
    // destructor body deletes the window first, and the members then go in reverse, so the window
    // is gone before the host it was given and before both folders.
    BancSauvegarde b;
    QTemporaryDir ailleurs;
    HoteTest hote;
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
    void lieuLongRaccourci();
    void lieuIllisible();
    void dossierAuNomQuiNEstPasUtf8();
    void dossierIllisible();
    void fichierIllisible();
    void copieDateeProposee();
    void sauvegardeAttendLaFermeture();
    void retour_data();
    void retour();
    void aide();
    void nomsAccessibles();
};

// Opening calls attendImport(true) once and selects index 0, the data folder, whose list holds
// only Sauvegarde.txt.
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
    QCOMPARE(e.f->dossierCourant(), e.b.donnees());
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("Sauvegarde.txt")});
}

// Both rows import the same file, by mouse click or by Return on the selected row.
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
    // Answers the single summary box with yes.
    e.b.pt.dialogues.reponses = {true};
    if (clavier) {
        // Row 0 is the only row, Sauvegarde.txt, and it is made current before Return is sent.
        e.File1()->setCurrentRow(0);
        QTest::keyClick(e.File1(), Qt::Key_Return);
    } else {
        e.clique(QStringLiteral("Sauvegarde.txt"));
    }
    // Exactly one box, the summary, whose count of 6 comes from the Windows-1252 fixture.
    QCOMPARE(e.b.pt.dialogues.boites.size(), 1);
    QVERIFY(e.b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Nombre de rappels contenus dans ce fichier : 6")));
    // The host gets the main window back ("revient") before it hears of the import ("importee").
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("revient"),
                                         QStringLiteral("importee")}));
    QCOMPARE(e.hote.copies.size(), 1);
    // Right after the import, the window may already be deleted or only hidden; the next line
    // waits until it is deleted.
    QVERIFY(!e.f || !e.f->isVisible());
    QTRY_VERIFY(!e.f);
    // The fixture's first reminder now opens the file in place of kAvant.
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
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.hote.appels, QStringList{QStringLiteral("attend")});
    QCOMPARE(e.b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

// Another place lists its files, whatever the case of their names.
void TestFrmImport::autreLieu()
{
    Essai e;
    // Index 1 is the second place; its path had no trailing slash in lieux, yet dossierCourant
    // ends with one.
    e.Drive1()->setCurrentIndex(1);
    QCOMPARE(e.f->dossierCourant(), e.ailleurs.path() + u'/');
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("SAVE.TXT")});
    e.b.pt.dialogues.reponses = {true};
    e.clique(QStringLiteral("SAVE.TXT"));
    QVERIFY(e.hote.appels.contains(QStringLiteral("importee")));
    QVERIFY(e.b.octets(QStringLiteral("NUVALDO.NVD")).startsWith("01/01 - New Year\r\n"));
}

// A place that cannot be read: the message, and the list goes back to the
// place chosen before.
// A folder too long for the box shows its start and its end, fitting the
// box at whatever width the layout gives it, and keeps its whole path.
void TestFrmImport::lieuLongRaccourci()
{
    // The 150-character folder is made inside `avant` so that the place exists when the window
    // opens, and it becomes the fourth place.
    QString loin;
    Essai e([&](Essai& e) {
        loin = e.ailleurs.path() + u'/' + QString(150, u'x') + QStringLiteral("/fin/");
        QVERIFY(QDir().mkpath(loin));
        e.b.pt.dossiers.lieux.append(loin);
    });
    QComboBox* d = e.Drive1();
    // Item data and tooltip hold the whole path even when the shown text is shortened.
    const int i = d->findData(loin);
    QVERIFY(i >= 0);
    QCOMPARE(d->itemData(i, Qt::ToolTipRole).toString(), loin);
    // Measures the combo box's edit field through the style, the space the text is drawn in, and
    // checks that the shown text fits it.
    const auto tient = [d, i] {
        QStyleOptionComboBox o;
        o.initFrom(d);
        const int place =
            d->style()
                ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, d)
                .width();
        return d->fontMetrics().horizontalAdvance(d->itemText(i)) <= place;
    };
    QVERIFY(tient());
    QVERIFY(d->itemText(i).startsWith(e.ailleurs.path().left(4)));
    QVERIFY(d->itemText(i).endsWith(QStringLiteral("/fin/")));
    // Shrinking by 30 must give a shorter text, and growing by 60 (30 wider than at first) a
    // longer one than this first length, so the text follows the width both ways.
    const qsizetype avant = d->itemText(i).size();
    d->resize(d->width() - 30, d->height());
    QVERIFY(tient());
    QVERIFY(d->itemText(i).size() < avant);
    d->resize(d->width() + 60, d->height());
    QVERIFY(tient());
    QVERIFY(d->itemText(i).size() > avant);
}

// The second place is chosen first so that going back can be told apart from resetting: the box
// must return to 1, not 0.
void TestFrmImport::lieuIllisible()
{
    Essai e;
    e.Drive1()->setCurrentIndex(1);
    e.Drive1()->setCurrentIndex(2);
    QCOMPARE(e.b.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = e.b.pt.dialogues.boites.first();
    QCOMPARE(boite.texte, QStringLiteral("Ce lecteur est vide : /media/nuvaldo-absent/"));
    QCOMPARE(boite.icone, Dialogues::Icone::Critique);
    QCOMPARE(e.Drive1()->currentIndex(), 1);
    QCOMPARE(e.f->dossierCourant(), e.ailleurs.path() + u'/');
}

// A folder whose name is not UTF-8 (made on another system, here
// "Données" in Windows-1252) is listed, and its files import.
void TestFrmImport::dossierAuNomQuiNEstPasUtf8()
{
    Essai e;
    // The literal is split so that the \xe9 escape ends there; otherwise the following e, a hex
    // digit, would be read as part of it.
    const QByteArray dossier = QFile::encodeName(e.ailleurs.path()) + "/Donn\xe9"
                                                                      "es";
    const QByteArray save = dossier + "/Save.txt";
    // The folder is made with POSIX calls on raw bytes because its name is not valid UTF-8.
    QCOMPARE(::mkdir(dossier.constData(), 0700), 0);
    // Qt cannot name it to remove it with the temporary folder.
    const auto efface = qScopeGuard([&] {
        ::unlink(save.constData());
        ::rmdir(dossier.constData());
    });
    const QByteArray octets = fixture(QStringLiteral("save_linux.txt"));
    // The FILE closes when f goes out of scope, before the scope guard declared earlier unlinks
    // the file and then removes the folder, which must be empty by then.
    const std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(save.constData(), "wb"), &std::fclose);
    QVERIFY(f);
    QCOMPARE(std::fwrite(octets.constData(), 1, octets.size(), f.get()), size_t(octets.size()));
    // Flushed so the bytes are on disk when the window reads the file while the FILE is still
    // open.
    std::fflush(f.get());
    e.Drive1()->setCurrentIndex(1);
    e.cliqueDossier(QStringLiteral("Données"));
    QCOMPARE(e.f->dossierCourant(), e.ailleurs.path() + QStringLiteral("/Données/"));
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("Save.txt")});
    e.b.pt.dialogues.reponses = {true};
    e.clique(QStringLiteral("Save.txt"));
    // The summary shows the folder by its decoded name, "Données".
    QVERIFY(e.b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Emplacement : \n%1/Données/\n").arg(e.ailleurs.path())));
    QVERIFY(e.hote.appels.contains(QStringLiteral("importee")));
    QVERIFY(e.b.octets(QStringLiteral("NUVALDO.NVD")).startsWith("01/01 - New Year\r\n"));
}

// A folder that cannot be read says so under the file list.
void TestFrmImport::dossierIllisible()
{
    Essai e;
    const QString ferme = e.ailleurs.path() + QStringLiteral("/Fermé");
    QVERIFY(QDir().mkdir(ferme));
    ecriture(ferme + QStringLiteral("/Save.txt"), fixture(QStringLiteral("save_linux.txt")));
    // Clears every permission, so the folder cannot be listed.
    QVERIFY(QFile::setPermissions(ferme, QFileDevice::Permissions()));
    {
        // Scoped so that it ends before the owner's rights are put back below, which lets the
        // temporary folder be removed.
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        e.Drive1()->setCurrentIndex(1);
        QCOMPARE(e.conseil(), QStringLiteral("Sélectionner le fichier à importer"));
        e.cliqueDossier(QStringLiteral("Fermé"));
        QVERIFY(e.fichiers().isEmpty());
        QCOMPARE(e.conseil(), QStringLiteral("Le dossier %1 ne peut pas être lu.").arg(ferme));
        // The list's accessible description follows the hint, so a screen reader hears the same
        // reason.
        QCOMPARE(e.File1()->accessibleDescription(), e.conseil());
    }
    QVERIFY(QFile::setPermissions(ferme, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner));
}

// A backup that cannot be read is listed all the same; a click says why it
// cannot be imported, in one message.
void TestFrmImport::fichierIllisible()
{
    Essai e;
    const QString chemin = e.ailleurs.path() + QStringLiteral("/SAVE.TXT");
    // The file keeps its place in the listing but has no read permission.
    QVERIFY(QFile::setPermissions(chemin, QFileDevice::Permissions()));
    const OutilsFichiers::DroitsOrdinaires droits;
    if (!droits.actif())
        QSKIP("root's access past a file's mode could not be set aside");
    e.Drive1()->setCurrentIndex(1);
    QCOMPARE(e.fichiers(), QStringList{QStringLiteral("SAVE.TXT")});
    e.clique(QStringLiteral("SAVE.TXT"));
    const QList<DialoguesTest::Boite>& boites = e.b.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    // One box only: the title and the reason together, with the window still open and the
    // reminders unchanged.
    QCOMPARE(boites.first().titre, QStringLiteral("Erreur n°70"));
    QCOMPARE(boites.first().texte,
             QStringLiteral("Le fichier %1 ne peut pas être lu : vous n'avez pas le droit de le "
                            "lire.")
                 .arg(chemin));
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

// The dated copy a backup kept of a larger one is offered beside it.
void TestFrmImport::copieDateeProposee()
{
    // The dated copy holds 200 reminders; the dated copy of Notes.txt beside it must not be
    // listed, since the list expects only two names.
    const QString copie = QStringLiteral("Sauvegarde.txt.20141208-101500.bak");
    Essai e([&](Essai& avant) {
        ecriture(avant.b.donnees() + copie, fixture(QStringLiteral("deux_cents.txt")));
        ecriture(avant.b.donnees() + QStringLiteral("Notes.txt.20141208-101500.bak"), "x");
    });
    QCOMPARE(e.fichiers(), (QStringList{QStringLiteral("Sauvegarde.txt"), copie}));
    e.b.pt.dialogues.reponses = {true};
    e.clique(copie);
    QVERIFY(e.hote.appels.contains(QStringLiteral("importee")));
    // Restarting reads the imported file back, and its count of 200 shows that the dated copy
    // itself was imported.
    e.b.demarre();
    QCOMPARE(e.b.p.nbRappels(), 200);
}

// No automatic backup while the window is open: the file it lists stays
// as it is until the window closes.
void TestFrmImport::sauvegardeAttendLaFermeture()
{
    Essai e;
    QVERIFY(e.b.p.importOuvert);
    e.f->close();
    QVERIFY(!e.b.p.importOuvert);
}

// 0 is the cmdFin button, 1 is Escape in the list, 2 is closing the window.
void TestFrmImport::retour_data()
{
    QTest::addColumn<int>("geste");
    QTest::newRow("cmdFin") << 0;
    QTest::newRow("Échap") << 1;
    QTest::newRow("case de fermeture") << 2;
}

void TestFrmImport::retour()
{
    QFETCH(int, geste);
    Essai e;
    // Waits until the window is shown on screen, so the mouse click reaches the button.
    QVERIFY(QTest::qWaitForWindowExposed(e.f));
    if (geste == 0)
        QTest::mouseClick(e.f->findChild<QPushButton*>(QStringLiteral("cmdFin")), Qt::LeftButton);
    else if (geste == 1)
        QTest::keyClick(e.File1(), Qt::Key_Escape);
    else
        e.f->close();
    // Every way out gives "revient" after "attend", with no "importee", and the reminders stay as
    // they were.
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("revient")}));
    QTRY_VERIFY(!e.f);
    QCOMPARE(e.b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

void TestFrmImport::aide()
{
    Essai e;
    // F1 needs the window active to reach the list; help is logged and the window stays open,
    // since no "revient" follows.
    QVERIFY(QTest::qWaitForWindowActive(e.f));
    QTest::keyClick(e.File1(), Qt::Key_F1);
    QCOMPARE(e.hote.appels, (QStringList{QStringLiteral("attend"), QStringLiteral("aide")}));
}

// Every control a person uses has a name a screen reader can say.
void TestFrmImport::nomsAccessibles()
{
    // Counts only visible, focusable widgets whose direct parent is the window, and expects
    // exactly 4 of them.
    Essai e;
    int controles = 0;
    for (QWidget* w : e.f->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(e.f) ||
            qobject_cast<QWidget*>(w->parent()) != e.f)
            continue;
        ++controles;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(controles, 4);
}

QTEST_MAIN(TestFrmImport)
#include "tst_frmImport.moc"
