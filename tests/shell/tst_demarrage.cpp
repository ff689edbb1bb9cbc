// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FichierTexte.h"
#include "core/OutilsFichiers.h"
#include "i18n/Messages.h"
#include "platform/real/InstanceUniqueReelle.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/Preferences.h"
#include "shell/ControleRegional.h"
#include "shell/Demarrage.h"
#include "shell/Diagnostic.h"
#include "shell/FichiersDonnees.h"
#include "shell/Programme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

namespace {

// French is the default locale for every run, which fixes the texts and date formats in the
// expected bytes.
const QLocale kFrancais(QLocale::French, QLocale::France);

// One run of the program on a fresh data folder, on 1 March 2014 at 10:00 in Paris.
struct Essai
{
    // The platform double uses the installed data folder as the program's folder and the temporary
    // folder as the user's. pf is taken from pt, so pt must be built first.
    explicit Essai(const QLocale& locale = kFrancais)
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/'), pf(pt.plateforme())
    {
        // Locale and clock are fixed before any run, so every written date, such as "01/03/2014 à
        // 10:00", is the same on each machine.
        pt.regional.regle(locale);
        pt.horloge.regle(QDateTime(QDate(2014, 3, 1), QTime(10, 0),
                                   QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    }

    // A new run on the same folders, as at the next start.
    IssueChargement demarre()
    {
        // Each call replaces the previous Programme and runs load, then unload, so files written
        // at close, such as His-temp.txt, exist when demarre returns.
        programme = std::make_unique<Programme>(pf);
        const IssueChargement issue = chargeProgramme(*programme);
        dechargeProgramme(*programme);
        return issue;
    }

    // The program's data folder under the temporary one. It ends with a slash, so file names are
    // appended directly.
    QString donnees() const { return tmp.path() + QStringLiteral("/Nuvaldo/"); }
    QByteArray octets(const QString& nom) const
    {
        QFile f(donnees() + nom);
        // An unreadable or absent file gives an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A record as the preferences file reads it back.
    EnregPreference enregistrementLu(int numero) const
    {
        FichierPreferences prefs;
        // Reads through the program's own preferences reader, so texts come back decoded. A failed
        // open gives a default record.
        return prefs.ouvre(donnees() + "NUVALDO.NV2", false) ? prefs.lit(numero)
                                                             : EnregPreference{};
    }
    QByteArray enregistrement(int numero) const
    {
        // Raw bytes of record `numero`, counted from 1: record 3 is bytes 376 to 563. Past the end
        // of the file, mid gives fewer bytes or none.
        return octets(QStringLiteral("NUVALDO.NV2")).mid((numero - 1) * 188, 188);
    }

    // tmp is declared before pt and pf, so it is already built when the constructor hands
    // tmp.path() to pt. Moving it below them would pass the path of a folder not yet made.
    QTemporaryDir tmp;
    PlateformeTest pt;
    Plateforme pf;
    // Kept after demarre so a test can inspect the last run's state.
    std::unique_ptr<Programme> programme;
};

// A text field as files made on Windows hold it: Windows-1252, padded.
QByteArray champ(const QString& texte, int taille)
{
    QStringEncoder cp1252("windows-1252");
    // Encodes as Windows-1252, then pads with spaces to `taille` bytes; the true argument cuts
    // longer text, so the field is always exactly `taille` bytes. "Noël" becomes 4 bytes plus 146
    // spaces in a 150-byte field.
    return QByteArray(cp1252(texte)).leftJustified(taille, ' ', true);
}

// A record laid out by hand: valeur, texte[150], nombre, texteCourt[20], dateEnreg, 4 zeros.
QByteArray enreg(qint32 valeur, const QString& texte, qint16 nombre, const QString& court,
                 double date = 0)
{
    // 188 zero bytes: 4 for valeur, 150 of text from offset 4, 2 for nombre at 154, 20 of short
    // text at 156, 8 for the date at 176, and 184 to 187 left at zero.
    QByteArray b(188, '\0');
    // Numbers are written little-endian, the byte order the records use on every host.
    qToLittleEndian(valeur, b.data());
    b.replace(4, 150, champ(texte, 150));
    qToLittleEndian(nombre, b.data() + 154);
    b.replace(156, 20, champ(court, 20));
    qToLittleEndian(date, b.data() + 176);
    return b;
}

// The two values differ by 59, the number of days from 1 January to 1 March 2014.
constexpr double k1erMars2014 = 41699;
constexpr double k1erJanvier2014 = 41640;

} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void premierDemarrageEcritLesFichiers();
    void premierDemarrageEcritLesEnregistrements();
    void joursFixesSelonLePays_data();
    void joursFixesSelonLePays();
    void ordreJourMoisMemorise_data();
    void ordreJourMoisMemorise();
    void changementOrdreDemandeConfirmation_data();
    void changementOrdreDemandeConfirmation();
    void separateurInconnuUneSeuleFois();
    void separateurInutilisableRemplaceParBarre();
    void localeSansLangueEnFrancais_data();
    void localeSansLangueEnFrancais();
    void formatHeureSansFuseau_data();
    void formatHeureSansFuseau();
    void deuxiemeInstance();
    void sansDossierDeDonnees();
    void historiqueDeuxDemarrages();
    void saintsAbsentsMasquentLeSaint();
    void fichierUtilisateurJamaisEcrase();
    void fichiersManquants();
    void dateTitre_data();
    void dateTitre();
    void rappelsExistantsTriesEtComptes();
    void dossierInutilisable_data();
    void dossierInutilisable();
    void verrouDUneAutreCopie_data();
    void verrouDUneAutreCopie();
    void comptesAbimes_data();
    void comptesAbimes();
    void ecrituresEnPanne();
};

void TestDemarrage::premierDemarrageEcritLesFichiers()
{
    Essai e;
    // The first run on an empty folder asks nothing and returns Pret.
    QCOMPARE(e.demarre(), IssueChargement::Pret);

    // QDir sorts by name ignoring case by default, which gives this order.
    const QStringList fichiers =
        QDir(e.donnees()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(fichiers, (QStringList{"fetes", "His-temp.txt", "Historic.txt", "lang", "NUVALDO.NV2",
                                    "NUVALDO.NVD"}));
    QVERIFY(QFile::exists(e.donnees() + "fetes/FETES_FR.LNG"));
    QVERIFY(QFile::exists(e.donnees() + "lang/Nuvaldo_FR.lng"));
    // The reminder file is created empty.
    QCOMPARE(e.octets("NUVALDO.NVD"), QByteArray());
    // Three header lines, the third being 45 dashes, then the opening line with the test clock's
    // date and time. Every line ends in CR LF.
    QCOMPARE(QString::fromUtf8(e.octets("Historic.txt")),
             QStringLiteral("Jours, heures et temps d'ouverture de Nuvaldo\r\n"
                            " + (durée d'ouverture de l'ordinateur)\r\n") +
                 QString(45, u'-') + QStringLiteral("\r\nOUV. 01/03/2014 à 10:00\r\n"));
    // The closing line waits in the side file with the computer's uptime in parentheses. The next
    // start moves it into the history, as historiqueDeuxDemarrages shows.
    QCOMPARE(QString::fromUtf8(e.octets("His-temp.txt")),
             QStringLiteral("FERM 01/03/2014 à 10:00 (1h30)\r\n"));
    QVERIFY(e.pt.dialogues.boites.isEmpty());
    // Starting with the session is set up through a desktop entry in the autostart folder.
    QVERIFY(QFile::exists(e.tmp.path() + "/autostart/nuvaldo.desktop"));
}

void TestDemarrage::premierDemarrageEcritLesEnregistrements()
{
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    const QByteArray nv2 = e.octets("NUVALDO.NV2");
    // 27 records of 188 bytes: 5,076 bytes.
    QCOMPARE(nv2.size(), 27 * 188);

    const Messages fr;
    // The sample memo is split over records 7 and 8. The three checks make sure the split keeps
    // its start, its end and every character.
    const auto [memo1, memo2] = decoupeMemo(memoExemple(fr));
    QVERIFY(memo1.startsWith(QStringLiteral("Voici le mémo !\r\n")));
    QVERIFY(memo2.endsWith(u'.'));
    QCOMPARE(memo1 + memo2, memoExemple(fr));
    // The program folder's path as record 9 stores it, with the final slash.
    const QString appli = QStringLiteral(NUVALDO_DATA_DIR "/");

    const QList<QByteArray> attendus{
        enreg(1, " Anniversaire de", 0, "1.0.0", k1erMars2014),
        enreg(0, " Soirée chez", 33, "France"),
        enreg(1, " Téléphoner à", 7, "Français (France)"),
        enreg(0, " Rendez-vous avec", 0, ","),
        enreg(0, e.tmp.path() + "/autostart/", 1, "10:00:00"),
        enreg(0, "", 0, "HH:mm:ss"),
        enreg(0, memo1, 0, "09:00:00"),
        enreg(0, memo2, 0, "dd/MM/yyyy"),
        enreg(0, appli, 0, "dddd d MMMM yyyy"),
        enreg(0, "mercredi 31 décembre 2008", 0, "31/12/2008"),
        enreg(1036, "Debian GNU/Linux 12 (bookworm)", 0, "12"),
        enreg(0, "1024 x 768", 0, ""),
        enreg(0, "1h30", 0, ""),
        enreg(0, e.donnees(), 0, ""),
    };
    // Records 1 to 14 are compared byte for byte. A mismatch prints both as hex, with the record
    // number counted from 1.
    for (int i = 0; i < attendus.size(); ++i) {
        const QByteArray lu = nv2.mid(i * 188, 188);
        if (lu != attendus.at(i))
            QFAIL(qPrintable(QStringLiteral("record %1:\n%2\n%3")
                                 .arg(i + 1)
                                 .arg(QString::fromLatin1(lu.toHex()),
                                      QString::fromLatin1(attendus.at(i).toHex()))));
    }
    // Records 15 to 20 are all zeros: offset 14 * 188, six records long.
    QCOMPARE(nv2.mid(14 * 188, 6 * 188), QByteArray(6 * 188, '\0'));

    // Fixed holidays from record 21; record 21 also lists the one missing file.
    const QList<QByteArray> jours{
        enreg(0, "Jour de l'an", 1, "Sauvegarde.txt", k1erJanvier2014),
        enreg(0, "Fête du travail", 0, "", 41760),
        enreg(0, "Assomption", 0, "", 41866),
        enreg(0, "Toussaint", 0, "", 41944),
        enreg(0, "Jour du souvenir", 0, "", 41954),
        enreg(0, "Noël", 0, "", 41998),
        enreg(0, "Fête nationale", 0, "", 41834),
    };
    // Index 20 + i is record 21 + i, so the French list fills records 21 to 27.
    for (int i = 0; i < jours.size(); ++i)
        QCOMPARE(nv2.mid((20 + i) * 188, 188), jours.at(i));
}

void TestDemarrage::joursFixesSelonLePays_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("dernier");
    // Each row gives the count of fixed holidays and the name of the last one, which must sit at
    // record 20 + count.
    QTest::newRow("1036 France") << kFrancais << 7 << "Fête nationale";
    QTest::newRow("3082 Espagne") << QLocale(QLocale::Spanish, QLocale::Spain) << 9
                                  << "Inmaculada Conceptión";
    QTest::newRow("5132 Luxembourg")
        << QLocale(QLocale::French, QLocale::Luxembourg) << 8 << "St Etienne";
    // An empty name skips the check on the last holiday.
    QTest::newRow("2057 Royaume-Uni")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << 6 << "";
}

void TestDemarrage::joursFixesSelonLePays()
{
    QFETCH(QLocale, locale);
    QFETCH(int, nombre);
    QFETCH(QString, dernier);
    Essai e(locale);
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(e.donnees() + "NUVALDO.NV2", false));
    // Record 3's count holds the number of fixed holidays for the country.
    QCOMPARE(prefs.lit(3).nombre, nombre);
    if (!dernier.isEmpty())
        QCOMPARE(prefs.lit(20 + nombre).texte, dernier);
    // The record after the last holiday has an empty text: for France's 7, that is record 28.
    QCOMPARE(prefs.lit(21 + nombre).texte, QString());
}

void TestDemarrage::ordreJourMoisMemorise_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("ordre");
    // 1 marks a day-first order and 2 the month-first order of en_US, kept in the first four bytes
    // of record 3.
    QTest::newRow("fr_FR") << kFrancais << 1;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << 2;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << 1;
}

