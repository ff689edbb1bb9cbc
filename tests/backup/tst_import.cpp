// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BancSauvegarde.h"
#include "backup/Import.h"
#include "core/Contexte.h"
#include "core/OutilsFichiers.h"
#include "i18n/Messages.h"

#include <sys/stat.h>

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

// The memo headings of the built-in table and of the shipped language files.
QStringList titresMemo()
{
    Chemins chemins;
    chemins.dossierLangues = QStringLiteral(NUVALDO_DATA_DIR "/lang/");
    return Import::titresMemo(Messages(), chemins);
}

// What may stand in the reminder file's place when an import replaces it.
enum class Objet
{
    Fifo,
    LienVersDevZero,
    Dossier,
    Illisible,
};

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void nettoie_data();
    void nettoie();
    void ligneSansTiret_data();
    void ligneSansTiret();
    void resume_data();
    void resume();
    void sourceIllisible_data();
    void sourceIllisible();
    void importe_data();
    void importe();
    void importeCeQueLeResumeMontrait();
    void sansRappelRienNeChange();
    void objetALaPlaceDuFichier_data();
    void objetALaPlaceDuFichier();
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
    // The memo block is neither reminders nor lines left out.
    QTest::newRow("liste exportée avec mémo") << "liste_exportee.txt"
                                              << "/" << true << kExportee << 0;
    QTest::newRow("mémo dont les lignes commencent comme des dates")
        << "liste_exportee_memo_dates.txt"
        << "/" << true << kExportee << 0;
    QTest::newRow("liste exportée en anglais, importée en français")
        << "list_exported_memo.txt"
        << "/" << true << kExportee << 0;
    // Saved again as "Unicode" by a Windows editor.
    QTest::newRow("sauvegarde en UTF-16 petit-boutiste") << "sauvegarde_utf16.txt"
                                                         << "/" << true << kWindows << 0;
    QTest::newRow("sauvegarde en UTF-16 gros-boutiste") << "sauvegarde_utf16be.txt"
                                                        << "/" << true << kWindows << 0;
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
    const Import::Contenu c = Import::nettoyageFichierSauv(
        QFile::encodeName(chemin), reglages(sepDate, jourAvantMois), titresMemo(), &erreur);
    QVERIFY(!erreur);
    QCOMPARE(c.lignes, lignes);
    QCOMPARE(c.lignesLaissees, laissees);
}

// A line whose date is not followed by " - " gets it once: a dash there,
// blanks around it or not, is that dash.
void TestImport::ligneSansTiret_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("tiret sans texte") << "15/02 -"
                                      << "15/02 - ";
    QTest::newRow("tiret collé") << "16/02-sans blanc"
                                 << "16/02 - sans blanc";
    QTest::newRow("tiret collé au texte") << "17/02 -x"
                                          << "17/02 - x";
    QTest::newRow("tiret collé à la date") << "18/02- y"
                                           << "18/02 - y";
    QTest::newRow("date seule") << "19/02"
                                << "19/02 - ";
    QTest::newRow("texte sans tiret") << "20/02 Noël"
                                      << "20/02 - Noël";
    // As the reminder file has it: the text is kept as it stands.
    QTest::newRow("forme du fichier") << "21/02 - texte"
                                      << "21/02 - texte";
    QTest::newRow("texte qui commence par un tiret") << "22/02 - - tiret"
                                                     << "22/02 - - tiret";
    QTest::newRow("texte qui commence par des blancs") << "23/02 -   blancs"
                                                       << "23/02 -   blancs";
}

void TestImport::ligneSansTiret()
{
    QFETCH(QString, source);
    QFETCH(QString, ligne);
    const Import::Contenu c = Import::nettoie(source, reglages(QStringLiteral("/"), true));
    QCOMPARE(c.lignes, QStringList{ligne});
    QCOMPARE(c.lignesLaissees, 0);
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

    QVERIFY(!Import::IsThisFileGoodtoImport(b.p, {dossier, QStringLiteral("Sauvegarde.txt")}));
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = b.pt.dialogues.boites.first();
    QCOMPARE(boite.texte, texte.arg(dossier));
    QCOMPARE(boite.titre, QStringLiteral("Résumé du fichier sélectionné"));
    QCOMPARE(boite.estQuestion, question);
    // Only a summary: the reminders stay.
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
}

enum class SorteSource
{
    Absente,
    Fifo,
    Peripherique,
    TropGrande,
    Illisible,
};

