// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BancSauvegarde.h"
#include "backup/Export.h"
#include "backup/Import.h"
#include "core/OutilsFichiers.h"
#include "prefs/Memo.h"

namespace {

// The reminder lines every test starts from. Their accents and the ampersand must come through the
// export byte for byte, since the expected files repeat them unchanged after the header.
const QStringList kRappels{QStringLiteral("06/01 - Galette"),
                           QStringLiteral("14/07 - Fête nationale"),
                           QStringLiteral("25/12 - Noël & réveillon")};

// Nine in the morning of the given day. Only the date reaches the export header, where the 1st is
// written "1er" in French and "1" in English.
QDateTime le(int annee, int mois, int jour)
{
    return QDateTime(QDate(annee, mois, jour), QTime(9, 0));
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void fichier_data();
    void fichier();
    void nonNEcritRien();
    void sansProgrammePourLesTextes();
    void dossierQuiRefuseLEcriture();
    void reimportee_data();
    void reimportee();
};

// Each row gives the clock, the locale, the memo, the file name the locale picks and the expected
// lines. The dash line is two characters longer than the title: "Liste des rappels de Nuvaldo - 2
// décembre 2014" has 46 characters, so it gets 48 dashes, and the English title has 43, so it gets
// 45. A memo follows the reminders after an empty line and a label, its CR LF pairs splitting it
// into separate lines.
void TestExport::fichier_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("attendu");

    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QString enteteFr = QStringLiteral("Liste des rappels de Nuvaldo - 1er décembre 2014");
    QTest::newRow("français le 1er, sans mémo")
        << le(2014, 12, 1) << fr << QString() << "Liste_Rappels.txt"
        << QStringList{enteteFr, QString(enteteFr.size() + 2, u'-')} + kRappels;
    QTest::newRow("français le 2, sans mémo")
        << le(2014, 12, 2) << fr << QString() << "Liste_Rappels.txt"
        << QStringList{QStringLiteral("Liste des rappels de Nuvaldo - 2 décembre 2014"),
                       QString(48, u'-')} +
               kRappels;
    QTest::newRow("français avec mémo")
        << le(2014, 12, 1) << fr << QStringLiteral("Acheter du pain\r\nAppeler Paul")
        << "Liste_Rappels.txt"
        << QStringList{enteteFr, QString(enteteFr.size() + 2, u'-')} + kRappels +
               QStringList{QString(), QStringLiteral("Contenu du mémo : "),
                           QStringLiteral("Acheter du pain"), QStringLiteral("Appeler Paul")};
    QTest::newRow("anglais le 1er")
        << le(2014, 12, 1) << uk << QString() << "List.txt"
        << QStringList{QStringLiteral("List of Nuvaldo reminders - 1 December 2014"),
                       QString(45, u'-')} +
               kRappels;
}

void TestExport::fichier()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QLocale, locale);
    QFETCH(QString, memo);
    QFETCH(QString, nom);
    QFETCH(QStringList, attendu);

    BancSauvegarde b(kRappels, maintenant, locale);
    // An empty memo is written for the rows without one, and then no memo section appears.
    Memo::ecritMemo(b.p.prefs, memo);
    QList<bool> sablier;
    // The callback is called with true before the work and with false after it. Recording the
    // calls checks that the busy state is both set and cleared, in that order.
    Export::imprimeNVD(b.p, [&](bool occupe) { sablier.append(occupe); });

    // Both sides are turned into text, so a mismatch prints readable lines rather than bytes.
    QCOMPARE(QString::fromUtf8(b.octets(nom)), QString::fromUtf8(lignesCrLf(attendu)));
    QCOMPARE(b.pt.shell.documentsOuverts, QStringList{b.donnees() + nom});
    QCOMPARE(sablier, (QList<bool>{true, false}));
    // Only the confirmation question is shown when writing and opening both succeed.
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QVERIFY(b.pt.dialogues.boites.first().estQuestion);
}

void TestExport::nonNEcritRien()
{
    BancSauvegarde b(kRappels, le(2014, 12, 1));
    // The queued answer is No to the confirmation, so the question is the only box, and its text
    // names the data folder.
    b.pt.dialogues.reponses = {false};
    Export::imprimeNVD(b.p);
    const DialoguesTest::Boite& question = b.pt.dialogues.boites.first();
    QCOMPARE(question.titre, QStringLiteral("Exportation de la liste des rappels"));
    QCOMPARE(question.texte,
             QStringLiteral("Un fichier nommé Liste_Rappels.txt va être créé et ouvert. \n\n"
                            "Il contiendra la liste de tous les rappels et sera situé à "
                            "l'emplacement suivant : \n%1\n\n"
                            "Les données pourront facilement être imprimées, importées depuis "
                            "Nuvaldo ou exportées vers d'autres applications\n\nConfirmez-vous ?")
                 .arg(b.donnees()));
    QVERIFY(!QFileInfo::exists(b.donnees() + QStringLiteral("Liste_Rappels.txt")));
    QVERIFY(b.pt.shell.documentsOuverts.isEmpty());
}