void TestDemarrage::ordreJourMoisMemorise()
{
    QFETCH(QLocale, locale);
    QFETCH(int, ordre);
    Essai e(locale);
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QCOMPARE(qFromLittleEndian<qint32>(e.enregistrement(3).constData()), ordre);
    // The same settings at the next start raise nothing.
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // Neither start shows a dialog.
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestDemarrage::changementOrdreDemandeConfirmation_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

void TestDemarrage::changementOrdreDemandeConfirmation()
{
    QFETCH(bool, oui);
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // The second start sees a day-month order different from the one stored.
    e.pt.regional.regle(QLocale(QLocale::English, QLocale::UnitedStates));
    // The dialog double answers the next question with this value.
    e.pt.dialogues.reponses << oui;
    QCOMPARE(e.demarre(), oui ? IssueChargement::Pret : IssueChargement::Abandon);

    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    const auto& boite = e.pt.dialogues.boites.first();
    QCOMPARE(boite.titre, QStringLiteral("Nuvaldo - Paramètres régionaux modifiés"));
    // The header is indented by 18 spaces and underlined by 18 '=', the length of "MESSAGE DE
    // NUVALDO".
    const QString marge(18, u' ');
    QCOMPARE(boite.texte,
             marge + "MESSAGE DE NUVALDO\r\n" + marge + "==================\r\n\r\n" +
                 "ATTENTION\r\n"
                 "Les paramètres régionaux de votre ordinateur ont été changés. \r\n"
                 "Certaines dates de vos rappels risquent d'être modifiées. \r\n"
                 "Il vous faudra vérifier chaque rappel et éventuellement en rectifier la date. "
                 "\r\n\r\n"
                 "Voulez-vous continuer ? (déconseillé)\r\n");
    // A warning whose default button is No.
    QCOMPARE(boite.icone, Dialogues::Icone::Avertissement);
    QCOMPARE(boite.ouiParDefaut, false);
    // The stored order changes to 2 only when the user accepts. Refusing keeps 1.
    QCOMPARE(qFromLittleEndian<qint32>(e.enregistrement(3).constData()), oui ? 2 : 1);
}

void TestDemarrage::separateurInconnuUneSeuleFois()
{
    // No locale of the toolkit has a date separator both unknown and fit
    // for the file; a program whose settings gave one stands for it.
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // A second Programme on the same paths, with the preferences file open, so getInfosUser can be
    // driven with a chosen separator.
    Programme p(e.pf);
    p.chemins = e.programme->chemins;
    p.locale = kFrancais;
    QVERIFY(p.prefs.ouvre(e.donnees() + "NUVALDO.NV2", false));
    // Fills the regional facts first; the separator set just after overrides what the locale gave.
    getMoreInfos(p);
    p.regional.sepDate = QStringLiteral("_");
    // Answers Yes to the one question expected.
    e.pt.dialogues.reponses << true;
    QVERIFY(getInfosUser(p));
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    const auto& boite = e.pt.dialogues.boites.first();
    QCOMPARE(boite.titre, QStringLiteral("Nuvaldo - Séparateur de date inconnu"));
    QCOMPARE(boite.texte,
             QStringLiteral(
                 "ATTENTION\r\n============\r\n"
                 "Le séparateur de date utilisé sur votre ordinateur n'est pas reconnu par "
                 "Nuvaldo. \r\n"
                 "Si vous avez déjà inscrit des rappels, ceux-ci risquent d'être effacés. \r\n"
                 "Si la liste de vos rappels est vide, il n'y aura pas de problème. \r\n\r\n"
                 "Voulez-vous continuer ?"));
    // Here Yes is the default, unlike the regional change.
    QCOMPARE(boite.ouiParDefaut, true);

    // The report is written and handed to the desktop.
    QCOMPARE(e.pt.shell.documentsOuverts, QStringList{e.donnees() + "Infos_Nuvaldo.txt"});
    const QStringList lignes = FichierTexte::litLignes(e.donnees() + "Infos_Nuvaldo.txt");
    // The report has 26 lines, starting with the name and version. Index 19 repeats the uptime
    // "1h30" also stored in record 13.
    QCOMPARE(lignes.size(), 26);
    QCOMPARE(lignes.first(), QStringLiteral("NUVALDO 1.0.0"));
    QCOMPARE(lignes.at(18), QStringLiteral("NB0"));
    QCOMPARE(lignes.at(19), QStringLiteral("1h30"));

    // Cleared so the second call can be seen to open nothing.
    e.pt.shell.documentsOuverts.clear();
    // A second call in the same run asks nothing and opens no report: the question comes once.
    QVERIFY(getInfosUser(p));
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
    // Closes the file opened above before the Essai and its temporary folder go away.
    p.prefs.ferme();
}

void TestDemarrage::separateurInutilisableRemplaceParBarre()
{
    // The C locale writes its short date with blanks, which the file cannot
    // hold at the separator's place: "/" is used, and the user, once asked
    // about the unknown separator, is told once.
    Essai e(QLocale::c());
    // The data folder and a reminder file are written beforehand, as a run under the C locale
    // would have left them.
    QVERIFY(QDir().mkpath(e.donnees()));
    QFile f(e.donnees() + "NUVALDO.NVD");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // As an earlier run under that locale wrote them.
    f.write("25 12 - Noël\r\n14 07 - Fête\r\n");
    f.close();
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // The separator in use becomes "/".
    QCOMPARE(e.programme->regional.sepDate, QStringLiteral("/"));
    QCOMPARE(e.programme->nbRappels(), 2);
    // Both reminders are rewritten with "/" and sorted by month: 14/07 before 25/12.
    QCOMPARE(e.octets("NUVALDO.NVD"), QByteArray("14/07 - Fête\r\n25/12 - Noël\r\n"));
    // Two dialogs: the unknown-separator question, then the notice that "/" is used.
    QCOMPARE(e.pt.dialogues.boites.size(), 2);
    QCOMPARE(e.pt.dialogues.boites.first().titre,
             QStringLiteral("Nuvaldo - Séparateur de date inconnu"));
    const auto& boite = e.pt.dialogues.boites.last();
    QCOMPARE(boite.titre, QStringLiteral("Information"));
    QCOMPARE(boite.icone, Dialogues::Icone::Information);
    QCOMPARE(boite.texte, QStringLiteral("Le séparateur de date de votre ordinateur ne peut pas "
                                         "servir dans le fichier des rappels : Nuvaldo y sépare "
                                         "le jour et le mois par « / »."));
    // The report is written and opened, as after the question in separateurInconnuUneSeuleFois.
    QCOMPARE(e.pt.shell.documentsOuverts, QStringList{e.donnees() + "Infos_Nuvaldo.txt"});

    // A later start under the same locale adds no dialog, so both messages come only once.
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QCOMPARE(e.pt.dialogues.boites.size(), 2);
}

void TestDemarrage::localeSansLangueEnFrancais_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    // A locale with no language file falls back to French, like C.
    QTest::newRow("it_IT, absent from LANG.TXT") << QLocale(QLocale::Italian, QLocale::Italy);
}

