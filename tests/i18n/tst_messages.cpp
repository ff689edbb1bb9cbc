// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Profil.h"
#include "i18n/Erreurs.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"

#include <algorithm>

#include <QFile>
#include <QStringDecoder>
#include <QTest>

namespace {

QString fixture(const QString& nom)
{
    // NUVALDO_FIXTURES_DIR is pasted next to the "/i18n/" literal at compile time, so the macro
    // must expand to a string literal; the fixture name is then appended at run time.
    return QStringLiteral(NUVALDO_FIXTURES_DIR "/i18n/") + nom;
}

// Path of the shipped French language file, which the last group of tests reads both as a key file
// (Profil) and as a language file (Messages).
QString fichierFrancais()
{
    return QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_FR.lng");
}

// Only the path and the French flag are set; every other field of EtatLangue keeps its default.
EtatLangue langueAvec(const QString& chemin, bool estFrancais)
{
    EtatLangue l;
    l.cheminFichierLangue = chemin;
    l.estFrancais = estFrancais;
    return l;
}

// The table as start-up leaves it: French, then the given file.
Messages chargee(const QString& chemin, bool estFrancais = false)
{
    Messages m;
    // The table goes back to French before the file is applied. Every load in these tests starts
    // this way, so decorations added while loading are applied to French text and never to an
    // earlier load's result.
    m.getLangueFR();
    m.getVariablesLangue(langueAvec(chemin, estFrancais));
    return m;
}

} // namespace

// The slots fall into five groups: the built-in French table, loading with no file, loading real
// or odd language files, the shipped French file, and the texts built from the table for the main
// window and the error box.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void tableFrancaise_data();
    void tableFrancaise();
    void tableFrancaiseTientDansSesLongueurs();
    void nomInconnu();
    void definit();

    void decorationsSansFichier_data();
    void decorationsSansFichier();
    void fichierExporteSelonLangue();

    void uneSeuleEntree_data();
    void uneSeuleEntree();
    void fichierAnglais_data();
    void fichierAnglais();
    void entreesLuesALUsage();
    void apparences();
    void fichierWindows1252();
    void litFichierLangue_data();
    void litFichierLangue();
    void rechargementNeDoublePasLesDecorations();

    void fichierFrancaisEgalTable();
    void fichierFrancaisInfos();
    void fichierFrancaisFormat();

    void textesFenetrePrincipale();
    void titreErreur();
};

// Each row gives a "Section/key" name, its French text and the buffer length tied to that name.
// The lengths differ from entry to entry, for example 16 for Lune/11 and 512 for Msg/19.
void TestMessages::tableFrancaise_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("longueur");
    QTest::newRow("Base/2") << "Base/2"
                            << "Rappels" << 32;
    QTest::newRow("Base/11") << "Base/11"
                             << "&Masquer" << 32;
    QTest::newRow("Base/38") << "Base/38"
                             << "Mise en veille" << 24;
    QTest::newRow("Fete/21") << "Fete/21"
                             << "Autres dates" << 48;
    QTest::newRow("Jours/8") << "Jours/8"
                             << "Vendredi Saint" << 32;
    // The "%%" and "##" placeholders are stored as they are; the table does no substitution.
    QTest::newRow("Import/21") << "Import/21"
                               << "Sauvegarde du %% à ##" << 128;
    QTest::newRow("Lune/11") << "Lune/11"
                             << "Est" << 16;
    QTest::newRow("Gestion/6") << "Gestion/6"
                               << "Sélectionner une date avant de la modifier ou de l'effacer"
                               << 128;
    QTest::newRow("Config/19") << "Config/19"
                               << "Erreur : le démarrage automatique n'a pas pu être activé" << 128;
    QTest::newRow("Alarme/11") << "Alarme/11"
                               << "&Annuler" << 16;
    QTest::newRow("Memo/14") << "Memo/14"
                             << "Le nombre de caractères maxi du mémo est de %%" << 256;
    QTest::newRow("About/9") << "About/9"
                             << "CLIC = envoyer un e-mail à l'auteur" << 128;
    QTest::newRow("Msg/19")
        << "Msg/19"
        << "Si vous ne le voyez pas, c'est qu'il est logé sous forme d'icône dans "
           "le petit coin en bas à droite, à côté de l'horloge"
        << 512;
    QTest::newRow("Msg/28") << "Msg/28"
                            << "Connaître le jour de la semaine d'une date spéciale" << 256;
    QTest::newRow("Trimestre/9") << "Trimestre/9"
                                 << "Changer de trimestre" << 32;
    QTest::newRow("Tooltip/25") << "Tooltip/25"
                                << "Raccourci clavier correspondant à cette ligne" << 64;
    QTest::newRow("Erreur/1") << "Erreur/1"
                              << "Erreur n°" << 32;
    QTest::newRow("Erreur/13") << "Erreur/13"
                               << "Le fichier %% n'a pas pu être ouvert. Il a probablement été "
                                  "renommé, déplacé ou effacé"
                               << 128;
    QTest::newRow("Skin/0") << "Skin/0"
                            << "Sahara(défaut)" << 36;
}

