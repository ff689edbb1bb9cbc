// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "prefs/Configuration.h"
#include "prefs/Preferences.h"
#include "prefs/Reglages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Configuration;

namespace {

// A preferences file with every option at its first-use value, and a
// language folder holding the shipped files named in `langues`.
struct Banc
{
    // Each Banc owns its own temporary folder, so the preferences file and the language folder go
    // away with it.
    QTemporaryDir tmp;
    FichierPreferences prefs;
    Options options;
    EtatLangue langue;
    Chemins chemins;
    DialoguesTest dialogues;
    Messages messages;

    explicit Banc(const QStringList& langues = {})
    {
        // Shipped language files are copied from the lang folder under this data folder, while the
        // folder the code under test reads is the temporary one.
        chemins.dossierAppli = QStringLiteral(NUVALDO_DATA_DIR "/");
        chemins.dossierLangues = tmp.filePath(QStringLiteral("lang/"));
        QDir().mkpath(chemins.dossierLangues);
        // A file name's code picks the shipped file; an unknown one gets a
        // file of its own.
        for (const QString& nom : langues) {
            // The code is the last two characters before the first dot, upper-cased:
            // "NUVALDO_ES.LNG" gives "ES" and "Nuvaldo_XX.lng" gives "XX".
            const QString code = nom.section(u'.', 0, 0).right(2).toUpper();
            const QString source = chemins.dossierAppli + QStringLiteral("lang/Nuvaldo_") + code +
                                   QStringLiteral(".lng");
            QFile cible(chemins.dossierLangues + nom);
            // When no shipped file has that code, the copy fails and a small file naming an
            // unknown language is written instead; this is how the XX row gets a file at all.
            if (!QFile::copy(source, cible.fileName()) && cible.open(QIODevice::WriteOnly))
                cible.write("[Infos]\r\nLangInEnglish=Other\r\n");
        }
        prefs.ouvre(tmp.filePath(QStringLiteral("NUVALDO.NV2")), true);
        // Records 1 and 11 are written before getPreferencesUser reads the file into options.
        prefs.modifie(1, [](EnregPreference& e) { e.valeur = 1; });
        prefs.modifie(11, [](EnregPreference& e) { e.valeur = 1036; });
        getPreferencesUser(prefs, options);
        // FR is the code the opening state looks up among the installed languages, which the
        // langue case expects to come back as Français.
        langue.codeLangue = QStringLiteral("FR");
    }

    // The state the dialog opens with: ticks from the file, the first skin name whatever record 10
    // holds, and the name of the installed language matching codeLangue.
    EtatConfig ouverture()
    {
        const QList<LangueInstallee> l = languesInstallees(chemins, dialogues, messages);
        return {casesDepuisPreferences(prefs), messages.nomsApparences.at(0),
                nomLangueInstallee(l, langue.codeLangue)};
    }

    // Plays the OK button going from avant to apres, with the installed languages listed afresh on
    // each call.
    IssueConfig ok(const EtatConfig& avant, const EtatConfig& apres)
    {
        const QList<LangueInstallee> l = languesInstallees(chemins, dialogues, messages);
        return enregistreConfig(prefs, options, langue, {avant, apres, messages.nomsApparences, l},
                                chemins, dialogues, messages);
    }

    // Values of records 1 to 12 in order, so record n sits at index n - 1.
    QList<qint32> valeurs()
    {
        QList<qint32> v;
        for (int numero = 1; numero <= 12; ++numero)
            v.append(prefs.lit(numero).valeur);
        return v;
    }
};

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void coche_decoche();
    void apparenceRevenue();
    void optionSeule_data();
    void optionSeule();
    void luneDecocheeGardeLaForme();
    void apparence_data();
    void apparence();
    void langue();
    void languesInstallees_data();
    void languesInstallees();
    void reglages_data();
    void reglages();
};

