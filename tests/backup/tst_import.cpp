#include "BancSauvegarde.h"
#include "backup/Import.h"
#include "core/Contexte.h"
#include "i18n/Messages.h"

namespace {

const QStringList kAvant{QStringLiteral("03/03 - Avant l'import"),
                         QStringLiteral("04/04 - Encore avant")};

ReglagesRegionaux reglages(const QString& sepDate, bool jourAvantMois)
{
    ReglagesRegionaux r;
    r.sepDate = sepDate;
    r.jourAvantMois = jourAvantMois;
    return r;
}

// The sorted reminders a fixture holds, in the reminder file's form for a
// French user.
const QStringList kWindows{
    QStringLiteral("01/01 - Jour de l'An"),   QStringLiteral("14/02 - Saint-Valentin"),
    QStringLiteral("14/07 - Fête nationale"), QStringLiteral("15/08 - Assomption à Lourdes"),
    QStringLiteral("25/12 - Noël"),           QStringLiteral("31/12 - Réveillon")};
const QStringList kLinux{QStringLiteral("01/01 - New Year"),
                         QStringLiteral("14/02 - Valentine's Day"),
                         QStringLiteral("25/12 - Noël à Paris")};
const QStringList kExportee{QStringLiteral("06/01 - Galette"),
                            QStringLiteral("14/07 - Fête nationale"),
                            QStringLiteral("25/12 - Noël")};

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void nettoie_data();
    void nettoie();
    void resume_data();
    void resume();
    void sourceIllisible();
    void importe_data();
    void importe();
    void sansRappelRienNeChange();
    void preferencesDuDossierSource_data();
    void preferencesDuDossierSource();
};

void TestImport::nettoie_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sepDate");
    QTest::addColumn<bool>("jourAvantMois");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("laissees");

    QTest::newRow("sauvegarde Windows-1252 en points sur un système en barres")
        << "sauvegarde_windows1252.txt"
        << "/" << true << kWindows << 0;
    QTest::newRow("sauvegarde Windows-1252 sur un système en points")
        << "sauvegarde_windows1252.txt"
        << "." << true << QStringList{QStringLiteral("01.01 - Jour de l'An"),
                                      QStringLiteral("14.02 - Saint-Valentin"),
                                      QStringLiteral("14.07 - Fête nationale"),
                                      QStringLiteral("15.08 - Assomption à Lourdes"),
                                      QStringLiteral("25.12 - Noël"),
                                      QStringLiteral("31.12 - Réveillon")}
        << 0;
    QTest::newRow("fichier Linux en UTF-8 et LF") << "save_linux.txt"
                                                  << "/" << true << kLinux << 0;
    // The memo block is not made of reminders.
    QTest::newRow("liste exportée avec mémo") << "liste_exportee.txt"
                                              << "/" << true << kExportee << 2;
    QTest::newRow("titre seul") << "entete_seul.txt"
                                << "/" << true << QStringList() << 0;
    QTest::newRow("lignes qui ne sont pas des rappels")
        << "lignes_diverses.txt"
        << "/" << true
        << QStringList{QStringLiteral("25/12 - Noël"),
                       QStringLiteral("01/05 - roule au mois suivant"),
                       QStringLiteral("12/05 - avec un tiret"), QStringLiteral("07/08 - ")}
        << 4;
    // Read in the user's order: the day and month of a day-first file come
    // out rolled over on a month-first system.
    QTest::newRow("système mois avant jour")
        << "save_linux.txt"
        << "/" << false
        << QStringList{QStringLiteral("01/01 - New Year"),
                       QStringLiteral("02/02 - Valentine's Day"),
                       QStringLiteral("01/12 - Noël à Paris")}
        << 0;
}

void TestImport::nettoie()
{
    QFETCH(QString, source);
    QFETCH(QString, sepDate);
    QFETCH(bool, jourAvantMois);
    QFETCH(QStringList, lignes);
    QFETCH(int, laissees);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Sauvegarde.txt"));
    ecriture(chemin, fixture(source));
    FichierTexte::Erreur erreur;
    const Import::Contenu c =
        Import::nettoyageFichierSauv(chemin, reglages(sepDate, jourAvantMois), &erreur);
    QVERIFY(!erreur);
    QCOMPARE(c.lignes, lignes);
    QCOMPARE(c.lignesLaissees, laissees);
}