void TestMessages::tableFrancaise()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(int, longueur);
    // A Messages that was only default-constructed already holds the French table, with no call to
    // getLangueFR.
    const Messages m;
    QCOMPARE(m.texte(nom), texte);
    // Four access paths must agree: texte(), the call operator, the static texteFrancais() and the
    // static longueur(), which ignores any loaded file.
    QCOMPARE(m(nom), texte);
    QCOMPARE(Messages::texteFrancais(nom), texte);
    QCOMPARE(Messages::longueur(nom), longueur);
}

void TestMessages::tableFrancaiseTientDansSesLongueurs()
{
    // A reader with the entry's buffer must give back the whole French text.
    // The historical entries come first; the program's own texts follow in
    // a section of their own.
    const QStringList noms = Messages::noms();
    // propres points at the first "Nuvaldo/" name, so every name before it is a historical entry.
    const auto propres = std::find_if(noms.begin(), noms.end(), [](const QString& nom) {
        return nom.startsWith(QStringLiteral("Nuvaldo/"));
    });
    // Exactly 229 historical names come before that point. Adding or removing a historical entry
    // changes this count.
    QCOMPARE(propres - noms.begin(), 229);
    // The historical part starts at Skin/0 and ends at Erreur/13. This matches the section order
    // checked in the shipped file, without its Infos section, which has no names in the table.
    QCOMPARE(noms.first(), QStringLiteral("Skin/0"));
    QCOMPARE(*(propres - 1), QStringLiteral("Erreur/13"));
    // No historical name may appear after the first Nuvaldo/ name.
    QVERIFY(std::all_of(propres, noms.end(), [](const QString& nom) {
        return nom.startsWith(QStringLiteral("Nuvaldo/"));
    }));
    // Names are unique: a set built from the list has the same size as the list.
    QCOMPARE(QSet<QString>(noms.begin(), noms.end()).size(), noms.size());
    for (const QString& nom : noms) {
        const QString t = Messages::texteFrancais(nom);
        // The comparison is strict because a read with length n keeps at most n − 1 characters. A
        // length of 3 gives "Qu" in litFichierLangue, and Base/11 (length 32) is cut to 31
        // characters. "Rappels" has 7 characters and needs n > 7, which 32 satisfies.
        QVERIFY2(!t.isEmpty() && t.size() < Messages::longueur(nom), qPrintable(nom));
    }
}

void TestMessages::nomInconnu()
{
    const Messages m;
    // Base/37 is absent even though Base/38 exists. Infos/Version is not a table name, although
    // the shipped file has an Infos section.
    QVERIFY(m.texte(u"Base/37").isEmpty());
    QVERIFY(m.texte(u"Infos/Version").isEmpty());
    QVERIFY(m.texte(u"").isEmpty());
    // longueur() gives 0 for a name the table lacks.
    QCOMPARE(Messages::longueur(u"Base/1"), 0);
    // An unknown name gives a null string here, not just an empty one.
    QVERIFY(m.litALUsage(u"Msg/99").isNull());
}

void TestMessages::definit()
{
    Messages m;
    // definit() replaces an entry's text.
    m.definit(u"Base/11", QStringLiteral("Cacher"));
    // Setting Skin/n also updates nomsApparences at index n; here index 2 becomes "Mer".
    m.definit(u"Skin/2", QStringLiteral("Mer"));
    // A name the table lacks is ignored, not added, so it still reads as empty below.
    m.definit(u"Nulle/1", QStringLiteral("x"));
    QCOMPARE(m.texte(u"Base/11"), QStringLiteral("Cacher"));
    QCOMPARE(m.nomsApparences.at(2), QStringLiteral("Mer"));
    QVERIFY(m.texte(u"Nulle/1").isEmpty());
    // getLangueFR() restores both the entry texts and the appearance names.
    m.getLangueFR();
    QCOMPARE(m.texte(u"Base/11"), QStringLiteral("&Masquer"));
    QCOMPARE(m.nomsApparences.at(2), QStringLiteral("Océan"));
}

