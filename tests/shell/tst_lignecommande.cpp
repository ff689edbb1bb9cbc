// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Messages.h"
#include "platform/test/PlateformeTest.h"
#include "shell/LigneCommande.h"
#include "views/SeptJours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The French desktop locale used by Banc and for the day headers rebuilt in commeLaListe.
const QLocale kFrancais(QLocale::French, QLocale::France);

// A missing or unreadable fixture gives an empty array instead of failing here, so the test then
// fails on the content it expected.
QByteArray fixture(const QString& nom)
{
    QFile f(QStringLiteral(NUVALDO_FIXTURES_DIR "/") + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A data folder holding one reminder file, read by the command line on a
// French desktop.
struct Banc
{
    // tmp is declared before pt and so is built first, which makes tmp.path() valid here; the data
    // folder is then created under it.
    Banc() : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/')
    {
        pt.regional.regle(kFrancais);
        QDir().mkpath(donnees());
    }

    // The data folder the test platform uses: tmp/Nuvaldo/, with a trailing slash so file names
    // can be appended directly.
    QString donnees() const { return tmp.path() + QStringLiteral("/Nuvaldo/"); }

    // Overwrites the reminder file with the given bytes, unchanged, so encoding and line-ending
    // fixtures reach the command line as stored.
    void place(const QByteArray& octets) const
    {
        QFile f(donnees() + QStringLiteral("NUVALDO.NVD"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    // Reads the reminder file back; an empty array when it cannot be opened, such as when it is a
    // directory.
    QByteArray contenu() const
    {
        QFile f(donnees() + QStringLiteral("NUVALDO.NVD"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Clears both outputs, then runs with the program name prepended as the first argument, as a
    // real command line would be; the returned int is the LigneCommande status.
    int lance(const QStringList& arguments)
    {
        sortie.clear();
        erreurs.clear();
        // The command line gets the test platform's folders, regional settings, clock and dialogs,
        // so the tests can set the date and count boxes.
        LigneCommande ligne({pt.dossiers, pt.regional, pt.horloge, pt.dialogues, {}});
        return ligne.lance(QStringList{QStringLiteral("nuvaldo")} + arguments, sortie, erreurs);
    }

    QTemporaryDir tmp;
    PlateformeTest pt;
    QString sortie;
    QString erreurs;
};

// The program as installed, run in `tmp` with no display on a data folder
// whose reminder file holds `octets`; false when the file could not be made.
bool installe(QProcess& p, const QTemporaryDir& tmp, const QByteArray& octets)
{
    const QString donnees = tmp.path() + QStringLiteral("/Nuvaldo/");
    QFile f(donnees + QStringLiteral("NUVALDO.NVD"));
    // Fails when the folder cannot be made, the file cannot be opened, or fewer bytes are written
    // than given.
    if (!QDir().mkpath(donnees) || !f.open(QIODevice::WriteOnly) ||
        f.write(octets) != octets.size())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variable and no forced platform, the child has no display, so a successful
    // run shows the command line works without one.
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(nom));
    // The data folder checks below show the program reads its reminder file from tmp/Nuvaldo/
    // under this data home.
    env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.path() + QStringLiteral("/config"));
    // A French UTF-8 locale, matching the French words and raw UTF-8 bytes the tests expect.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    p.setProcessEnvironment(env);
    // The working directory is tmp, so a relative export name such as rappels.ics is written
    // there.
    p.setWorkingDirectory(tmp.path());
    return true;
}

// Everything the data folder holds, hidden files too.
QStringList entrees(const QString& donnees)
{
    // Listing hidden entries too lets the tests prove no lock file or dated copy was left beside
    // the reminder file.
    return QDir(donnees).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The reminder file's bytes, or an empty array when it cannot be read.
QByteArray octetsRappels(const QString& donnees)
{
    QFile f(donnees + QStringLiteral("NUVALDO.NVD"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One line on standard error, named after the program.
bool uneLigneDErreur(const QByteArray& erreur)
{
    // For example "nuvaldo: Option inconnue : -x\n" passes, while text on two lines or without a
    // final newline fails.
    return erreur.startsWith("nuvaldo: ") && erreur.endsWith('\n') && erreur.count('\n') == 1;
}

} // namespace

class TestLigneCommande : public QObject
{
    Q_OBJECT

private slots:
    void fenetre_data();
    void fenetre();
    void mauvaisArguments_data();
    void mauvaisArguments();
    void lignes_data();
    void lignes();
    void fichierARepare_data();
    void fichierARepare();
    void fichierIllisible();
    void commeLaListe();
    void programme();
    void calendrier();
};

void TestLigneCommande::fenetre_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fenetre");
    // Only no argument, a session resume and the platform option open a window; any other option,
    // even an unknown one, and a bare argument do not.
    QTest::newRow("sans argument") << QStringList() << true;
    QTest::newRow("reprise de session") << QStringList{"-session", "1234"} << true;
    QTest::newRow("plateforme") << QStringList{"--platform=offscreen"} << true;
    QTest::newRow("--today") << QStringList{"--today"} << false;
    QTest::newRow("-h") << QStringList{"-h"} << false;
    // A slip of the pen must not open a window for a script.
    QTest::newRow("option inconnue") << QStringList{"--tomorrow"} << false;
    QTest::newRow("argument seul") << QStringList{"rappels"} << false;
}

void TestLigneCommande::fenetre()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fenetre);
    // ouvreFenetre is static and decides from the argument list alone, before anything is loaded.
    QCOMPARE(LigneCommande::ouvreFenetre(QStringList{QStringLiteral("nuvaldo")} + arguments),
             fenetre);
}

void TestLigneCommande::mauvaisArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The day count is checked against 1 to 366: 0 and 367 fall just outside, a word is refused,
    // and so is an explicit plus sign, even in the --next=value form.
    QTest::newRow("zéro jour") << QStringList{"--next", "0"}
                               << "Le nombre de jours doit aller de 1 à 366 : 0";
    QTest::newRow("367 jours") << QStringList{"--next", "367"}
                               << "Le nombre de jours doit aller de 1 à 366 : 367";
    QTest::newRow("pas un nombre")
        << QStringList{"--next", "huit"} << "Le nombre de jours doit aller de 1 à 366 : huit";
    QTest::newRow("signe plus") << QStringList{"--next=+8"}
                                << "Le nombre de jours doit aller de 1 à 366 : +8";
    QTest::newRow("nombre manquant")
        << QStringList{"--next"} << "Il manque une valeur après --next";
    QTest::newRow("date manquante")
        << QStringList{"--today", "--date"} << "Il manque une valeur après --date";
    // 2027 is a common year, so its 29 February is refused; only the strict year-month-day form is
    // accepted, with no French order and no time part.
    QTest::newRow("29 février d'une année commune")
        << QStringList{"--date", "2027-02-29"}
        << "Date non valide, AAAA-MM-JJ attendu : 2027-02-29";
    QTest::newRow("date à la française") << QStringList{"--date", "29/02/2028"}
                                         << "Date non valide, AAAA-MM-JJ attendu : 29/02/2028";
    QTest::newRow("date et heure") << QStringList{"--date", "2028-02-29T10:00"}
                                   << "Date non valide, AAAA-MM-JJ attendu : 2028-02-29T10:00";
    QTest::newRow("option longue inconnue")
        << QStringList{"--tomorrow"} << "Option inconnue : --tomorrow";
    QTest::newRow("option courte inconnue") << QStringList{"-x"} << "Option inconnue : -x";
    QTest::newRow("argument en trop")
        << QStringList{"--today", "demain"} << "Argument inattendu : demain";
    // --today and --next exclude each other, and --export-ics excludes --today, --next and --date.
    QTest::newRow("deux listes") << QStringList{"--today", "--next", "3"}
                                 << "--today et --next ne vont pas ensemble.";
    QTest::newRow("calendrier sans fichier")
        << QStringList{"--export-ics"} << "Il manque une valeur après --export-ics";
    // An empty value after the equals sign counts as a missing value.
    QTest::newRow("calendrier au nom vide")
        << QStringList{"--export-ics="} << "Il manque une valeur après --export-ics";
    const QString seul = QStringLiteral("--export-ics ne va pas avec --today, --next ou --date.");
    QTest::newRow("calendrier et liste") << QStringList{"--export-ics", "-", "--next", "8"} << seul;
    QTest::newRow("calendrier et date")
        << QStringList{"--export-ics", "r.ics", "--date", "2026-07-14"} << seul;
}

void TestLigneCommande::mauvaisArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    Banc b;
    b.place(fixture(QStringLiteral("shell/annee.nvd")));
    // Every bad argument gives MauvaisArguments, one error line made of the program name, the
    // message and a newline, and nothing on standard output.
    QCOMPARE(b.lance(arguments), int(LigneCommande::MauvaisArguments));
    QCOMPARE(b.erreurs, QStringLiteral("nuvaldo: ") + message + u'\n');
    QVERIFY(b.sortie.isEmpty());
}

void TestLigneCommande::lignes_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("attendu");

    // annee.nvd: 1/1, 5/1, 6/1, 28/2, 29/2, 1/3, 13/12, 14/12, 28/12, 29/12, 31/12.
    QTest::newRow("aujourd'hui") << QDate(2026, 12, 13) << QStringList{"--today"}
                                 << "2026-12-13\tAujourd'hui\n";
    QTest::newRow("sans liste, aujourd'hui")
        << QDate(2026, 12, 13) << QStringList{"--date", "2026-12-14"} << "2026-12-14\tDemain\n";
    // Nothing falls on 1 June: the output is empty and the status is still Reussi.
    QTest::newRow("rien aujourd'hui") << QDate(2026, 6, 1) << QStringList{"--today"} << "";
    // 28 December + 8 days is 5 January; the 6th is not yet listed.
    QTest::newRow("fin d'année, 8 jours")
        << QDate(2026, 12, 28) << QStringList{"--next", "8"}
        << "2026-12-29\tLendemain\n2026-12-31\tRéveillon\n2027-01-01\tJour de l'an\n"
           "2027-01-05\tCinq\n";
    // --date overrides the clock: from 30 December, one day reaches only 31 December.
    QTest::newRow("--date prend le pas sur l'horloge")
        << QDate(2026, 6, 1) << QStringList{"--next", "1", "--date", "2026-12-30"}
        << "2026-12-31\tRéveillon\n";
    // In the common year 2027 the 29 February reminder is listed on 1 March, ahead of the 1 March
    // reminder of the same day.
    QTest::newRow("29 février d'une année commune, le 1er mars")
        << QDate(2027, 2, 27) << QStringList{"--next", "2"}
        << "2027-02-28\tVeille\n2027-03-01\tBissextile\n2027-03-01\tMars\n";
    // In the leap year 2028 it keeps its own day, and two days from 27 February stop before 1
    // March, so Mars is not listed.
    QTest::newRow("29 février d'une année bissextile")
        << QDate(2028, 2, 27) << QStringList{"--next", "2"}
        << "2028-02-28\tVeille\n2028-02-29\tBissextile\n";
    QTest::newRow("1er mars commun, aujourd'hui") << QDate(2027, 3, 1) << QStringList{"--today"}
                                                  << "2027-03-01\tBissextile\n2027-03-01\tMars\n";
    // 2027 has 365 days: the 366th day after 13 December 2026 is 14 December 2027.
    QTest::newRow("366 jours, un rappel deux fois")
        << QDate(2026, 12, 13) << QStringList{"--next", "366"}
        << "2026-12-14\tDemain\n2026-12-28\tVingt-huit\n2026-12-29\tLendemain\n"
           "2026-12-31\tRéveillon\n2027-01-01\tJour de l'an\n2027-01-05\tCinq\n"
           "2027-01-06\tSix\n2027-02-28\tVeille\n2027-03-01\tBissextile\n2027-03-01\tMars\n"
           "2027-12-13\tAujourd'hui\n2027-12-14\tDemain\n";
}

void TestLigneCommande::lignes()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QStringList, arguments);
    QFETCH(QString, attendu);
    Banc b;
    b.place(fixture(QStringLiteral("shell/annee.nvd")));
    // The clock is set to 23:59 on the chosen day, and the expected lines show that day is still
    // today.
    b.pt.horloge.regle(QDateTime(aujourdhui, QTime(23, 59)));
    QCOMPARE(b.lance(arguments), int(LigneCommande::Reussi));
    QCOMPARE(b.sortie, attendu);
    QVERIFY(b.erreurs.isEmpty());
    // A successful run shows no dialog box at all.
    QVERIFY(b.pt.dialogues.boites.isEmpty());
}

void TestLigneCommande::fichierARepare_data()
{
    QTest::addColumn<QString>("nomFixture");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("attendu");

    // An empty file and a file holding only an empty line both give no output and success.
    QTest::newRow("vide") << "store/vide.nvd" << QStringList{"--next", "366"} << "";
    QTest::newRow("une ligne vide") << "store/ligne_vide.nvd" << QStringList{"--next", "366"} << "";
    // Start-up would sort the file: same-day reminders in dictionary order.
    QTest::newRow("désordre")
        << "store/desordre.nvd" << QStringList{"--today", "--date", "2026-07-14"}
        << "2026-07-14\tabricot\n2026-07-14\tÉlan\n2026-07-14\telle\n2026-07-14\tzèbre\n"
           "2026-07-14\tZoé\n";
    // Start-up would mend the separators and drop the line "5/3 - x".
    QTest::newRow("séparateurs")
        << "store/separateur_point.nvd" << QStringList{"--next", "366", "--date", "2026-03-01"}
        << "2026-04-03\tséparé par une lettre\n2026-07-14\tFête nationale\n2026-12-25\tNoël\n"
           "2027-01-01\tJour de l'an\n";
    // A Windows-1252 file is read with its accents intact, and standard output carries them in the
    // expected string.
    QTest::newRow("Windows-1252") << "store/windows1252.nvd"
                                  << QStringList{"--today", "--date", "2026-05-01"}
                                  << "2026-05-01\tMuguet déjà en fleur\n";
}

void TestLigneCommande::fichierARepare()
{
    QFETCH(QString, nomFixture);
    QFETCH(QStringList, arguments);
    QFETCH(QString, attendu);
    Banc b;
    const QByteArray avant = fixture(nomFixture);
    b.place(avant);
    QCOMPARE(b.lance(arguments), int(LigneCommande::Reussi));
    QCOMPARE(b.sortie, attendu);
    // Left byte for byte, and no dated copy beside it.
    QCOMPARE(b.contenu(), avant);
    // Only the reminder file is in the folder, so the run left no backup, lock or temporary file.
    QCOMPARE(QDir(b.donnees()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("NUVALDO.NVD")});
    QVERIFY(b.pt.dialogues.boites.isEmpty());
}

// A folder where the file should be: said, status 1, nothing printed or moved.
void TestLigneCommande::fichierIllisible()
{
    Banc b;
    // A directory under the reminder file's name is what makes the file unreadable here.
    QVERIFY(QDir().mkpath(b.donnees() + QStringLiteral("NUVALDO.NVD")));
    QCOMPARE(b.lance({QStringLiteral("--next"), QStringLiteral("8")}),
             int(LigneCommande::FichierIllisible));
    QVERIFY(b.sortie.isEmpty());
    // The failure is reported as exactly one recorded box, and the directory is left where it was.
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QVERIFY(QFileInfo(b.donnees() + QStringLiteral("NUVALDO.NVD")).isDir());
    QCOMPARE(QDir(b.donnees()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("NUVALDO.NVD")});
}

// Every day of a common and of a leap year: the next 8 days give the
// reminders of the 8-day list, day for day and in its order.
void TestLigneCommande::commeLaListe()
{
    // A date-sorted list holding 29 February, two reminders on 1 March and reminders at both ends
    // of the year, so year wrapping and the leap day are both compared.
    const QList<Rappel> rappels{{1, 1, "Jour de l'an"}, {2, 1, "Deux"},     {28, 2, "Veille"},
                                {29, 2, "Bissextile"},  {1, 3, "Mars"},     {1, 3, "Mars bis"},
                                {14, 7, "Fête"},        {30, 12, "Trente"}, {31, 12, "Réveillon"}};
    Messages messages;
    messages.getLangueFR();
    const QString separateur(100, u'=');
    // Every day of 2027, a common year, and of 2028, a leap year.
    for (QDate jour(2027, 1, 1); jour < QDate(2029, 1, 1); jour = jour.addDays(1)) {
        ContexteSeptJours c;
        c.aujourdhui = jour;
        c.estFrancais = true;
        // Both special dates are set to 30 December 1899, outside the years compared, so they can
        // add no line to either list.
        c.changementHeure = QDate(1899, 12, 30);
        c.feteDesMeres = QDate(1899, 12, 30);
        // The first reminder after today, as the main window finds it at start.
        c.indexProchainAuDemarrage = 1;
        for (qsizetype i = 0; i < rappels.size(); ++i) {
            if (dateDuRappel(rappels.at(i), jour.year()) > jour) {
                c.indexProchainAuDemarrage = int(i + 1);
                break;
            }
        }
        // The window's eight-day list, as lines of headers, reminder texts and separators.
        const QStringList liste = getNext7(rappels, c, kFrancais, messages).lignes;
        QStringList depuisLignes;
        // The command-line listing over the same eight days, one date-tab-text line per reminder.
        const QString texte = LigneCommande::lignes(rappels, jour, 1, 8);
        // Each command-line line is rebuilt in the window's layout: a day header from its date,
        // the text after the tab, and a line of 100 equals signs.
        for (const QString& l : texte.split(u'\n', Qt::SkipEmptyParts)) {
            const QDate date = QDate::fromString(l.section(u'\t', 0, 0), Qt::ISODate);
            depuisLignes << enteteSeptJours(date, kFrancais, true) << l.section(u'\t', 1)
                         << separateur;
        }
        // The failing day is printed in ISO form.
        QVERIFY2(depuisLignes == liste, qPrintable(jour.toString(Qt::ISODate)));
    }
}

// The installed program itself: no display, no lock, the file untouched,
// UTF-8 lines ended by LF, and a bad argument in one line with status 2.
void TestLigneCommande::programme()
{
    QTemporaryDir tmp;
    const QString donnees = tmp.path() + QStringLiteral("/Nuvaldo/");
    const QByteArray avant = fixture(QStringLiteral("store/desordre.nvd"));
    QProcess p;
    QVERIFY(installe(p, tmp, avant));
    // From 10 July, eight days reach 14 July, where the five reminders of the unsorted fixture
    // fall.
    p.start(QStringLiteral(NUVALDO_PROGRAMME), {"--next", "8", "--date", "2026-07-10"});
    // A minute is allowed for the child process to finish.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // The expected standard output as raw bytes: UTF-8 text with LF line endings, in the same
    // sorted order as the unsorted row of fichierARepare.
    QCOMPARE(p.readAllStandardOutput(),
             QByteArray("2026-07-14\tabricot\n2026-07-14\t\xc3\x89lan\n2026-07-14\telle\n"
                        "2026-07-14\tz\xc3\xa8"
                        "bre\n2026-07-14\tZo\xc3\xa9\n"));
    QCOMPARE(entrees(donnees), QStringList{QStringLiteral("NUVALDO.NVD")});
    QCOMPARE(octetsRappels(donnees), avant);

    // 400 is outside 1 to 366: status 2, nothing on standard output and a single error line.
    p.start(QStringLiteral(NUVALDO_PROGRAMME), {"--next", "400"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QByteArray erreur = p.readAllStandardError();
    QVERIFY2(uneLigneDErreur(erreur), erreur.constData());
}

// The program writes every reminder as a calendar to a file or to standard
// output, without a window, a lock or a change in the data folder; a file
// it cannot write is one line and status 1.
void TestLigneCommande::calendrier()
{
    QTemporaryDir tmp;
    const QString donnees = tmp.path() + QStringLiteral("/Nuvaldo/");
    const QByteArray avant = fixture(QStringLiteral("shell/annee.nvd"));
    QProcess p;
    QVERIFY(installe(p, tmp, avant));
    // DTSTAMP lines record the time of each export and so differ between runs; they are dropped
    // before two exports are compared.
    const auto sansHorodatage = [](const QByteArray& ics) {
        QByteArrayList lignes = ics.split('\n');
        lignes.removeIf([](const QByteArray& l) { return l.startsWith("DTSTAMP:"); });
        return lignes.join('\n');
    };

    // "-" as the file name sends the calendar to standard output.
    p.start(QStringLiteral(NUVALDO_PROGRAMME), {"--export-ics", "-"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardError().isEmpty());
    const QByteArray sortie = p.readAllStandardOutput();
    // The calendar lines end in CRLF, as iCalendar requires, and the output is printed on failure.
    QVERIFY2(sortie.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"), sortie.constData());
    QVERIFY(sortie.endsWith("END:VCALENDAR\r\n"));
    // The eleven lines of the file, the accent as typed.
    QCOMPARE(sortie.count("BEGIN:VEVENT\r\n"), 11);
    QVERIFY(sortie.contains("SUMMARY:R\xc3\xa9veillon\r\n"));
    QVERIFY(sortie.contains("SUMMARY:Jour de l'an\r\n"));

    p.start(QStringLiteral(NUVALDO_PROGRAMME), {"--export-ics", "rappels.ics"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QFile ics(tmp.path() + QStringLiteral("/rappels.ics"));
    QVERIFY(ics.open(QIODevice::ReadOnly));
    // The file written matches the standard-output export line for line, apart from the time
    // stamps.
    QCOMPARE(sansHorodatage(ics.readAll()), sansHorodatage(sortie));

    // The data folder as it was: no lock, no copy, the file byte for byte.
    QCOMPARE(entrees(donnees), QStringList{QStringLiteral("NUVALDO.NVD")});
    QCOMPARE(octetsRappels(donnees), avant);

    // The parent folder does not exist: status 1, one error line, and the folder is not created.
    p.start(QStringLiteral(NUVALDO_PROGRAMME),
            {"--export-ics", tmp.path() + QStringLiteral("/absent/rappels.ics")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QByteArray erreur = p.readAllStandardError();
    QVERIFY2(uneLigneDErreur(erreur), erreur.constData());
    QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("/absent")));
}

QTEST_GUILESS_MAIN(TestLigneCommande)
#include "tst_lignecommande.moc"