// The texts stay French, and so do the names that follow the language.
void TestDemarrage::localeSansLangueEnFrancais()
{
    QFETCH(QLocale, locale);
    Essai e(locale);
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QVERIFY(e.programme->langue.estFrancais);
    // The messages come out in French.
    QCOMPARE(e.programme->messages.texte(u"Base/12"), QStringLiteral("&Quitter"));
    // The first missing file of record 21: the backup under its French name.
    QCOMPARE(e.enregistrementLu(21).texteCourt, QStringLiteral("Sauvegarde.txt"));
}

void TestDemarrage::formatHeureSansFuseau_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    // The long time patterns, zone left out: "H:mm:ss (zzzz)" in Spain.
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "H:mm:ss";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "h:mm:ss AP";
}

// Record 6 and the report's "Format heure" line.
void TestDemarrage::formatHeureSansFuseau()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    Essai e(locale);
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // Record 6's short text and the program's facts hold the same pattern, so both places drop the
    // zone.
    QCOMPARE(e.enregistrementLu(6).texteCourt, format);
    QCOMPARE(e.programme->faits.formatHeure, format);
}

void TestDemarrage::deuxiemeInstance()
{
    Essai e;
    // The instance double reports a copy already running.
    e.pt.instance.autreActive = true;
    QCOMPARE(e.demarre(), IssueChargement::DejaOuvert);
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    const auto& boite = e.pt.dialogues.boites.first();
    QCOMPARE(boite.titre, QStringLiteral("Information"));
    QCOMPARE(boite.icone, Dialogues::Icone::Information);
    // Only the start and the end of the long text are checked.
    QVERIFY(boite.texte.startsWith(QStringLiteral("Nuvaldo est déjà ouvert...\r\n\r\n")));
    QVERIFY(boite.texte.endsWith(QStringLiteral("à côté de l'horloge. ")));
    // Nothing of the first copy's is touched.
    QVERIFY(!QFile::exists(e.donnees() + "NUVALDO.NV2"));
    // The side file of the history is not created either.
    QVERIFY(!QFile::exists(e.donnees() + "His-temp.txt"));
}

