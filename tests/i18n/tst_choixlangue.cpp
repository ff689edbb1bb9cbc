// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "i18n/ChoixLangue.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/RegionalTest.h"

#include <QFile>
#include <QTest>

namespace {

// The language table is found through dossierAppli: pointing it at a folder without a table
// produces error 53 in tableAbsente. The data, language and holiday folders are fixed strings that
// the tests only compare against built file paths.
Chemins cheminsAvec(const QString& dossierAppli)
{
    Chemins c;
    c.dossierAppli = dossierAppli;
    c.dossierDonnees = QStringLiteral("/donnees/");
    c.dossierLangues = QStringLiteral("/donnees/lang/");
    c.dossierFetes = QStringLiteral("/donnees/fetes/");
    return c;
}

Chemins cheminsFixture(const QString& dossier)
{
    // The fixture name selects a folder under i18n. "." means the i18n folder itself, where no
    // table is found.
    return cheminsAvec(QStringLiteral(NUVALDO_FIXTURES_DIR "/i18n/") + dossier + u'/');
}

Chemins cheminsLivres()
{
    // This uses the shipped data folder, so tests using it check the table that ships with the
    // program.
    return cheminsAvec(QStringLiteral(NUVALDO_DATA_DIR "/"));
}

} // namespace

class TestChoixLangue : public QObject
{
    Q_OBJECT

private slots:
    void suffixeRegion_data();
    void suffixeRegion();
    void choixDepuisPreferenceOuSysteme_data();
    void choixDepuisPreferenceOuSysteme();
    void aucuneLigneNeCorrespond();
    void tableAbsente();
    void sansLangueTrouveeLeFrancais_data();
    void sansLangueTrouveeLeFrancais();
    void tableWindows1252NomSansCasse();
    void chercheParCode_data();
    void chercheParCode();
    void chercheParCodeNonNumerique();
    void tableLivree_data();
    void tableLivree();
    void tableLivreeAllerRetour();
};

void TestChoixLangue::suffixeRegion_data()
{
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("suffixe");
    // French-speaking regions get "à la" or "au" plus the region name and a trailing space.
    // France, and the identifier 2055 row, get a single space, so the suffix can always be
    // appended.
    QTest::newRow("France") << 1036 << " ";
    QTest::newRow("Belgique") << 2060 << "à la Belgique ";
    QTest::newRow("Québec") << 3084 << "au Québec ";
    QTest::newRow("Suisse") << 4108 << "à la Suisse ";
    QTest::newRow("Luxembourg") << 5132 << "au Luxembourg ";
    QTest::newRow("German Switzerland") << 2055 << " ";
}

void TestChoixLangue::suffixeRegion()
{
    QFETCH(int, lcid);
    QFETCH(QString, suffixe);
    QCOMPARE(suffixeRegionDe(lcid), suffixe);
}