void TestImport::resume_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("texte");

    QTest::newRow("sauvegarde")
        << "sauvegarde_windows1252.txt" << true
        << QStringLiteral("Nom du fichier : \nSauvegarde.txt\n\nEmplacement : \n%1\n\n"
                          "Nombre de rappels contenus dans ce fichier : 6\n\n"
                          "Premiers rappels trouvés : \n01/01 - Jour de l'An\n"
                          "14/02 - Saint-Valentin\n14/07 - Fête nationale\n"
                          "15/08 - Assomption à Lourdes\n25/12 - Noël\n31/12 - Réveillon\n\n"
                          "Voulez-vous importer le contenu de ce fichier ?");
    QTest::newRow("200 rappels, 10 montrés")
        << "deux_cents.txt" << true
        << QStringLiteral("Nom du fichier : \nSauvegarde.txt\n\nEmplacement : \n%1\n\n"
                          "Nombre de rappels contenus dans ce fichier : 200\n\n"
                          "Premiers rappels trouvés : \n01/01 - Rappel 001\n02/01 - Rappel 002\n"
                          "03/01 - Rappel 003\n04/01 - Rappel 004\n05/01 - Rappel 005\n"
                          "06/01 - Rappel 006\n07/01 - Rappel 007\n08/01 - Rappel 008\n"
                          "09/01 - Rappel 009\n10/01 - Rappel 010\n\n"
                          "Voulez-vous importer le contenu de ce fichier ?");
    QTest::newRow("titre seul") << "entete_seul.txt" << false
                                << QStringLiteral(
                                       "Nom du fichier : \nSauvegarde.txt\n\nEmplacement : \n%1\n\n"
                                       "CE FICHIER NE CONTIENT AUCUN RAPPEL !");
    QTest::newRow("lignes laissées de côté")
        << "lignes_diverses.txt" << true
        << QStringLiteral("Nom du fichier : \nSauvegarde.txt\n\nEmplacement : \n%1\n\n"
                          "Nombre de rappels contenus dans ce fichier : 4\n\n"
                          "Premiers rappels trouvés : \n25/12 - Noël\n"
                          "01/05 - roule au mois suivant\n12/05 - avec un tiret\n07/08 - \n\n"
                          "Lignes qui ne sont pas des rappels, laissées de côté : 4\n\n"
                          "Voulez-vous importer le contenu de ce fichier ?");
}

void TestImport::resume()
{
    QFETCH(QString, source);
    QFETCH(bool, question);
    QFETCH(QString, texte);

    BancSauvegarde b(kAvant);
    QTemporaryDir dossierSource;
    const QString dossier = dossierSource.path() + u'/';
    ecriture(dossier + QStringLiteral("Sauvegarde.txt"), fixture(source));
    b.pt.dialogues.reponses = {false};

    const bool oui = Import::IsThisFileGoodtoImport(b.p, dossier, QStringLiteral("Sauvegarde.txt"));
    QVERIFY(!oui);
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = b.pt.dialogues.boites.first();
    QCOMPARE(boite.texte, texte.arg(dossier));
    QCOMPARE(boite.titre, QStringLiteral("Résumé du fichier sélectionné"));
    QCOMPARE(boite.estQuestion, question);
    // Only a summary: the reminders stay.
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

// A file that vanished after it was listed: its error, then the summary of
// a file without reminders.
void TestImport::sourceIllisible()
{
    BancSauvegarde b(kAvant);
    QTemporaryDir dossierSource;
    const QString dossier = dossierSource.path() + u'/';
    QVERIFY(!Import::IsThisFileGoodtoImport(b.p, dossier, QStringLiteral("Save.txt")));
    const QList<DialoguesTest::Boite>& boites = b.pt.dialogues.boites;
    QCOMPARE(boites.size(), 2);
    QCOMPARE(boites.at(0).titre, QStringLiteral("Erreur n°53"));
    QVERIFY(boites.at(1).texte.endsWith(QStringLiteral("CE FICHIER NE CONTIENT AUCUN RAPPEL !")));
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

void TestImport::importe_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("rappels");

    QTest::newRow("sauvegarde Windows-1252") << "sauvegarde_windows1252.txt"
                                             << "Sauvegarde.txt" << kWindows;
    QTest::newRow("sauvegarde Linux") << "save_linux.txt"
                                      << "Save.txt" << kLinux;
    QTest::newRow("liste exportée") << "liste_exportee.txt"
                                    << "Liste_Rappels.txt" << kExportee;
    QTest::newRow("200 rappels") << "deux_cents.txt"
                                 << "List.txt" <<
        [] {
            QStringList l;
            QDate d(2015, 1, 1);
            for (int n = 1; n <= 200; ++n, d = d.addDays(1))
                l.append(d.toString(QStringLiteral("dd/MM - ")) +
                         QStringLiteral("Rappel %1").arg(n, 3, 10, QChar(u'0')));
            // In date order: by month, then day.
            std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
                return a.mid(3, 2) + a.left(2) < b.mid(3, 2) + b.left(2);
            });
            return l;
        }();
    QTest::newRow("lignes diverses, triées")
        << "lignes_diverses.txt"
        << "Save.txt"
        << QStringList{QStringLiteral("01/05 - roule au mois suivant"),
                       QStringLiteral("12/05 - avec un tiret"), QStringLiteral("07/08 - "),
                       QStringLiteral("25/12 - Noël")};
}