// The ticks of a new file: every option at its first-use value.
void TestConfiguration::cases_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<bool>("cochee");
    // Options 1, 6, 7 tick on 1; options 4, 5, 8, 9 on 0.
    QTest::newRow("1 at 1") << 1 << 1 << true;
    QTest::newRow("1 at 0") << 1 << 0 << false;
    QTest::newRow("4 at 0") << 4 << 0 << true;
    QTest::newRow("4 at 1") << 4 << 1 << false;
    QTest::newRow("5 at 0") << 5 << 0 << true;
    QTest::newRow("5 at 1") << 5 << 1 << false;
    QTest::newRow("6 at 1") << 6 << 1 << true;
    QTest::newRow("6 at 0") << 6 << 0 << false;
    QTest::newRow("7 at 1") << 7 << 1 << true;
    QTest::newRow("7 at 0") << 7 << 0 << false;
    QTest::newRow("8 at 0") << 8 << 0 << true;
    QTest::newRow("8 at 1") << 8 << 1 << false;
    QTest::newRow("9 at 0") << 9 << 0 << true;
    QTest::newRow("9 at 1") << 9 << 1 << false;
}

void TestConfiguration::cases()
{
    QFETCH(int, option);
    QFETCH(int, valeur);
    QFETCH(bool, cochee);
    // estCochee and valeurDe must be inverses for every row, and reading the file must give the
    // same tick.
    QCOMPARE(estCochee(option, valeur), cochee);
    QCOMPARE(valeurDe(option, cochee), valeur);
    Banc b;
    b.prefs.modifie(option, [valeur](EnregPreference& e) { e.valeur = valeur; });
    QCOMPARE(casesDepuisPreferences(b.prefs).value(option), cochee);
}

void TestConfiguration::coche_decoche()
{
    Banc b;
    const EtatConfig avant = b.ouverture();
    EtatConfig apres = avant;
    // Each box is toggled and then toggled back; once back where it started, the state counts as
    // unchanged.
    for (int option : kOptionsCochables) {
        apres.cases[option] = !apres.cases[option];
        QVERIFY(isModifConfig(avant, apres));
        apres.cases[option] = !apres.cases[option];
        QVERIFY(!isModifConfig(avant, apres));
    }
    const QList<qint32> valeurs = b.valeurs();
    // With nothing changed, OK reports no option and leaves every record as it was.
    QVERIFY(b.ok(avant, apres).optionsEnregistrees.isEmpty());
    QCOMPARE(b.valeurs(), valeurs);
}

void TestConfiguration::apparenceRevenue()
{
    Banc b;
    const EtatConfig avant = b.ouverture();
    EtatConfig apres = avant;
    apres.apparence = QStringLiteral("Océan");
    QVERIFY(isModifConfig(avant, apres));
    // Sahara(défaut) is the first skin name, the one ouverture starts from, so returning to it is
    // no change and OK asks for no reload.
    apres.apparence = QStringLiteral("Sahara(défaut)");
    QVERIFY(!isModifConfig(avant, apres));
    const IssueConfig issue = b.ok(avant, apres);
    QVERIFY(issue.optionsEnregistrees.isEmpty());
    QVERIFY(!issue.recharger);
}

void TestConfiguration::optionSeule_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("stockee");
    QTest::addColumn<bool>("drapeau");
    // From the first-use values, one box changed: the record's new value and
    // the flag it sets.
    QTest::newRow("1 unticked") << 1 << 0 << false;
    // Box 4 starts ticked at 0, so unticking stores 1 and clears confirmerSuppressions; box 5 also
    // stores 1 but sets masquerSaint, its flag going the opposite way to the tick.
    QTest::newRow("4 unticked") << 4 << 1 << false;
    QTest::newRow("5 unticked") << 5 << 1 << true;
    // Boxes 6 and 7 start unticked at 0; ticking stores 1 and sets their flag.
    QTest::newRow("6 ticked") << 6 << 1 << true;
    QTest::newRow("7 ticked") << 7 << 1 << true;
    QTest::newRow("8 unticked") << 8 << 1 << false;
    QTest::newRow("9 unticked") << 9 << 1 << false;
}