void TestDemarrage::sansDossierDeDonnees()
{
    QTemporaryDir tmp;
    // A regular file named bloque; the data folder is placed beneath it, where mkpath cannot
    // succeed.
    QFile bloque(tmp.path() + "/bloque");
    QVERIFY(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    // The data folder would lie under a plain file: nothing can be created there.
    PlateformeTest pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + "/bloque/");
    Plateforme pf = pt.plateforme();
    Programme p(pf);
    // The start still ends ready.
    QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
    // The reminder file and the history cannot be made, nor the reminders read.
    QCOMPARE(pt.dialogues.boites.size(), 3);
    // Nothing could be read, so no reminder is counted.
    QCOMPARE(p.nbRappels(), 0);
    // Each of the three dialogs is an error whose title begins "Erreur n°".
    for (const auto& boite : pt.dialogues.boites)
        QVERIFY2(boite.titre.startsWith(QStringLiteral("Erreur n°")), qPrintable(boite.titre));
}

void TestDemarrage::historiqueDeuxDemarrages()
{
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // The next start comes the following morning at 08:05, after 9 minutes of uptime.
    e.pt.horloge.regle(
        QDateTime(QDate(2014, 3, 2), QTime(8, 5), QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    e.pt.horloge.msDemarrage = 9 * 60 * 1000;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    const QStringList lignes = FichierTexte::litLignes(e.donnees() + "Historic.txt");
    // Index 3 skips the three header lines. Then come the first opening, its closing moved from
    // the side file, an empty line and the new opening.
    QCOMPARE(lignes.mid(3),
             (QStringList{"OUV. 01/03/2014 à 10:00", "FERM 01/03/2014 à 10:00 (1h30)", "",
                          "OUV. 02/03/2014 à 08:05"}));

    // Without the side file the log starts afresh.
    QVERIFY(QFile::remove(e.donnees() + "His-temp.txt"));
    // The clock still says 2 March at 08:05, with 9 minutes up.
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // Four lines: the header and this start's opening, with the earlier lines gone.
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "Historic.txt").size(), 4);
    // The side file holds this run's closing, "(0h09)" from the 9 minutes.
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "His-temp.txt"),
             QStringList{"FERM 02/03/2014 à 08:05 (0h09)"});
}