// A source that cannot be read: one message, in the user's language, that
// names it; no summary after it.
void TestImport::sourceIllisible_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("effacée après avoir été listée")
        << int(SorteSource::Absente) << fr << "Erreur n°53"
        << "Le fichier %1 n'a pas pu être ouvert. Il a probablement été renommé, déplacé ou "
           "effacé";
    QTest::newRow("FIFO") << int(SorteSource::Fifo) << fr << "Erreur n°75"
                          << "Le fichier %1 n'est pas un fichier ordinaire : Nuvaldo ne l'a pas "
                             "lu.";
    QTest::newRow("lien vers un périphérique")
        << int(SorteSource::Peripherique) << fr << "Erreur n°75"
        << "Le fichier %1 n'est pas un fichier ordinaire : Nuvaldo ne l'a pas lu.";
    QTest::newRow("200 Mo") << int(SorteSource::TropGrande) << fr << "Erreur n°75"
                            << "Le fichier %1 fait plus de 4 Mo : c'est bien trop pour une "
                               "sauvegarde ou une liste de Nuvaldo, il n'a pas été lu.";
    QTest::newRow("200 MB, in English")
        << int(SorteSource::TropGrande) << uk << "Error #75"
        << "The file %1 is larger than 4 MB: far too large for a Nuvaldo backup or list, it has "
           "not been read.";
    QTest::newRow("sans droit de lecture")
        << int(SorteSource::Illisible) << fr << "Erreur n°70"
        << "Le fichier %1 ne peut pas être lu : vous n'avez pas le droit de le lire.";
    QTest::newRow("no read permission, in English")
        << int(SorteSource::Illisible) << uk << "Error #70"
        << "The file %1 cannot be read: you are not allowed to read it.";
}

void TestImport::sourceIllisible()
{
    QFETCH(int, source);
    QFETCH(QLocale, locale);
    QFETCH(QString, titre);
    QFETCH(QString, texte);

    BancSauvegarde b(kAvant, QDateTime(QDate(2014, 12, 11), QTime(23, 5, 42)), locale);
    QTemporaryDir dossierSource;
    const QString dossier = dossierSource.path() + u'/';
    const QString chemin = dossier + QStringLiteral("Save.txt");
    switch (SorteSource(source)) {
    case SorteSource::Absente:
        break;
    case SorteSource::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        break;
    case SorteSource::Peripherique:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
        break;
    case SorteSource::TropGrande: {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(200 * 1000 * 1000));
        break;
    }
    case SorteSource::Illisible:
        ecriture(chemin, fixture(QStringLiteral("save_linux.txt")));
        QVERIFY(QFile::setPermissions(chemin, QFileDevice::Permissions()));
        break;
    }
    const OutilsFichiers::DroitsOrdinaires droits;
    if (!droits.actif())
        QSKIP("root's access past a file's mode could not be set aside");

    QVERIFY(!Import::IsThisFileGoodtoImport(b.p, {dossier, QStringLiteral("Save.txt")}));
    const QList<DialoguesTest::Boite>& boites = b.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    QCOMPARE(boites.first().titre, titre);
    QCOMPARE(boites.first().texte, texte.arg(chemin));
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

    const Import::IssueImport issue =
        Import::ImportSauvegarde(b.p, Import::litSource(b.p, {dossier, nom}));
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

// The file changes while its summary waits for an answer (the automatic
// backup rewrote it, the user edited it): Yes imports what was shown.
void TestImport::importeCeQueLeResumeMontrait()
{
    BancSauvegarde b(kAvant);
    const QString source = b.donnees() + QStringLiteral("Sauvegarde.txt");
    ecriture(source, fixture(QStringLiteral("sauvegarde_windows1252.txt")));
    b.pt.dialogues.reponses = {true};
    b.pt.dialogues.pendantLaProchaine = [&] {
        ecriture(source, fixture(QStringLiteral("entete_seul.txt")));
    };

    const std::optional<Import::Lecture> lecture =
        Import::IsThisFileGoodtoImport(b.p, {b.donnees(), QStringLiteral("Sauvegarde.txt")});
    QVERIFY(lecture);
    QVERIFY(b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Nombre de rappels contenus dans ce fichier : 6")));
    QVERIFY(Import::ImportSauvegarde(b.p, *lecture).reussie);
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    b.demarre();
    QCOMPARE(b.p.nbRappels(), kWindows.size());
    QCOMPARE(QString::fromUtf8(b.octets(QStringLiteral("NUVALDO.NVD"))),
             QString::fromUtf8(lignesCrLf(kWindows)));
}

// Nothing to import: the reminders stay, and the user is told why.
void TestImport::sansRappelRienNeChange()
{
    BancSauvegarde b(kAvant);
    ecriture(b.donnees() + QStringLiteral("Sauvegarde.txt"),
             fixture(QStringLiteral("entete_seul.txt")));
    const Import::IssueImport issue = Import::ImportSauvegarde(
        b.p, Import::litSource(b.p, {b.donnees(), QStringLiteral("Sauvegarde.txt")}));
    QVERIFY(!issue.reussie);
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), lignesCrLf(kAvant));
    QVERIFY(b.copies(QStringLiteral("NUVALDO.NVD")).isEmpty());
    const QList<DialoguesTest::Boite>& boites = b.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    QCOMPARE(boites.first().texte, QStringLiteral("CE FICHIER NE CONTIENT AUCUN RAPPEL !"));
    QCOMPARE(boites.first().titre, QStringLiteral("Résumé du fichier sélectionné"));
}

