// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliqueFichier.h"
#include "backup/BancSauvegarde.h"
#include "core/Dates.h"
#include "gui/backup/frmImport.h"
#include "gui/editing/Banc.h"
#include "gui/editing/frmGestion.h"
#include "gui/main/EssaiFenetre.h"

#include <QApplication>
#include <QListWidget>

namespace {

// The last automatic backup was made on `jour`.
void derniereSauvegardeLe(EssaiFenetre& e, QDate jour)
{
    e.preferences([jour](FichierPreferences& prefs) {
        prefs.modifie(1,
                      [jour](EnregPreference& enreg) { enreg.dateEnreg = Dates::versSerie(jour); });
    });
}

// The import window opened from the management window.
frmImport* ouvreImportDepuisLaGestion(EssaiFenetre& e, frmGestion** gestion = nullptr)
{
    e.clic("cmdGestion");
    frmGestion* g = fenetreVisible<frmGestion>();
    if (!g)
        return nullptr;
    if (gestion)
        *gestion = g;
    QTest::mouseClick(g->findChild<QPushButton*>(QStringLiteral("cmdImport")), Qt::LeftButton);
    return fenetreVisible<frmImport>();
}

// `nombre` ticks of the minute timer.
void tics(EssaiFenetre& e, int nombre)
{
    for (int minute = 0; minute < nombre; ++minute)
        e.fenetre->tic();
}

} // namespace

class TestFenetres : public QObject
{
    Q_OBJECT

private slots:
    void importDepuisLaFenetreVide();
    void importDepuisLaGestion();
    void exportDepuisLaGestion();
    void sauvegardeAuQuartDHeure();
    void importPendantLeQuartDHeure();
    void changementDeJourFermeLImport();
};

// A user who lost the data folder gets the reminders back from the last
// automatic backup, from the empty main window.
void TestFenetres::importDepuisLaFenetreVide()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11));
    e.ecritRappels({});
    ecriture(e.donnees() + QStringLiteral("Sauvegarde.txt"),
             fixture(QStringLiteral("sauvegarde_windows1252.txt")));
    QVERIFY(e.demarre());
    QCOMPARE(e.programme->nbRappels(), 0);

    e.clic("cmdGestion");
    frmImport* f = fenetreVisible<frmImport>();
    QVERIFY(f);
    QVERIFY(!e.fenetre->isEnabled());
    e.pt.dialogues.boites.clear();
    e.pt.dialogues.reponses = {true};
    cliqueFichier(f->findChild<QListWidget*>(QStringLiteral("File1")),
                  QStringLiteral("Sauvegarde.txt"));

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
    QTRY_VERIFY(!fenetreVisible<frmImport>());
}

// Opened from the management window, that one waits and comes back.
void TestFenetres::importDepuisLaGestion()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11));
    e.ecritRappels({QStringLiteral("25/12 - Noël")});
    QVERIFY(e.demarre());
    frmGestion* g = nullptr;
    frmImport* f = ouvreImportDepuisLaGestion(e, &g);
    QVERIFY(f);
    QVERIFY(!g->isEnabled());
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cmdFin")), Qt::LeftButton);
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
    QVERIFY(!QApplication::overrideCursor());
}

// The fifteenth tick of the minute timer writes the backup that is due.
void TestFenetres::sauvegardeAuQuartDHeure()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11, 23, 5));
    e.ecritRappels({QStringLiteral("01/01 - Un"), QStringLiteral("02/01 - Deux"),
                    QStringLiteral("03/01 - Trois"), QStringLiteral("04/01 - Quatre"),
                    QStringLiteral("05/01 - Cinq"), QStringLiteral("06/01 - Six")});
    derniereSauvegardeLe(e, QDate(2014, 12, 7));
    QVERIFY(e.demarre());
    tics(e, 14);
    QVERIFY(e.octets(QStringLiteral("Sauvegarde.txt")).isEmpty());
    e.fenetre->tic();
    QTRY_VERIFY(e.octets(QStringLiteral("Sauvegarde.txt"))
                    .startsWith("Sauvegarde du 11/12/2014 à 23:05:00\r\n---"));
}

// Six reminders, a backup of twelve, the next backup due: the summary is
// left open across the quarter of an hour, then answered Yes. The twelve
// shown are imported, and the backup comes after the window closed.
void TestFenetres::importPendantLeQuartDHeure()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11, 23, 5));
    QStringList six;
    QStringList douze;
    for (int jour = 1; jour <= 12; ++jour) {
        const QString ligne =
            QStringLiteral("%1/01 - Rappel %2").arg(jour, 2, 10, QChar(u'0')).arg(jour);
        douze.append(ligne);
        if (jour <= 6)
            six.append(ligne);
    }
    e.ecritRappels(six);
    const QByteArray sauvegarde = lignesCrLf(
        QStringList{QStringLiteral("Sauvegarde du 08/12/2014 à 10:00:00"), QString(37, u'-')} +
        douze);
    ecriture(e.donnees() + QStringLiteral("Sauvegarde.txt"), sauvegarde);
    derniereSauvegardeLe(e, QDate(2014, 12, 8));
    QVERIFY(e.demarre());
    tics(e, 14);

    frmImport* f = ouvreImportDepuisLaGestion(e);
    QVERIFY(f);
    e.pt.dialogues.boites.clear();
    e.pt.dialogues.reponses = {true};
    // The box's own event loop runs the quarter-hour work the tick asks for.
    e.pt.dialogues.pendantLaProchaine = [&] {
        e.fenetre->tic();
        QCoreApplication::processEvents();
    };
    cliqueFichier(f->findChild<QListWidget*>(QStringLiteral("File1")),
                  QStringLiteral("Sauvegarde.txt"));

    QCOMPARE(e.programme->nbRappels(), 12);
    const DialoguesTest::Boite& fin = e.pt.dialogues.boites.last();
    QVERIFY2(fin.texte.startsWith(QStringLiteral("La sauvegarde a été importée avec succès\n\n"
                                                 "Nombre de rappels : 12")),
             qPrintable(fin.texte));
    QCOMPARE(e.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(douze));
    QCOMPARE(e.octets(QStringLiteral("Sauvegarde.txt")), sauvegarde);
    QTRY_VERIFY(!fenetreVisible<frmImport>());

    // The backup that was due comes at the next quarter of an hour.
    tics(e, 15);
    QTRY_VERIFY(e.octets(QStringLiteral("Sauvegarde.txt"))
                    .startsWith("Sauvegarde du 11/12/2014 à 23:05:00\r\n---"));
    QVERIFY(e.octets(QStringLiteral("Sauvegarde.txt")).endsWith(lignesCrLf(douze)));
}

// A new day while the import window is open waits for it to close, then
// reloads the windows.
void TestFenetres::changementDeJourFermeLImport()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 12, 11, 23, 59));
    e.ecritRappels({});
    QVERIFY(e.demarre());
    e.clic("cmdGestion");
    frmImport* f = fenetreVisible<frmImport>();
    QVERIFY(f);
    e.pt.horloge.avance(120);
    e.fenetre->tic();
    QCOMPARE(fenetreVisible<frmImport>(), f);
    QCOMPARE(e.programme->dateDuJour, QDate(2014, 12, 11));
    f->close();
    QTRY_COMPARE(e.programme->dateDuJour, QDate(2014, 12, 12));
    QVERIFY(!fenetreVisible<frmImport>());
    QVERIFY(e.fenetre->isEnabled());
    QVERIFY(e.bouton("cmdGestion")->isEnabled());
}

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