void TestDemarrage::saintsAbsentsMasquentLeSaint()
{
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // With the saints file in place, the saint is shown.
    QCOMPARE(e.programme->options.masquerSaint, false);
    QVERIFY(QFile::remove(e.donnees() + "fetes/FETES_FR.LNG"));
    // The shipped file is copied back at start; without it in the program's folder too,
    // the saint is hidden.
    QTemporaryDir appli;
    // The new program folder holds only LANG.TXT, so there is no saints file to copy back.
    QVERIFY(QFile::copy(QStringLiteral(NUVALDO_DATA_DIR "/LANG.TXT"), appli.path() + "/LANG.TXT"));
    // Program folder from the temporary copy, with the same user folder and autostart folder as
    // the Essai.
    DossiersTest dossiers(appli.path() + u'/', e.tmp.path() + u'/', e.tmp.path() + "/autostart/");
    // Every other service comes from the Essai's doubles.
    Plateforme pf{e.pt.dialogues, e.pt.horloge, e.pt.regional, dossiers,   e.pt.shell,
                  e.pt.son,       e.pt.infos,   e.pt.instance, e.pt.icone, e.pt.notifications};
    Programme p(pf);
    QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
    dechargeProgramme(p);
    // The saint is now hidden, and the choice is stored as 1 in record 5's first four bytes.
    QCOMPARE(p.options.masquerSaint, true);
    QCOMPARE(qFromLittleEndian<qint32>(e.enregistrement(5).constData()), 1);
}

void TestDemarrage::fichierUtilisateurJamaisEcrase()
{
    Essai e;
    QVERIFY(QDir().mkpath(e.donnees() + "lang"));
    // The user's own French file, under another case, stays as it is.
    QFile propre(e.donnees() + "lang/NUVALDO_FR.LNG");
    QVERIFY(propre.open(QIODevice::WriteOnly));
    // The content differs from the shipped file, so any overwrite would show.
    propre.write("[Base]\r\n12=&Sortir\r\n");
    propre.close();
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QCOMPARE(e.octets("lang/NUVALDO_FR.LNG"), QByteArray("[Base]\r\n12=&Sortir\r\n"));
    // The shipped name is not added next to it, so the user's file counts as the French file.
    QVERIFY(!QFile::exists(e.donnees() + "lang/Nuvaldo_FR.lng"));
    // Other languages are still copied.
    QVERIFY(QFile::exists(e.donnees() + "lang/Nuvaldo_DE.lng"));
}