// The file is written; the message says it could not be shown.
void TestExport::sansProgrammePourLesTextes()
{
    BancSauvegarde b(kRappels, le(2014, 12, 1));
    // The test shell reports that the opening failed, and this must not undo the file just
    // written.
    b.pt.shell.ouvertureReussie = false;
    Export::imprimeNVD(b.p);
    const QString chemin = b.donnees() + QStringLiteral("Liste_Rappels.txt");
    QVERIFY(QFileInfo::exists(chemin));
    QCOMPARE(b.pt.dialogues.boites.size(), 2);
    const DialoguesTest::Boite& boite = b.pt.dialogues.boites.last();
    QVERIFY(!boite.estQuestion);
    // The error template's "%%" is filled with the full path, a blank and the file name.
    QCOMPARE(boite.texte, chemin + QStringLiteral(" Liste_Rappels.txt n'a pas pu être ouvert"));
    // The template itself stays for the next time.
    QCOMPARE(b.p.messages(u"Erreur/2"), QStringLiteral("%% n'a pas pu être ouvert"));
}

// The data folder refuses writing: the number the program gives refused
// access, and the file named.
void TestExport::dossierQuiRefuseLEcriture()
{
    BancSauvegarde b(kRappels, le(2014, 12, 1));
    const QString dossier = b.donnees();
    const QFileDevice::Permissions avant = QFile::permissions(dossier);
    // The folder is left readable and enterable only: it can still be listed, but no file can be
    // created in it.
    QVERIFY(QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        // The export runs inside this scope, so the ordinary rights apply to it alone. Under root
        // the folder's mode would not stop the write, hence the skip.
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        Export::imprimeNVD(b.p);
    }
    // The permissions come back before any check, so a failing check, which returns at once, does
    // not leave an unwritable folder for the temporary directory to remove.
    QVERIFY(QFile::setPermissions(dossier, avant));
    const QString chemin = dossier + QStringLiteral("Liste_Rappels.txt");
    QVERIFY(!QFileInfo::exists(chemin));
    QVERIFY(b.pt.shell.documentsOuverts.isEmpty());
    QCOMPARE(b.pt.dialogues.boites.size(), 2);
    const DialoguesTest::Boite& boite = b.pt.dialogues.boites.last();
    QCOMPARE(boite.titre, QStringLiteral("Erreur n°70"));
    QCOMPARE(boite.texte,
             QStringLiteral("Le fichier %1 n'a pas pu être écrit : son dossier refuse l'écriture.")
                 .arg(chemin));
}

// The export imports back to the same reminders, whatever its memo says:
// its lines are neither reminders nor lines left out.
void TestExport::reimportee_data()
{
    // The memos carry dates written with a dash and with a dot, and CR LF breaks, to show that
    // none of their lines is taken as a reminder on import.
    QTest::addColumn<QString>("memo");
    QTest::newRow("mémo simple") << "Penser au cadeau";
    QTest::newRow("mémo qui commence comme une date") << "01/05 - muguet à offrir";
    QTest::newRow("mémo de plusieurs lignes")
        << "Courses :\r\n12/06 - rendre le livre\r\n\r\n25.12 - sapin";
}

void TestExport::reimportee()
{
    QFETCH(QString, memo);
    BancSauvegarde b(kRappels, le(2014, 12, 1));
    Memo::ecritMemo(b.p.prefs, memo);
    Export::imprimeNVD(b.p);
    // The reminder file as the export left it: the reference the reloaded program must reproduce.
    const QByteArray avant = b.octets(QStringLiteral("NUVALDO.NVD"));
    // The boxes are emptied so the first box is the import summary rather than the export
    // question. The queued Yes accepts that summary.
    b.pt.dialogues.boites.clear();
    b.pt.dialogues.reponses = {true};
    // The reading is empty when the file is refused, which ends the test at the next check.
    const std::optional<Import::Lecture> lecture =
        Import::IsThisFileGoodtoImport(b.p, {b.donnees(), QStringLiteral("Liste_Rappels.txt")});
    QVERIFY(lecture);
    const QString resume = b.pt.dialogues.boites.first().texte;
    QVERIFY2(resume.contains(QStringLiteral("Nombre de rappels contenus dans ce fichier : 3\n")),
             qPrintable(resume));
    // A memo line read as a line left out would add this wording to the summary.
    QVERIFY2(!resume.contains(QStringLiteral("laissées de côté")), qPrintable(resume));
    QVERIFY(Import::ImportSauvegarde(b.p, *lecture).reussie);
    // The comparison waits for the restart, so it sees what the program reloaded and not only the
    // file the import wrote.
    b.demarre();
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), avant);
    QCOMPARE(b.p.nbRappels(), kRappels.size());
}

// No widget is created here: the dialogs and the shell go through the test platform, so the core
// application is enough.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