// Afterwards the reminder file holds the imported reminders alone, in date
// order, and a dated copy of the replaced one is in the data folder.
void TestImport::importe()
{
    QFETCH(QString, source);
    QFETCH(QString, nom);
    QFETCH(QStringList, rappels);

    BancSauvegarde b(kAvant);
    QTemporaryDir dossierSource;
    const QString dossier = dossierSource.path() + u'/';
    ecriture(dossier + nom, fixture(source));

    const Import::IssueImport issue = Import::ImportSauvegarde(b.p, dossier, nom);
    QVERIFY(issue.reussie);
    QVERIFY(b.pt.dialogues.boites.isEmpty());
    b.demarre();
    QCOMPARE(b.p.nbRappels(), rappels.size());
    QCOMPARE(QString::fromUtf8(b.octets(QStringLiteral("NUVALDO.NVD"))),
             QString::fromUtf8(lignesCrLf(rappels)));

    const QStringList copies = b.copies(QStringLiteral("NUVALDO.NVD"));
    QCOMPARE(copies, QStringList{QStringLiteral("NUVALDO.NVD.20141211-230542.bak")});
    QCOMPARE(issue.copies, QStringList{b.donnees() + copies.first()});
    QCOMPARE(b.octets(copies.first()), lignesCrLf(kAvant));
    // The source has no preferences file: ours stays, without a copy.
    QVERIFY(b.copies(QStringLiteral("NUVALDO.NV2")).isEmpty());

    const QString message = Import::messageReussite(b.p.messages, b.p.nbRappels(), issue.copies);
    QCOMPARE(message, QStringLiteral("La sauvegarde a été importée avec succès\n\n"
                                     "Nombre de rappels : %1\n\n"
                                     "Avant l'importation, une copie des fichiers remplacés a été "
                                     "gardée :\n%2")
                          .arg(rappels.size())
                          .arg(issue.copies.first()));
}

void TestImport::sansRappelRienNeChange()
{
    BancSauvegarde b(kAvant);
    ecriture(b.donnees() + QStringLiteral("Sauvegarde.txt"),
             fixture(QStringLiteral("entete_seul.txt")));
    const Import::IssueImport issue =
        Import::ImportSauvegarde(b.p, b.donnees(), QStringLiteral("Sauvegarde.txt"));
    QVERIFY(!issue.reussie);
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
    QVERIFY(b.copies(QStringLiteral("NUVALDO.NVD")).isEmpty());
}

// A copied data folder brings its settings back with its reminders; the
// data folder's own backup leaves the settings alone.
void TestImport::preferencesDuDossierSource_data()
{
    QTest::addColumn<bool>("dossierDonnees");
    QTest::newRow("autre dossier") << false;
    QTest::newRow("dossier des données") << true;
}

void TestImport::preferencesDuDossierSource()
{
    QFETCH(bool, dossierDonnees);

    // Another program's data folder, whose memo differs from ours.
    BancSauvegarde autre(kExportee);
    autre.p.prefs.modifie(Enreg::kMemo1,
                          [](EnregPreference& e) { e.texte = QStringLiteral("Autre"); });
    ecriture(autre.donnees() + QStringLiteral("Save.txt"),
             fixture(QStringLiteral("save_linux.txt")));
    dechargeProgramme(autre.p);
    const QByteArray prefsAutre = autre.octets(QStringLiteral("NUVALDO.NV2"));

    BancSauvegarde b(kAvant);
    const QByteArray prefsAvant = b.octets(QStringLiteral("NUVALDO.NV2"));
    QVERIFY(prefsAvant != prefsAutre);
    QString dossier = autre.donnees();
    if (dossierDonnees) {
        dossier = b.donnees();
        ecriture(dossier + QStringLiteral("Save.txt"), fixture(QStringLiteral("save_linux.txt")));
    }

    const Import::IssueImport issue =
        Import::ImportSauvegarde(b.p, dossier, QStringLiteral("Save.txt"));
    QVERIFY(issue.reussie);
    QVERIFY(b.p.prefs.estOuvert());
    const QString memo = b.p.prefs.lit(Enreg::kMemo1).texte.trimmed();
    const QStringList copies = b.copies(QStringLiteral("NUVALDO.NV2"));
    if (dossierDonnees) {
        QVERIFY(memo != QStringLiteral("Autre"));
        QCOMPARE(b.octets(QStringLiteral("NUVALDO.NV2")), prefsAvant);
        QVERIFY(copies.isEmpty());
        QCOMPARE(issue.copies.size(), 1);
    } else {
        QCOMPARE(memo, QStringLiteral("Autre"));
        QCOMPARE(b.octets(QStringLiteral("NUVALDO.NV2")), prefsAutre);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(b.octets(copies.first()), prefsAvant);
        QCOMPARE(issue.copies.size(), 2);
    }
    b.demarre();
    QCOMPARE(b.p.nbRappels(), kLinux.size());
}

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