void TestDemarrage::fichiersManquants()
{
    QTemporaryDir tmp;
    const QString d = tmp.path() + u'/';
    // Program, data, language and holiday folders. The holiday folder is not created here.
    Chemins c{d + "appli/", d + "donnees/", d + "donnees/lang/", d + "donnees/fetes/"};
    QVERIFY(QDir().mkpath(c.dossierLangues));
    QVERIFY(QDir().mkpath(c.dossierAppli));
    // Three empty files; the French language file exists only under an upper-case name.
    for (const QString& f : {c.dossierDonnees + "NUVALDO.NVD", c.dossierDonnees + "save.TXT",
                             c.dossierLangues + "NUVALDO_FR.LNG"}) {
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    // Nine names come back. Nuvaldo_FR.lng is not among them, so the upper-case NUVALDO_FR.LNG
    // counts as present, and the holiday file is named with its folder.
    QCOMPARE(
        FichiersDonnees::fichiersManquants(c, false),
        (QStringList{"LANG.TXT", "Historic.txt", "aide.html", "Alarme.wav", "FETES/FETES_FR.LNG",
                     "Nuvaldo_UK.lng", "Nuvaldo_ES.lng", "Nuvaldo_DE.lng", "Fetes_UK.lng"}));

    // The list replaces the one of the previous start.
    FichierPreferences prefs;
    // A fresh preferences file. Records 21 to 32 get stale short texts, and record 21 gets a count
    // of 12.
    QVERIFY(prefs.ouvre(d + "NUVALDO.NV2", true));
    for (int n = 21; n <= 32; ++n)
        prefs.modifie(n, [](EnregPreference& e) { e.texteCourt = "ancien"; });
    prefs.modifie(21, [](EnregPreference& e) { e.nombre = 12; });
    // This list has ten names. The count becomes 10, the names fill records 21 to 30 with
    // Sauvegarde.txt second, and record 31's stale text is cleared.
    FichiersDonnees::isALLfichiersPRESENTS(prefs, c, true);
    QCOMPARE(prefs.lit(21).nombre, 10);
    QCOMPARE(prefs.lit(21).texteCourt, QStringLiteral("LANG.TXT"));
    QCOMPARE(prefs.lit(22).texteCourt, QStringLiteral("Sauvegarde.txt"));
    QCOMPARE(prefs.lit(30).texteCourt, QStringLiteral("Fetes_UK.lng"));
    QCOMPARE(prefs.lit(31).texteCourt, QString());
}

void TestDemarrage::dateTitre_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("francais");
    QTest::addColumn<QString>("texte");
    // Day 1 takes "1er" in French, and the weekday starts with a capital letter.
    QTest::newRow("1er en français")
        << QDate(2014, 3, 1) << kFrancais << true << "Samedi 1er mars 2014";
    QTest::newRow("1er janvier") << QDate(2014, 1, 1) << kFrancais << true
                                 << "Mercredi 1er janvier 2014";
    QTest::newRow("autre jour") << QDate(2014, 3, 11) << kFrancais << true << "Mardi 11 mars 2014";
    // With francais false, day 1 stays "1" even under a French locale.
    QTest::newRow("1 sans le français")
        << QDate(2014, 3, 1) << kFrancais << false << "Samedi 1 mars 2014";
    QTest::newRow("anglais") << QDate(2014, 3, 1)
                             << QLocale(QLocale::English, QLocale::UnitedKingdom) << false
                             << "Saturday 1 March 2014";
}

void TestDemarrage::dateTitre()
{
    QFETCH(QDate, date);
    QFETCH(QLocale, locale);
    QFETCH(bool, francais);
    QFETCH(QString, texte);
    QCOMPARE(FichiersDonnees::texteDateTitre(date, locale, francais), texte);
}

void TestDemarrage::rappelsExistantsTriesEtComptes()
{
    Essai e;
    QVERIFY(QDir().mkpath(e.donnees()));
    // Written on a system with "." dates, out of order.
    QFile f(e.donnees() + "NUVALDO.NVD");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Three reminders with "." between day and month, not in date order.
    f.write("25.12 - Noël chez Paul\r\n01.03 - Anniversaire de Léa\r\n14.07 - Feu d'artifice\r\n");
    f.close();
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QCOMPARE(e.programme->nbRappels(), 3);
    // The reminders are rewritten with "/" and sorted by month, then day.
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "NUVALDO.NVD"),
             (QStringList{"01/03 - Anniversaire de Léa", "14/07 - Feu d'artifice",
                          "25/12 - Noël chez Paul"}));
    // Record 1's count at offset 154 holds the number of reminders, 3.
    QCOMPARE(qFromLittleEndian<qint16>(e.enregistrement(1).constData() + 154), 3);
}

