/*
 * Runs the real windows on a test platform through EssaiFenetre and checks how the main window,
 * the management window and the import window hand control to each other. With no reminders the
 * Gestion button opens the import window directly. With reminders it opens the management window,
 * whose Import and Export buttons lead to the import window and to the export. While a child
 * window is up, the window that opened it is disabled, and it is enabled again when the child
 * ends. Dialog answers are queued on the test platform before the click that raises them.
 */
#include "backup/frmImport.h"
#include "editing/frmGestion.h"
#include "shell/EssaiFenetre.h"

#include <QApplication>
#include <QListWidget>

namespace {

// Returns the first visible top-level widget of type T, or null. Hidden windows of that type are
// passed over, so a window that is closed but not yet deleted counts as gone.
template <typename T> T* fenetreVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

// Reads a file from the backup fixtures. qFatal stops the whole run when the file is missing,
// rather than failing one test.
QByteArray fixture(const QString& nom)
{
    QFile f(QStringLiteral(NUVALDO_FIXTURES_DIR "/backup/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nom));
    return f.readAll();
}

// List items are not widgets, so the click goes to the list's viewport, at the centre of the
// rectangle of the item found by its exact text.
void clique(frmImport* f, const QString& nom)
{
    auto* liste = f->findChild<QListWidget*>(QStringLiteral("File1"));
    const QList<QListWidgetItem*> items = liste->findItems(nom, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(items.first()).center());
}

} // namespace

class TestFenetres : public QObject
{
    Q_OBJECT

private slots:
    void importDepuisLaFenetreVide();
    void importDepuisLaGestion();
    void exportDepuisLaGestion();
};

// A user who lost the data folder gets the reminders back from the last
// automatic backup, from the empty main window.
void TestFenetres::importDepuisLaFenetreVide()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11));
    e.ecritRappels({});
    QFile sauvegarde(e.donnees() + QStringLiteral("Sauvegarde.txt"));
    QVERIFY(sauvegarde.open(QIODevice::WriteOnly));
    sauvegarde.write(fixture(QStringLiteral("sauvegarde_windows1252.txt")));
    // The file is closed so its bytes are on disk before the program starts and reads the folder.
    sauvegarde.close();
    QVERIFY(e.demarre());
    QCOMPARE(e.programme->nbRappels(), 0);

    e.clic("cmdGestion");
    frmImport* f = fenetreVisible<frmImport>();
    QVERIFY(f);
    QVERIFY(!e.fenetre->isEnabled());
    // The start-up boxes are dropped so that last() is a box from the import. The queued Yes
    // accepts the import summary.
    e.pt.dialogues.boites.clear();
    e.pt.dialogues.reponses = {true};
    clique(f, QStringLiteral("Sauvegarde.txt"));

    QCOMPARE(e.programme->nbRappels(), 6);
    QVERIFY(e.fenetre->isEnabled());
    QVERIFY(e.bouton("cmdNext")->isEnabled());
    QCOMPARE(e.bouton("cmdGestion")->text(), QStringLiteral("&Gestion"));
    const DialoguesTest::Boite& fin = e.pt.dialogues.boites.last();
    QCOMPARE(fin.titre, QStringLiteral("Confirmation"));
    QCOMPARE(fin.icone, Dialogues::Icone::Information);
    QVERIFY2(fin.texte.startsWith(QStringLiteral("La sauvegarde a été importée avec succès\n\n"
                                                 "Nombre de rappels : 6")),
             qPrintable(fin.texte));
    // The import window goes away through the event loop, so the check retries until it is no
    // longer visible.
    QTRY_VERIFY(!fenetreVisible<frmImport>());
}

// Opened from the management window, that one waits and comes back.
void TestFenetres::importDepuisLaGestion()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11));
    e.ecritRappels({QStringLiteral("25/12 - Noël")});
    QVERIFY(e.demarre());
    e.clic("cmdGestion");
    frmGestion* g = fenetreVisible<frmGestion>();
    QVERIFY(g);
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("cmdImport")), Qt::LeftButton);
    frmImport* f = fenetreVisible<frmImport>();
    QVERIFY(f);
    QVERIFY(!g->isEnabled());
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cmdFin")), Qt::LeftButton);
    // Ending the import window re-enables only its opener. The main window stays disabled behind
    // the management window.
    QVERIFY(g->isEnabled());
    QVERIFY(!e.fenetre->isEnabled());
}

void TestFenetres::exportDepuisLaGestion()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 1));
    e.ecritRappels({QStringLiteral("25/12 - Noël")});
    QVERIFY(e.demarre());
    e.clic("cmdGestion");
    frmGestion* g = fenetreVisible<frmGestion>();
    QVERIFY(g);
    e.pt.dialogues.reponses = {true};
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("cmdExport")), Qt::LeftButton);
    const QString chemin = e.donnees() + QStringLiteral("Liste_Rappels.txt");
    QCOMPARE(e.pt.shell.documentsOuverts, QStringList{chemin});
    QVERIFY(e.octets(QStringLiteral("Liste_Rappels.txt")).contains("\r\n25/12 - Noël\r\n"));
    // The export's busy cursor has been taken off once the click returns.
    QVERIFY(!QApplication::overrideCursor());
}

// Widgets are created here, so the full QApplication is needed.
QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