// Even with no language file, loading changes some entries. Import/2 gains a trailing " : " and
// Msg/3 a ". ". Some tooltips get a blank on each side, while Tooltip/12 and Tooltip/23 stay
// plain. Memo/1 and Memo/3 show the memo maximum, 300, while Memo/14 keeps its "%%". Base/11 is
// untouched.
void TestMessages::decorationsSansFichier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Import/2") << "Import/2"
                              << "Indiquez l'emplacement du fichier à importer : ";
    QTest::newRow("Lune/2") << "Lune/2"
                            << "JOURS DES PROCHAINES LUNES : ";
    QTest::newRow("Msg/3") << "Msg/3"
                           << "Ce rappel du 29 février apparaîtra à la date du 1er mars les années "
                              "non bissextiles. ";
    QTest::newRow("Trimestre/2") << "Trimestre/2"
                                 << " Affichage par trimestre ";
    QTest::newRow("Tooltip/10") << "Tooltip/10"
                                << " Double-cliquer ici pour effacer ce rappel ";
    QTest::newRow("Tooltip/11") << "Tooltip/11"
                                << " Paramétrer une alarme ";
    QTest::newRow("Tooltip/12 plain") << "Tooltip/12"
                                      << "Options de configuration";
    QTest::newRow("Tooltip/13") << "Tooltip/13"
                                << " Afficher le mémo ";
    QTest::newRow("Tooltip/22") << "Tooltip/22"
                                << " Nombre de jours jusqu'à la date inscrite ";
    QTest::newRow("Tooltip/23 plain") << "Tooltip/23"
                                      << "Clic, double-clic ou clic droit...";
    QTest::newRow("Memo/1") << "Memo/1"
                            << "Nombre de caractères du mémo (300 maxi)";
    QTest::newRow("Memo/3") << "Memo/3"
                            << "Ce mémo n'accepte pas plus de 300 caractères";
    QTest::newRow("Memo/14 kept") << "Memo/14"
                                  << "Le nombre de caractères maxi du mémo est de %%";
    QTest::newRow("Base/11") << "Base/11"
                             << "&Masquer";
}

void TestMessages::decorationsSansFichier()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    // The absent.lng fixture is a path with no file, so loading falls back to the French table and
    // still applies the decorations.
    const Messages m = chargee(fixture(QStringLiteral("absent.lng")), true);
    QCOMPARE(m.texte(nom), texte);
}

void TestMessages::fichierExporteSelonLangue()
{
    // With no file, the French flag alone picks the file name inside the French sentence.
    QCOMPARE(chargee(fixture(QStringLiteral("absent.lng")), true).texte(u"Import/18"),
             QStringLiteral("Un fichier nommé Liste_Rappels.txt va être créé et ouvert"));
    QCOMPARE(chargee(fixture(QStringLiteral("absent.lng")), false).texte(u"Import/18"),
             QStringLiteral("Un fichier nommé List.txt va être créé et ouvert"));
    // When the file provides Import/18, its whole sentence replaces the French one, and the flag
    // plays no part.
    QCOMPARE(chargee(fixture(QStringLiteral("anglais.lng")), false).texte(u"Import/18"),
             QStringLiteral("A file named List.txt will be made and opened"));
}

void TestMessages::uneSeuleEntree_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("attendu");
    // An empty value in the file empties the entry instead of keeping the French text.
    QTest::newRow("replaced") << "base11.lng"
                              << "Cacher";
    QTest::newRow("empty value empties") << "base11_vide.lng"
                                         << "";
    // "abcdefghij" repeated 4 times is 40 characters. Base/11 has length 32, so 31 of them are
    // kept.
    QTest::newRow("cut to 31") << "base11_long.lng"
                               << QStringLiteral("abcdefghij").repeated(4).left(31);
}

// Only Base/11 changes: every other entry stays as with no file at all.
void TestMessages::uneSeuleEntree()
{
    QFETCH(QString, fichier);
    QFETCH(QString, attendu);
    const Messages m = chargee(fixture(fichier));
    // The reference load uses the same flag (false) as the file load, so decorations and the
    // Import/18 wording match except where the file differs.
    const Messages francais = chargee(fixture(QStringLiteral("absent.lng")));
    QCOMPARE(m.texte(u"Base/11"), attendu);
    // Every other name, historical or program-specific, must be unchanged, which shows that a
    // one-key file touches nothing else.
    for (const QString& nom : Messages::noms()) {
        if (nom != u"Base/11")
            QCOMPARE(m.texte(nom), francais.texte(nom));
    }
}