void TestChoixLangue::choixDepuisPreferenceOuSysteme_data()
{
    QTest::addColumn<QLocale>("systeme");
    QTest::addColumn<int>("preference");
    QTest::addColumn<int>("lcidSysteme");
    QTest::addColumn<QString>("suffixe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("francais");
    QTest::addColumn<bool>("espagnol");
    // Every row except one uses a Québec system locale. This keeps lcidSysteme at 3084 and the
    // suffix at "au Québec " while the stored preference changes the chosen language.
    const QLocale quebec(QLocale::French, QLocale::Canada);
    QTest::newRow("system Québec") << quebec << 0 << 3084 << "au Québec "
                                   << "FR"
                                   << "Français" << true << false;
    // A stored preference of 1031 wins over the system: the result is DE and Deutsch, while
    // lcidSysteme and the suffix still come from the Québec locale.
    QTest::newRow("stored German") << quebec << 1031 << 3084 << "au Québec "
                                   << "DE"
                                   << "Deutsch" << false << false;
    // The plain substring test: 1036 lies inside 11036 on an earlier line.
    QTest::newRow("substring, first line wins")
        << QLocale(QLocale::French, QLocale::France) << 0 << 1036 << " "
        << "XF"
        << "Francophone" << true << false;
    // The name is kept as the table writes it, here in upper case. estEspagnol is true only in
    // this row.
    QTest::newRow("Spanish in upper case") << quebec << 1034 << 3084 << "au Québec "
                                           << "ES"
                                           << "ESPAÑOL" << false << true;
    QTest::newRow("later line never reached") << quebec << 2055 << 3084 << "au Québec "
                                              << "DE"
                                              << "Deutsch" << false << false;
}

void TestChoixLangue::choixDepuisPreferenceOuSysteme()
{
    QFETCH(QLocale, systeme);
    QFETCH(int, preference);
    QFETCH(int, lcidSysteme);
    QFETCH(QString, suffixe);
    QFETCH(QString, code);
    QFETCH(QString, nom);
    QFETCH(bool, francais);
    QFETCH(bool, espagnol);
    EtatLangue langue;
    DialoguesTest dialogues;
    const Messages messages;
    // getLangueSysUser fills the EtatLangue in place from the preference, the table and the locale
    // given by RegionalTest. DialoguesTest records each error box in boites so the test can count
    // them.
    getLangueSysUser(langue, preference, cheminsFixture("table"), RegionalTest(systeme), dialogues,
                     messages);
    QVERIFY(dialogues.boites.isEmpty());
    QCOMPARE(langue.lcidSysteme, lcidSysteme);
    // The system language name comes from the locale, not the preference, so it stays French in
    // every row.
    QVERIFY(langue.langueSysteme.startsWith(u"Français"));
    QCOMPARE(langue.suffixeRegion, suffixe);
    // A preference of 0 means none is stored, so lcidLangue falls back to the system identifier.
    // For example, Québec with preference 0 gives 3084.
    QCOMPARE(langue.lcidLangue, preference ? preference : lcidSysteme);
    QCOMPARE(langue.codeLangue, code);
    QCOMPARE(langue.nomLangue, nom);
    QCOMPARE(langue.estFrancais, francais);
    QCOMPARE(langue.estEspagnol, espagnol);
    // Both file paths are built from the chosen code, for example "/donnees/lang/Nuvaldo_DE.lng"
    // for DE.
    QCOMPARE(langue.cheminFichierLangue, "/donnees/lang/Nuvaldo_" + code + ".lng");
    QCOMPARE(langue.cheminFichierFetes, "/donnees/fetes/Fetes_" + code + ".lng");
}

void TestChoixLangue::aucuneLigneNeCorrespond()
{
    EtatLangue langue;
    DialoguesTest dialogues;
    const Messages messages;
    const RegionalTest italie(QLocale(QLocale::Italian, QLocale::Italy));
    getLangueSysUser(langue, 0, cheminsFixture("table"), italie, dialogues, messages);
    QVERIFY(dialogues.boites.isEmpty());
    // An Italian system reports 1040, which the fixture table does not list.
    QCOMPARE(langue.lcidSysteme, 1040);
    // Nothing found at the first load: French, the texts' language.
    QCOMPARE(langue.codeLangue, QStringLiteral("FR"));
    QVERIFY(langue.estFrancais);
    QCOMPARE(langue.cheminFichierLangue, QStringLiteral("/donnees/lang/Nuvaldo_FR.lng"));

    // A later failed lookup keeps what an earlier one found.
    getLangueSysUser(langue, 1031, cheminsFixture("table"), italie, dialogues, messages);
    QCOMPARE(langue.codeLangue, QStringLiteral("DE"));
    // Going back to no preference sets lcidLangue to the unlisted 1040, but the code and name stay
    // DE and Deutsch from the previous call.
    getLangueSysUser(langue, 0, cheminsFixture("table"), italie, dialogues, messages);
    QCOMPARE(langue.lcidLangue, 1040);
    QCOMPARE(langue.codeLangue, QStringLiteral("DE"));
    QCOMPARE(langue.nomLangue, QStringLiteral("Deutsch"));

    // A locale outside the identifier table is 0, which matches no line.
    EtatLangue inconnue;
    getLangueSysUser(inconnue, 0, cheminsFixture("table"), RegionalTest(QLocale::c()), dialogues,
                     messages);
    QCOMPARE(inconnue.lcidSysteme, 0);
    QCOMPARE(inconnue.codeLangue, QStringLiteral("FR"));
    // Even with identifier 0, langueSysteme is still filled from the locale.
    QVERIFY(!inconnue.langueSysteme.isEmpty());
}

void TestChoixLangue::tableAbsente()
{
    EtatLangue langue;
    langue.codeLangue = QStringLiteral("UK");
    langue.nomLangue = QStringLiteral("English");
    DialoguesTest dialogues;
    const Messages messages;
    // With no table in the fixture folder, one error box titled "Erreur n°53" is raised. The
    // earlier UK and English values stay untouched and estFrancais stays false.
    getLangueSysUser(langue, 1036, cheminsFixture("."), RegionalTest(), dialogues, messages);
    QCOMPARE(dialogues.boites.size(), 1);
    QCOMPARE(dialogues.boites[0].titre, QStringLiteral("Erreur n°53"));
    QVERIFY(!dialogues.boites[0].texte.isEmpty());
    QCOMPARE(langue.codeLangue, QStringLiteral("UK"));
    QCOMPARE(langue.nomLangue, QStringLiteral("English"));
    QVERIFY(!langue.estFrancais);

    // A lookup by code against the same missing table fails with a second box. lcidLangue still
    // holds 1036, taken from the preference by the earlier call.
    QVERIFY(!chercheLangueParCode(langue, "FR", cheminsFixture("."), dialogues, messages));
    QCOMPARE(dialogues.boites.size(), 2);
    QCOMPARE(langue.lcidLangue, 1036);
}

void TestChoixLangue::sansLangueTrouveeLeFrancais_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QLocale>("systeme");
    QTest::addColumn<int>("preference");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("boites");
    const QLocale italie(QLocale::Italian, QLocale::Italy);
    QTest::newRow("shipped table, it_IT") << "livree" << italie << 0 << "Français" << 0;
    QTest::newRow("shipped table, C locale") << "livree" << QLocale::c() << 0 << "Français" << 0;
    QTest::newRow("stored identifier in no line")
        << "livree" << QLocale(QLocale::English, QLocale::UnitedStates) << 9999 << "Français" << 0;
    // The table's French line names the language.
    QTest::newRow("table with its own French name")
        << "table1252" << italie << 0 << "français" << 0;
    // Without a table, the outcome is still French, but exactly one error box is raised.
    QTest::newRow("no table: one error box") << "." << italie << 0 << "Français" << 1;
}