// Whatever stands in the reminder file's place and cannot be read is moved
// aside under the dated name, as a save does, and the import goes on: no
// endless read, no wait for a writer, no refusal.
void TestImport::objetALaPlaceDuFichier_data()
{
    QTest::addColumn<int>("objet");
    QTest::newRow("FIFO") << int(Objet::Fifo);
    QTest::newRow("lien vers /dev/zero") << int(Objet::LienVersDevZero);
    QTest::newRow("dossier") << int(Objet::Dossier);
    QTest::newRow("fichier sans droit de lecture") << int(Objet::Illisible);
}

void TestImport::objetALaPlaceDuFichier()
{
    QFETCH(int, objet);
    BancSauvegarde b(kAvant);
    const QString rappels = b.donnees() + QStringLiteral("NUVALDO.NVD");
    const QByteArray natif = QFile::encodeName(rappels);
    if (Objet(objet) != Objet::Illisible)
        QVERIFY(QFile::remove(rappels));
    switch (Objet(objet)) {
    case Objet::Fifo:
        QCOMPARE(::mkfifo(natif.constData(), 0600), 0);
        break;
    case Objet::LienVersDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), rappels));
        break;
    case Objet::Dossier:
        QVERIFY(QDir().mkdir(rappels));
        break;
    case Objet::Illisible:
        QVERIFY(QFile::setPermissions(rappels, QFileDevice::Permissions()));
        break;
    }
    QTemporaryDir dossierSource;
    const QString dossier = dossierSource.path() + u'/';
    ecriture(dossier + QStringLiteral("Save.txt"), fixture(QStringLiteral("save_linux.txt")));
    Import::IssueImport issue;
    {
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        issue = Import::ImportSauvegarde(
            b.p, Import::litSource(b.p, {dossier, QStringLiteral("Save.txt")}));
    }
    QVERIFY(issue.reussie);
    QVERIFY(b.pt.dialogues.boites.isEmpty());
    const QString deCote = b.donnees() + QStringLiteral("NUVALDO.NVD.20141211-230542.bak");
    QCOMPARE(issue.copies, QStringList{deCote});
    // The very object, moved: a link stays a link, a FIFO a FIFO.
    struct stat etat = {};
    QCOMPARE(::lstat(QFile::encodeName(deCote).constData(), &etat), 0);
    switch (Objet(objet)) {
    case Objet::Fifo:
        QVERIFY(S_ISFIFO(etat.st_mode));
        break;
    case Objet::LienVersDevZero:
        QCOMPARE(QFileInfo(deCote).symLinkTarget(), QStringLiteral("/dev/zero"));
        break;
    case Objet::Dossier:
        QVERIFY(S_ISDIR(etat.st_mode));
        break;
    case Objet::Illisible:
        QVERIFY(QFile::setPermissions(deCote, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD.20141211-230542.bak")), lignesCrLf(kAvant));
        break;
    }
    b.demarre();
    QCOMPARE(b.p.nbRappels(), kLinux.size());
    QCOMPARE(QString::fromUtf8(b.octets(QStringLiteral("NUVALDO.NVD"))),
             QString::fromUtf8(lignesCrLf(kLinux)));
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

    const Import::IssueImport issue = Import::ImportSauvegarde(
        b.p, Import::litSource(b.p, {dossier, QStringLiteral("Save.txt")}));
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