void TestMessages::fichierAnglais_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    // Section names match regardless of case. Blanks inside the quotes are kept.
    QTest::newRow("section case, blanks, quotes") << "Base/11"
                                                  << "  Hide  ";
    // When a key appears twice in a section, the first value wins.
    QTest::newRow("first of two keys") << "Base/12"
                                       << "Quit";
    // Only one pair of enclosing quotes is removed; an inner quote stays.
    QTest::newRow("only enclosing quotes go") << "Base/8"
                                              << "Add\"extra";
    QTest::newRow("upper case and colon") << "Lune/2"
                                          << "DATES OF THE NEXT MOONS : ";
    QTest::newRow("colon appended") << "Import/2"
                                    << "Where is the file to import : ";
    QTest::newRow("memo maximum") << "Memo/1"
                                  << "Memo length (300 max)";
    QTest::newRow("full stop") << "Msg/3"
                               << "This 29 February reminder shows on 1 March in common years. ";
    QTest::newRow("blank around") << "Tooltip/13"
                                  << " Show the memo ";
    QTest::newRow("no blank around") << "Tooltip/12"
                                     << "Settings";
    QTest::newRow("quarter blank around") << "Trimestre/2"
                                          << " Quarter view ";
    // A key missing from the file leaves the French text, here "Aujour&d'hui".
    QTest::newRow("missing key stays French") << "Base/10"
                                              << "Aujour&d'hui";
}

void TestMessages::fichierAnglais()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QCOMPARE(chargee(fixture(QStringLiteral("anglais.lng"))).texte(nom), texte);
}

void TestMessages::entreesLuesALUsage()
{
    const Messages m = chargee(fixture(QStringLiteral("anglais.lng")));
    // Left French by the loading, read from the file when used.
    QCOMPARE(m.texte(u"Erreur/9"), QStringLiteral("En %% il n'y a pas 31 jours"));
    QCOMPARE(m.litALUsage(u"Erreur/9"), QStringLiteral("In %% there are not 31 days"));
    QCOMPARE(m.texte(u"Trimestre/1"), QStringLiteral("Trimestre"));
    QCOMPARE(m.litALUsage(u"Trimestre/1"), QStringLiteral("Quarter"));
    QCOMPARE(m.litALUsage(u"About/1"), QStringLiteral("A propos de Nuvaldo"));
    // estLuALUsage() is static and depends only on the name: Import/21 and About/4 are read at
    // use, while About/5, Trimestre/2 and Skin/0 are not.
    QVERIFY(Messages::estLuALUsage(u"Import/21"));
    QVERIFY(Messages::estLuALUsage(u"About/4"));
    QVERIFY(!Messages::estLuALUsage(u"About/5"));
    QVERIFY(!Messages::estLuALUsage(u"Trimestre/2"));
    QVERIFY(!Messages::estLuALUsage(u"Skin/0"));
}

void TestMessages::apparences()
{
    const Messages francais;
    // nomsApparences mirrors Skin/0 to Skin/5. Note that "Sahara(défaut)" has no blank before the
    // parenthesis.
    QCOMPARE(francais.nomsApparences,
             QStringList({"Sahara(défaut)", "Windows", "Océan", "Toundra", "Aurore", "Soleil"}));
    const Messages m = chargee(fixture(QStringLiteral("anglais.lng")));
    // The English fixture replaces only the first and last names; the other four stay French.
    QCOMPARE(m.nomsApparences,
             QStringList({"Desert", "Windows", "Océan", "Toundra", "Aurore", "Sun"}));
    QCOMPARE(m.texte(u"Skin/5"), QStringLiteral("Sun"));
    // litALUsage() also reads names that are not flagged as read at use, as Skin/0 shows here.
    QCOMPARE(m.litALUsage(u"Skin/0"), QStringLiteral("Desert"));
}

void TestMessages::fichierWindows1252()
{
    // The fixture's name marks it as Windows-1252. The loader must turn its bytes into accented
    // letters and the en dash, not replacement characters.
    const Messages m = chargee(fixture(QStringLiteral("cp1252.lng")));
    QCOMPARE(m.texte(u"Fete/1"), QStringLiteral("Pâques à l'ancienne"));
    QCOMPARE(m.texte(u"Jours/7"), QStringLiteral("Noël – fête"));
    QCOMPARE(m.texte(u"Fete/2"), QStringLiteral("Lundi de Pâques"));
}