// The texts stay the built-in French ones; the file names, "1er" and the
// key names ("Maj") must follow the same language.
void TestChoixLangue::sansLangueTrouveeLeFrancais()
{
    QFETCH(QString, table);
    QFETCH(QLocale, systeme);
    QFETCH(int, preference);
    QFETCH(QString, nom);
    QFETCH(int, boites);
    EtatLangue langue;
    DialoguesTest dialogues;
    const Messages messages;
    // "livree" selects the shipped data folder; any other value names a fixture folder.
    const Chemins chemins = table == u"livree" ? cheminsLivres() : cheminsFixture(table);
    getLangueSysUser(langue, preference, chemins, RegionalTest(systeme), dialogues, messages);
    // The box count per row is 0, except 1 for the missing table.
    QCOMPARE(dialogues.boites.size(), boites);
    QCOMPARE(langue.codeLangue, QStringLiteral("FR"));
    QCOMPARE(langue.nomLangue, nom);
    QVERIFY(langue.estFrancais);
    QVERIFY(!langue.estEspagnol);
    QCOMPARE(langue.cheminFichierLangue, QStringLiteral("/donnees/lang/Nuvaldo_FR.lng"));
    QCOMPARE(langue.cheminFichierFetes, QStringLiteral("/donnees/fetes/Fetes_FR.lng"));
}

// A table written on Windows, its name in another case.
void TestChoixLangue::tableWindows1252NomSansCasse()
{
    EtatLangue langue;
    DialoguesTest dialogues;
    const Messages messages;
    // A lookup by 3082 must read the name as "Español" from the Windows-1252 table. A lookup by
    // 1036 returns the lower-case name the table gives, with code FR.
    QVERIFY(chercheLangueParLcid(langue, 3082, cheminsFixture("table1252"), dialogues, messages));
    QCOMPARE(langue.nomLangue, QStringLiteral("Español"));
    QVERIFY(chercheLangueParLcid(langue, 1036, cheminsFixture("table1252"), dialogues, messages));
    QCOMPARE(langue.nomLangue, QStringLiteral("français"));
    QCOMPARE(langue.codeLangue, QStringLiteral("FR"));
    QVERIFY(dialogues.boites.isEmpty());
}

void TestChoixLangue::chercheParCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("trouve");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("lcid");
    // Codes match regardless of case: "uk" finds English with 2057, and "Es" finds the ESPAÑOL
    // line with 3082.
    QTest::newRow("FR") << "FR" << true << "Français" << 1036;
    QTest::newRow("lower case code") << "uk" << true << "English" << 2057;
    QTest::newRow("ES") << "Es" << true << "ESPAÑOL" << 3082;
    // An unknown code returns false and leaves the earlier name "avant" and lcid 7 unchanged,
    // without raising a box.
    QTest::newRow("unknown keeps") << "IT" << false << "avant" << 7;
}