void TestConfiguration::optionSeule()
{
    QFETCH(int, option);
    QFETCH(int, stockee);
    QFETCH(bool, drapeau);
    Banc b;
    const EtatConfig avant = b.ouverture();
    EtatConfig apres = avant;
    apres.cases[option] = !apres.cases[option];
    QList<qint32> attendu = b.valeurs();
    // Only that one record may move; every other value must stay as it was before OK.
    attendu[option - 1] = stockee;
    const IssueConfig issue = b.ok(avant, apres);
    QCOMPARE(issue.optionsEnregistrees, QList<int>{option});
    QVERIFY(!issue.recharger);
    QCOMPARE(b.valeurs(), attendu);
    const Options& o = b.options;
    // Maps each record number to the Options field that OK updates with it.
    const QMap<int, bool> drapeaux{
        {1, o.afficher7Jours},    {4, o.confirmerSuppressions},    {5, o.masquerSaint},
        {6, o.memoSiAucunRappel}, {7, o.minimiserAuLieuDeMasquer}, {8, o.afficherLune},
        {9, o.iconeFormeLune}};
    QCOMPARE(drapeaux.value(option), drapeau);
}

void TestConfiguration::luneDecocheeGardeLaForme()
{
    Banc b;
    const EtatConfig avant = b.ouverture();
    EtatConfig apres = avant;
    // Unticking 8 stores 1, as box 8 ticks on 0.
    apres.cases[8] = false;
    // Box 9, disabled with 8 unticked, keeps its tick and is not stored.
    QVERIFY(apres.cases[9]);
    // Record 9 gets text of its own so that any rewrite of it would show; it must keep its value 0
    // and that text.
    b.prefs.modifie(9, [](EnregPreference& e) {
        e.texte = QStringLiteral("dossier");
        e.texteCourt = QStringLiteral("format");
    });
    QCOMPARE(b.ok(avant, apres).optionsEnregistrees, QList<int>{8});
    QCOMPARE(b.prefs.lit(8).valeur, 1);
    QCOMPARE(b.prefs.lit(9).valeur, 0);
    QCOMPARE(b.prefs.lit(9).texte, QStringLiteral("dossier"));
    QVERIFY(!b.options.afficherLune);
    // The flag behind box 9 is left unchanged as well.
    QVERIFY(b.options.iconeFormeLune);
}

void TestConfiguration::apparence_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("numero");
    QTest::newRow("Windows") << "Windows" << 1;
    QTest::newRow("Soleil") << "Soleil" << 5;
    QTest::newRow("unknown name") << "Arc-en-ciel" << 0;
}

void TestConfiguration::apparence()
{
    QFETCH(QString, nom);
    QFETCH(int, numero);
    Banc b;
    // Record 10 starts at 3, so the stored number changes for every row, including the unknown
    // name, which stores 0.
    b.prefs.modifie(10, [](EnregPreference& e) { e.valeur = 3; });
    const EtatConfig avant = b.ouverture();
    EtatConfig apres = avant;
    apres.apparence = nom;
    const IssueConfig issue = b.ok(avant, apres);
    QCOMPARE(issue.optionsEnregistrees, QList<int>{10});
    // A skin change asks for a reload and updates numeroApparence along with record 10.
    QVERIFY(issue.recharger);
    QCOMPARE(b.prefs.lit(10).valeur, numero);
    QCOMPARE(b.options.numeroApparence, numero);
}

void TestConfiguration::langue()
{
    // Both files are copies of the shipped ones, so the names and identifiers come from real
    // files.
    Banc b({QStringLiteral("Nuvaldo_FR.lng"), QStringLiteral("Nuvaldo_UK.lng")});
    const EtatConfig avant = b.ouverture();
    QCOMPARE(avant.langue, QStringLiteral("Français"));
    EtatConfig apres = avant;
    apres.langue = QStringLiteral("English");
    apres.cases[7] = true;
    const IssueConfig issue = b.ok(avant, apres);
    // Both changed records are reported, 7 before 11, and a change of language asks for a reload.
    QCOMPARE(issue.optionsEnregistrees, (QList<int>{7, 11}));
    QVERIFY(issue.recharger);
    // The first identifier of the English line of LANG.TXT.
    QCOMPARE(b.prefs.lit(11).valeur, 2057);
    // codeLangue follows the file chosen: UK for English.
    QCOMPARE(b.langue.codeLangue, QStringLiteral("UK"));
    QCOMPARE(b.prefs.lit(7).valeur, 1);
}