namespace {

// Every file under `dossier` with its bytes.
QMap<QString, QByteArray> instantane(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    // Hidden files count too, so a leftover lock or backup would show.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        // An unreadable file still appears, with "?" for its bytes, so a change in readability is
        // noticed.
        fichiers.insert(chemin, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return fichiers;
}

enum class Probleme
{
    VerrouDossier,
    FichierALaPlace,
    LectureSeule,
    Plein,
};

// Three reminders out of date order; read back, they come sorted.
const QByteArray kTroisRappels = "25/12 - Noël\r\n01/03 - Léa\r\n14/07 - Fête\r\n";

} // namespace

// A data folder that cannot be written: the run starts all the same, says
// once what is wrong, reads every reminder and writes nothing.
void TestDemarrage::dossierInutilisable_data()
{
    QTest::addColumn<int>("probleme");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<int>("nombre");
    // A folder takes the lock file's name.
    QTest::newRow("lock file is a folder")
        << int(Probleme::VerrouDossier) << "Son fichier de verrou nuvaldo.lock est un dossier."
        << 3;
    // A regular file takes the data folder's name, so no earlier run can write reminders, and 0
    // are read.
    QTest::newRow("plain file in its place")
        << int(Probleme::FichierALaPlace) << "Un fichier porte son nom à la place du dossier." << 0;
    QTest::newRow("read-only") << int(Probleme::LectureSeule) << "Il est en lecture seule." << 3;
    QTest::newRow("full") << int(Probleme::Plein) << "Le disque est plein." << 3;
}

void TestDemarrage::dossierInutilisable()
{
    QFETCH(int, probleme);
    QFETCH(QString, raison);
    QFETCH(int, nombre);
    Essai e;
    // Only the read-only and full cases mount it.
    OutilsFichiers::PetitDisque disque;
    const bool surDisque =
        Probleme(probleme) == Probleme::LectureSeule || Probleme(probleme) == Probleme::Plein;
    if (surDisque) {
        // The test is skipped, with the reason given, when the small disk cannot be mounted.
        if (const QString pourquoi = disque.monte(QStringLiteral("size=1m")); !pourquoi.isEmpty())
            QSKIP(qPrintable(pourquoi));
        // The data folder becomes a link to the small disk, so the program's files land there.
        QVERIFY(QFile::link(QDir::cleanPath(disque.chemin()), QDir::cleanPath(e.donnees())));
    }
    // With a file in place no first run is made. Otherwise a first run creates the files, and the
    // reminders are written over.
    if (Probleme(probleme) == Probleme::FichierALaPlace) {
        QFile f(QDir::cleanPath(e.donnees()));
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QCOMPARE(e.demarre(), IssueChargement::Pret);
        QFile f(e.donnees() + "NUVALDO.NVD");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kTroisRappels);
    }
    // Dialogs from the setup run are dropped, so only the next start's are counted.
    e.pt.dialogues.boites.clear();
    switch (Probleme(probleme)) {
    case Probleme::VerrouDossier:
        QVERIFY(QDir().mkpath(e.donnees() + "nuvaldo.lock"));
        break;
    case Probleme::LectureSeule:
        // Remounts the small disk read-only; the command must exit with 0.
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", QDir::cleanPath(disque.chemin())}),
                 0);
        break;
    case Probleme::Plein:
        disque.remplit();
        break;
    case Probleme::FichierALaPlace:
        break;
    }
    // Snapshots of both trees before the start; they must be identical afterwards.
    const QMap<QString, QByteArray> avant = instantane(e.tmp.path());
    const QMap<QString, QByteArray> avantDisque = instantane(disque.chemin());

    // The real single-instance service, so the lock file in the data folder is actually used.
    InstanceUniqueReelle instance;
    Plateforme pf{e.pt.dialogues, e.pt.horloge, e.pt.regional, e.pt.dossiers, e.pt.shell,
                  e.pt.son,       e.pt.infos,   instance,      e.pt.icone,    e.pt.notifications};
    Programme p(pf);
    QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
    // The writer switches to read-only mode.
    QVERIFY(p.ecritures.lectureSeule());
    // A single dialog names the folder and the reason.
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    QCOMPARE(e.pt.dialogues.boites.first().texte,
             "Le dossier des données " + e.donnees() + " ne peut pas être modifié.\n" + raison +
                 "\n\nNuvaldo s'ouvre en lecture seule : vos rappels restent visibles, mais "
                 "aucune modification ne sera enregistrée.");
    QCOMPARE(p.nbRappels(), nombre);
    if (nombre > 0)
        QCOMPARE(p.rappels->lisRappel(),
                 (QStringList{"01/03 - Léa", "14/07 - Fête", "25/12 - Noël"}));
    // A change says it cannot be saved.
    QVERIFY(!p.rappels->ajouteRappel("03", "01", "Épiphanie"));
    // The refused change adds a second dialog that mentions read-only.
    QCOMPARE(e.pt.dialogues.boites.size(), 2);
    QVERIFY(e.pt.dialogues.boites.last().texte.contains("lecture seule"));
    dechargeProgramme(p);
    // Not even unloading writes: every file keeps its bytes.
    QCOMPARE(instantane(e.tmp.path()), avant);
    QCOMPARE(instantane(disque.chemin()), avantDisque);
}

// Only a lock that a live copy holds means the program is already open.
void TestDemarrage::verrouDUneAutreCopie_data()
{
    QTest::addColumn<bool>("vivante");
    QTest::newRow("held by a live copy") << true;
    QTest::newRow("left by a copy that ended") << false;
}