void TestMessages::litFichierLangue_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("defaut");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("attendu");
    // Section and key match regardless of case ("BASE", "infos", "langinenglish").
    QTest::newRow("present") << "BASE"
                             << "12"
                             << "x" << 32 << "Quit";
    // A length of 3 keeps 2 characters.
    QTest::newRow("cut") << "Base"
                         << "12"
                         << "x" << 3 << "Qu";
    // A missing key, like a missing section, gives back the default unchanged, including its
    // accent.
    QTest::newRow("missing key") << "Base"
                                 << "99"
                                 << "défaut" << 32 << "défaut";
    QTest::newRow("missing section") << "Rien"
                                     << "1"
                                     << "défaut" << 32 << "défaut";
    QTest::newRow("infos key") << "infos"
                               << "langinenglish"
                               << "" << 64 << "English";
}

void TestMessages::litFichierLangue()
{
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(QString, defaut);
    QFETCH(int, longueur);
    QFETCH(QString, attendu);
    const Messages m = chargee(fixture(QStringLiteral("anglais.lng")));
    // The path given in EtatLangue is reported back as it was given.
    QCOMPARE(m.cheminFichierLangue(), fixture(QStringLiteral("anglais.lng")));
    QCOMPARE(m.litFichierLangue(section, cle, defaut, longueur), attendu);
    // Without a file every read gives its default.
    const Messages sans;
    QCOMPARE(sans.litFichierLangue(section, cle, QStringLiteral("d"), longueur),
             QStringLiteral("d"));
}

void TestMessages::rechargementNeDoublePasLesDecorations()
{
    // Each load of the main window starts again from French.
    Messages m = chargee(fixture(QStringLiteral("anglais.lng")));
    // This second load over an already English table must give each decoration once. A single " :
    // " and single blanks show that it started again from French.
    m.getLangueFR();
    m.getVariablesLangue(langueAvec(fixture(QStringLiteral("anglais.lng")), false));
    QCOMPARE(m.texte(u"Lune/2"), QStringLiteral("DATES OF THE NEXT MOONS : "));
    QCOMPARE(m.texte(u"Tooltip/13"), QStringLiteral(" Show the memo "));
}

// The shipped French file, read as a language file, changes nothing.
void TestMessages::fichierFrancaisEgalTable()
{
    QVERIFY(QFile::exists(fichierFrancais()));
    // Profil reads the file by section and key. Its lit() takes a default and a length, as
    // litFichierLangue does.
    const Profil fichier(fichierFrancais());
    for (const QString& nom : Messages::noms()) {
        // "Base/11" splits into "Base" and "11"; section(u'/', 1) keeps everything after the first
        // slash.
        const QString section = nom.section(u'/', 0, 0);
        const QString cle = nom.section(u'/', 1);
        // "<absent>" makes a missing key visible in the failure message. A length of 1000 keeps
        // any line from being cut.
        const QString lu = fichier.lit(section, cle, QStringLiteral("<absent>"), 1000);
        QVERIFY2(lu == Messages::texteFrancais(nom), qPrintable(nom + u' ' + lu));
    }
    // Loaded as a French language file, the shipped file must leave texts, read-at-use entries and
    // appearance names exactly as they are with no file.
    const Messages depuisFichier = chargee(fichierFrancais(), true);
    const Messages sansFichier = chargee(fixture(QStringLiteral("absent.lng")), true);
    for (const QString& nom : Messages::noms()) {
        QCOMPARE(depuisFichier.texte(nom), sansFichier.texte(nom));
        if (Messages::estLuALUsage(nom))
            QCOMPARE(depuisFichier.litALUsage(nom), Messages::texteFrancais(nom));
    }
    QCOMPARE(depuisFichier.nomsApparences, sansFichier.nomsApparences);
}