void TestChoixLangue::chercheParCode()
{
    QFETCH(QString, code);
    QFETCH(bool, trouve);
    QFETCH(QString, nom);
    QFETCH(int, lcid);
    EtatLangue langue;
    langue.nomLangue = QStringLiteral("avant");
    langue.lcidLangue = 7;
    DialoguesTest dialogues;
    const Messages messages;
    QCOMPARE(chercheLangueParCode(langue, code, cheminsFixture("table"), dialogues, messages),
             trouve);
    QCOMPARE(langue.nomLangue, nom);
    QCOMPARE(langue.lcidLangue, lcid);
    QVERIFY(dialogues.boites.isEmpty());
}

void TestChoixLangue::chercheParCodeNonNumerique()
{
    EtatLangue langue;
    langue.nomLangue = QStringLiteral("avant");
    DialoguesTest dialogues;
    const Messages messages;
    // Unlike "IT", the code "ZZ" fails with one error box whose title starts with "Erreur n°", and
    // the name stays "avant".
    QVERIFY(!chercheLangueParCode(langue, "ZZ", cheminsFixture("table"), dialogues, messages));
    QCOMPARE(dialogues.boites.size(), 1);
    QVERIFY(dialogues.boites[0].titre.startsWith(u"Erreur n°"));
    QCOMPARE(langue.nomLangue, QStringLiteral("avant"));
}

// The shipped table, for the locales a desktop reports.
void TestChoixLangue::tableLivree_data()
{
    QTest::addColumn<QLocale>("systeme");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("francais");
    QTest::addColumn<bool>("espagnol");
    // Each locale maps to the code of its shipped line. English locales from the United States,
    // the United Kingdom and Canada all map to UK, and both Spanish locales map to ES.
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "FR" << true << false;
    QTest::newRow("fr_BE") << QLocale(QLocale::French, QLocale::Belgium) << "FR" << true << false;
    QTest::newRow("fr_CH") << QLocale(QLocale::French, QLocale::Switzerland) << "FR" << true
                           << false;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "UK" << false
                           << false;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "UK" << false
                           << false;
    QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada) << "UK" << false << false;
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "ES" << false << true;
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << "ES" << false << true;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "DE" << false << false;
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << "DE" << false << false;
    // No Italian line: the texts stay French, and so does what follows the language.
    QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << "FR" << true << false;
    QTest::newRow("C") << QLocale::c() << "FR" << true << false;
}

void TestChoixLangue::tableLivree()
{
    QFETCH(QLocale, systeme);
    QFETCH(QString, code);
    QFETCH(bool, francais);
    QFETCH(bool, espagnol);
    EtatLangue langue;
    DialoguesTest dialogues;
    const Messages messages;
    // A preference of 0 lets the system locale decide. The shipped table must never raise a box
    // for any of these locales.
    getLangueSysUser(langue, 0, cheminsLivres(), RegionalTest(systeme), dialogues, messages);
    QVERIFY(dialogues.boites.isEmpty());
    QCOMPARE(langue.codeLangue, code);
    QCOMPARE(langue.estFrancais, francais);
    QCOMPARE(langue.estEspagnol, espagnol);
}

// What the configuration dialog stores for a language chooses it again,
// the old Spanish identifier included.
void TestChoixLangue::tableLivreeAllerRetour()
{
    DialoguesTest dialogues;
    const Messages messages;
    // Each code is looked up, and its identifier is then looked up again; the second lookup must
    // give back the same code and name.
    const QStringList codes{"FR", "UK", "ES", "DE"};
    for (const QString& code : codes) {
        EtatLangue langue;
        QVERIFY(chercheLangueParCode(langue, code, cheminsLivres(), dialogues, messages));
        const qint32 lcid = langue.lcidLangue;
        const QString nom = langue.nomLangue;
        EtatLangue retour;
        QVERIFY(chercheLangueParLcid(retour, lcid, cheminsLivres(), dialogues, messages));
        QCOMPARE(retour.codeLangue, code);
        QCOMPARE(retour.nomLangue, nom);
    }
    EtatLangue ancien;
    // The identifier 1034 must also resolve to ES in the shipped table.
    QVERIFY(chercheLangueParLcid(ancien, 1034, cheminsLivres(), dialogues, messages));
    QCOMPARE(ancien.codeLangue, QStringLiteral("ES"));

    QFile f(QStringLiteral(NUVALDO_DATA_DIR "/LANG.TXT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Each "\n" must be preceded by "\r". For example, "a\r\nb\n" counts 2 newlines against 1
    // CRLF, and the test fails.
    QCOMPARE(octets.count('\n'), octets.count("\r\n"));
    // The dialogues object is shared across every lookup above, so an empty list means none of
    // them raised a box.
    QVERIFY(dialogues.boites.isEmpty());
}

QTEST_GUILESS_MAIN(TestChoixLangue)
#include "tst_choixlangue.moc"