void TestDemarrage::verrouDUneAutreCopie()
{
    QFETCH(bool, vivante);
    Essai e;
    QVERIFY(QDir().mkpath(e.donnees()));
    InstanceUniqueReelle premiere;
    if (vivante) {
        // The first instance takes the lock and keeps it for the rest of the test.
        QCOMPARE(premiere.prendVerrou(e.donnees()).verrou, InstanceUnique::Verrou::Pris);
    } else {
        QProcess fini;
        // A process that ends at once leaves a process number that no longer runs.
        fini.start("true");
        QVERIFY(fini.waitForStarted());
        const qint64 pid = fini.processId();
        QVERIFY(fini.waitForFinished());
        QFile verrou(e.donnees() + "nuvaldo.lock");
        QVERIFY(verrou.open(QIODevice::WriteOnly));
        // The lock holds the process number, a program name and the host name, one per line.
        verrou.write(QByteArray::number(pid) + "\ntst_demarrage\n" +
                     QSysInfo::machineHostName().toLocal8Bit() + '\n');
    }
    InstanceUniqueReelle seconde;
    Plateforme pf{e.pt.dialogues, e.pt.horloge, e.pt.regional, e.pt.dossiers, e.pt.shell,
                  e.pt.son,       e.pt.infos,   seconde,       e.pt.icone,    e.pt.notifications};
    Programme p(pf);
    // A lock held by a live copy stops the start. One left by an ended process does not.
    QCOMPARE(chargeProgramme(p), vivante ? IssueChargement::DejaOuvert : IssueChargement::Pret);
    dechargeProgramme(p);
    // A stale lock does not put the run into read-only mode.
    QCOMPARE(p.ecritures.lectureSeule(), false);
    QCOMPARE(e.pt.dialogues.boites.size(), vivante ? 1 : 0);
    // The reminder file appears only when the start went on.
    QCOMPARE(QFile::exists(e.donnees() + "NUVALDO.NVD"), !vivante);
}

// A count that the preferences file cannot hold is damage: a dated copy
// first, then the count's default; the file never grows from it.
void TestDemarrage::comptesAbimes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<qint16>("nombre");
    // Each row writes one count into record 21 or record 3; one of the values is negative.
    QTest::newRow("missing files, 32000") << 21 << qint16(32000);
    QTest::newRow("missing files, 28") << 21 << qint16(28);
    QTest::newRow("missing files, negative") << 21 << qint16(-3);
    QTest::newRow("fixed holidays, 32000") << 3 << qint16(32000);
}

void TestDemarrage::comptesAbimes()
{
    QFETCH(int, numero);
    QFETCH(qint16, nombre);
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QFile nv2(e.donnees() + "NUVALDO.NV2");
    QVERIFY(nv2.open(QIODevice::ReadWrite));
    const qint64 taille = nv2.size();
    // 27 records of 188 bytes before the damage.
    QCOMPARE(taille, 27 * 188);
    // The count sits at offset 154 of its record: byte 3,914 for record 21 and byte 530 for record
    // 3.
    QVERIFY(nv2.seek((numero - 1) * 188 + 154));
    char octets[2];
    qToLittleEndian(nombre, octets);
    nv2.write(octets, 2);
    nv2.close();
    // The damaged bytes, kept to compare with the backup.
    const QByteArray abime = e.octets("NUVALDO.NV2");

    QCOMPARE(e.demarre(), IssueChargement::Pret);
    // The size stays 5,076 bytes.
    QCOMPARE(e.octets("NUVALDO.NV2").size(), taille);
    const QStringList copies =
        QDir(e.donnees()).entryList({"NUVALDO.NV2.20140301-*.bak"}, QDir::Files);
    // Exactly one backup, named after the test clock's day, holding the damaged bytes.
    QCOMPARE(copies.size(), 1);
    QCOMPARE(e.octets(copies.first()), abime);
    // A damaged holiday count falls back to 0. Damage in record 21 leaves France's 7 holidays.
    QCOMPARE(e.programme->options.nbJoursFixes, numero == 3 ? 0 : 7);
    // The repair happens without any dialog.
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

// Every whole-file write of a run fails as on a full disc: each file keeps
// its bytes, and only the reminder file's failure is reported.
void TestDemarrage::ecrituresEnPanne()
{
    Essai e;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    {
        QFile f(e.donnees() + "NUVALDO.NVD");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kTroisRappels);
    }
    QMap<QString, QByteArray> avant = instantane(e.tmp.path());
    // The preferences file is left out of the comparison; the failure hook covers whole-file
    // writes only.
    avant.remove(e.donnees() + "NUVALDO.NV2");
    e.pt.dialogues.boites.clear();

    Programme p(e.pf);
    QStringList ecrits;
    // Every whole-file write goes through this hook, which records the file's name and returns
    // error 61 with its message in place of the write.
    p.ecritures.panne = [&ecrits](const QString& chemin) {
        ecrits << QFileInfo(chemin).fileName();
        return FichierTexte::Erreur{61, QStringLiteral("No space left on device")};
    };
    QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
    // The report write is attempted too.
    ecritRapportDiagnostic(p);
    // Under the failing hook the shortcut writer returns 2.
    QCOMPARE(creeRaccourciDemarrage(p.prefs, e.tmp.path() + "/autostart/", "/usr/bin/nuvaldo"), 2);
    dechargeProgramme(p);

    ecrits.sort();
    // Five whole-file writes were attempted, listed sorted by name.
    QCOMPARE(ecrits, (QStringList{"His-temp.txt", "Historic.txt", "Infos_Nuvaldo.txt",
                                  "NUVALDO.NVD", "nuvaldo.desktop"}));
    QMap<QString, QByteArray> apres = instantane(e.tmp.path());
    apres.remove(e.donnees() + "NUVALDO.NV2");
    // Every other file keeps its bytes.
    QCOMPARE(apres, avant);
    // A report that failed to write is not opened.
    QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    // Only the reminder file's failure reaches the user, with the error number in the title.
    QCOMPARE(e.pt.dialogues.boites.first().titre, QStringLiteral("Erreur n°61"));
    // What was read stays in use.
    QCOMPARE(p.nbRappels(), 3);
}

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