void TestMessages::fichierFrancaisInfos()
{
    // infosFrancaises() is built into the code; each field must match the Infos section of the
    // shipped file.
    const InfosLangue infos = Messages::infosFrancaises();
    const Profil fichier(fichierFrancais());
    QCOMPARE(infos.langInEnglish, QStringLiteral("French"));
    QCOMPARE(infos.langInLocal, QStringLiteral("Français"));
    QCOMPARE(infos.version, QStringLiteral("4.0.0"));
    QCOMPARE(fichier.lit("Infos", "LangInEnglish", {}, 32), infos.langInEnglish);
    QCOMPARE(fichier.lit("Infos", "LangInLocal", {}, 32), infos.langInLocal);
    QCOMPARE(fichier.lit("Infos", "Version", {}, 16), infos.version);
    QCOMPARE(fichier.lit("Infos", "Auteur", {}, 48), infos.auteur);
    QCOMPARE(fichier.lit("Infos", "EmailAuteur", {}, 64), infos.emailAuteur);
    // Author and e-mail must fit the lengths used to read them above: fewer than 48 and 64
    // characters.
    QVERIFY(!infos.auteur.isEmpty() && infos.auteur.size() < 48);
    QVERIFY(!infos.emailAuteur.isEmpty() && infos.emailAuteur.size() < 64);
}

// UTF-8 with CR LF ends, its sections in reading order.
void TestMessages::fichierFrancaisFormat()
{
    QFile f(fichierFrancais());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // A stateful decoder is used so that hasError() can report any invalid UTF-8 sequence after
    // decoding.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    QVERIFY(!utf8.hasError());
    // Equal counts mean every LF is preceded by a CR: no line ends with a bare LF.
    QCOMPARE(octets.count('\n'), octets.count("\r\n"));
    // The last line is terminated as well.
    QVERIFY(octets.endsWith("\r\n"));
    QStringList sections;
    // Section headers are the lines that begin with "["; the order collected here is the order of
    // the file.
    for (const QString& ligne : FichierTexte::decoupeLignes(texte)) {
        if (ligne.startsWith(u'['))
            sections.append(ligne);
    }
    // Infos comes first, then the historical sections in the same order as noms(), then Nuvaldo.
    QCOMPARE(sections,
             QStringList({"[Infos]", "[Skin]", "[Base]", "[Fete]", "[Jours]", "[Import]", "[Lune]",
                          "[Gestion]", "[Config]", "[Alarme]", "[Memo]", "[About]", "[Msg]",
                          "[Trimestre]", "[Tooltip]", "[Erreur]", "[Nuvaldo]"}));
}

void TestMessages::textesFenetrePrincipale()
{
    const Messages m = chargee(fixture(QStringLiteral("absent.lng")), true);
    // A missing control returns "<absent>", so a failed comparison shows a readable value instead
    // of an empty string.
    auto texteDe = [](const QList<TexteControle>& liste, const QString& controle) {
        for (const TexteControle& t : liste) {
            if (t.controle == controle)
                return t.texte;
        }
        return QStringLiteral("<absent>");
    };
    // The :: prefix reaches the free function, which this slot's own name would otherwise hide.
    const auto francais = ::textesFenetrePrincipale(m, true);
    // With the flag true, the shortcut key is spelled "Maj"; with false, further down, it is
    // "Shift".
    QCOMPARE(texteDe(francais, "imaVeille"), QStringLiteral(" Mise en veille [Ctrl + Maj + F11] "));
    QCOMPARE(texteDe(francais, "etiToday"), QStringLiteral("Aujourd'hui : "));
    QCOMPARE(texteDe(francais, "cmdMask"), QStringLiteral("&Masquer"));
    QCOMPARE(texteDe(francais, "imaApropos_0"), QStringLiteral(" A propos de... "));
    QCOMPARE(texteDe(francais, "mnuModif"), QStringLiteral(" Modifier le rappel encadré "));
    QCOMPARE(texteDe(francais, "imaMemo_0"), QStringLiteral(" Afficher le mémo "));
    QCOMPARE(texteDe(francais, "imaTrim_0"), QStringLiteral(" Affichage par trimestre "));
    QCOMPARE(texteDe(francais, "mnuAnnuler"), QStringLiteral("&Annuler"));
    QCOMPARE(texteDe(::textesFenetrePrincipale(m, false), "imaVeille"),
             QStringLiteral(" Mise en veille [Ctrl + Shift + F11] "));
}

void TestMessages::titreErreur()
{
    DialoguesTest dialogues;
    const Messages m;
    // The title joins the French Erreur/1 text with the error number: "Erreur n°" and 53 give
    // "Erreur n°53". The message goes into the box body unchanged.
    afficheErreur(dialogues, m, 53, QStringLiteral("Fichier introuvable"));
    // Exactly one box is recorded by the test dialogues.
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites[0].titre, QStringLiteral("Erreur n°53"));
    QCOMPARE(dialogues.boites[0].texte, QStringLiteral("Fichier introuvable"));
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