void TestConfiguration::languesInstallees_data()
{
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("none") << QStringList{} << QStringList{};
    // Names are expected in the order of the codes DE, ES, FR, UK, so English comes after
    // Français.
    QTest::newRow("the four shipped")
        << QStringList{"Nuvaldo_DE.lng", "Nuvaldo_ES.lng", "Nuvaldo_FR.lng", "Nuvaldo_UK.lng"}
        << QStringList{"Deutsch", "Español", "Français", "English"};
    // Names in any case; a code LANG.TXT does not know is left out.
    QTest::newRow("upper case, unknown code")
        << QStringList{"NUVALDO_ES.LNG", "Nuvaldo_XX.lng"} << QStringList{"Español"};
}

void TestConfiguration::languesInstallees()
{
    QFETCH(QStringList, fichiers);
    QFETCH(QStringList, noms);
    Banc b(fichiers);
    // A file that is no language file.
    QFile autre(b.chemins.dossierLangues + QStringLiteral("LISEZMOI.txt"));
    QVERIFY(autre.open(QIODevice::WriteOnly));
    QStringList trouves;
    for (const LangueInstallee& l :
         Configuration::languesInstallees(b.chemins, b.dialogues, b.messages))
        trouves << l.nom;
    QCOMPARE(trouves, noms);
    // No box may be shown for an empty folder, a file that is not a language file, or an unknown
    // code.
    QVERIFY(b.dialogues.boites.isEmpty());
}

void TestConfiguration::reglages_data()
{
    // Opening: notifications, days of warning, ages; then the choice.
    QTest::addColumn<bool>("notifAvant");
    QTest::addColumn<int>("avanceAvant");
    QTest::addColumn<bool>("notif");
    QTest::addColumn<int>("avance");
    QTest::addColumn<bool>("ages");
    QTest::addColumn<bool>("annonces");
    // Announcements are asked for only when notifications come back on, or when warning days
    // appear while notifications stay on; turning them off, lowering the warning or hiding ages
    // asks for none.
    QTest::newRow("rien de changé") << true << 0 << true << 0 << true << false;
    QTest::newRow("notifications coupées") << true << 0 << false << 0 << true << false;
    QTest::newRow("notifications remises") << false << 0 << true << 0 << true << true;
    QTest::newRow("prévenir 3 jours avant") << true << 0 << true << 3 << true << true;
    QTest::newRow("ne plus prévenir") << true << 3 << true << 0 << true << false;
    QTest::newRow("prévenir, notifications coupées") << false << 0 << false << 3 << true << false;
    QTest::newRow("âges masqués") << true << 0 << true << 0 << false << false;
}

// OK stores only what changed in the program's own settings, and says what
// must be shown again at once.
void TestConfiguration::reglages()
{
    QFETCH(bool, notifAvant);
    QFETCH(int, avanceAvant);
    QFETCH(bool, notif);
    QFETCH(int, avance);
    QFETCH(bool, ages);
    QFETCH(bool, annonces);
    QTemporaryDir tmp;
    Reglages r(tmp.path() + u'/');
    r.ecritNotifications(notifAvant);
    r.ecritJoursAvance(avanceAvant);
    EtatConfig ouverture;
    etatDepuisReglages(ouverture, r);
    QCOMPARE(ouverture.notifications, notifAvant);
    QCOMPARE(ouverture.joursAvance, avanceAvant);
    // Ages start shown in new settings, so only hiding them counts as a change.
    QVERIFY(ouverture.ages);
    EtatConfig choix = ouverture;
    choix.notifications = notif;
    choix.joursAvance = avance;
    choix.ages = ages;
    // Any change to notifications or warning days, or hiding ages, makes the choice a
    // modification.
    QCOMPARE(isModifConfig(ouverture, choix),
             notif != notifAvant || avance != avanceAvant || !ages);
    const IssueReglages issue = enregistreReglages(r, ouverture, choix);
    QCOMPARE(issue.annonces, annonces);
    // issue.ages is true exactly when ages were hidden, since they always start shown here.
    QCOMPARE(issue.ages, !ages);
    // A new Reglages on the same folder proves the choices reached storage and were not only kept
    // in r.
    const Reglages relu(tmp.path() + u'/');
    QCOMPARE(relu.notifications(), notif);
    QCOMPARE(relu.joursAvance(), avance);
    QCOMPARE(relu.ages(), ages);
}

QTEST_APPLESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
