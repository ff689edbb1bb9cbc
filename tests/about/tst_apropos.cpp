// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/Apropos.h"
#include "i18n/ChoixLangue.h"
#include "i18n/Messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A language folder of files named "Nuvaldo_<code>.lng" with the given
// [Infos] text.
struct DossierLangues
{
    // Removed with the struct, so each test function starts from an empty folder of its own and no
    // file carries over to the next test.
    QTemporaryDir tmp;

    // Writes the given bytes, then a [Base] section holding one key, with CRLF line ends. If the
    // open fails, QVERIFY returns from this helper only, not from the test, but the failure is
    // still recorded.
    void ajoute(const QString& code, const QByteArray& infos)
    {
        QFile f(tmp.filePath(QStringLiteral("Nuvaldo_") + code + QStringLiteral(".lng")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(infos + "\r\n[Base]\r\n2=x\r\n");
    }
    // Builds an [Infos] section from the English name, the local name and the author, encoded as
    // UTF-8 so that a name such as Français reaches the file in that encoding.
    void ajoute(const QString& code, const QString& anglais, const QString& local,
                const QString& auteur)
    {
        ajoute(code, (QStringLiteral("[Infos]\r\nLangInEnglish=") + anglais +
                      QStringLiteral("\r\nLangInLocal=") + local + QStringLiteral("\r\nAuteur=") +
                      auteur + QStringLiteral("\r\n"))
                         .toUtf8());
    }
    // Ends in a slash, so a subfolder name can be appended directly, as sansInfos does with
    // "absent/".
    QString chemin() const { return tmp.path() + u'/'; }
};

using Lignes = QList<QStringList>;

// Flattens each row into its text, code and local name, in that order, so whole results compare as
// one list of string lists.
Lignes enTexte(const QList<Apropos::LigneTraducteur>& lignes)
{
    Lignes l;
    for (const auto& ligne : lignes)
        l.append({ligne.texte, ligne.code, ligne.langInLocal});
    return l;
}

} // namespace

class TestApropos : public QObject
{
    Q_OBJECT

private slots:
    void francaisAnglais();
    void onzeFichiers();
    void sansInfos();
    void drapeaux_data();
    void drapeaux();
    void coucou_data();
    void coucou();
    void textes();
};

// When the English and local names are equal, the parentheses are left out, as in "English - John
// Smith". The rows come in text order, English before French, although FR was written first.
void TestApropos::francaisAnglais()
{
    DossierLangues d;
    d.ajoute(QStringLiteral("FR"), QStringLiteral("French"), QStringLiteral("Français"),
             QStringLiteral("Jean Dupont"));
    d.ajoute(QStringLiteral("UK"), QStringLiteral("English"), QStringLiteral("English"),
             QStringLiteral("John Smith"));
    QCOMPARE(enTexte(Apropos::getTraducteurs(d.chemin())),
             (Lignes{{"English - John Smith", "UK", "English"},
                     {"French (Français) - Jean Dupont", "FR", "Français"}}));
}

// FR is written first, yet DA leads and UK ends, so the expected order follows the row text, from
// "Language DA" to "Language UK".
void TestApropos::onzeFichiers()
{
    DossierLangues d;
    const QStringList codes{"FR", "UK", "ES", "DE", "TR", "IT", "NL", "PT", "DA", "SV", "FI"};
    for (const QString& code : codes)
        d.ajoute(code, QStringLiteral("Language ") + code, QStringLiteral("Langue ") + code,
                 QStringLiteral("Auteur ") + code);
    const QList<Apropos::LigneTraducteur> lignes = Apropos::getTraducteurs(d.chemin());
    QCOMPARE(lignes.size(), 11);
    // Sorted as the list shows them, each with its own file's code.
    QCOMPARE(lignes.first().texte, QStringLiteral("Language DA (Langue DA) - Auteur DA"));
    QCOMPARE(lignes.first().code, QStringLiteral("DA"));
    QCOMPARE(lignes.last().texte, QStringLiteral("Language UK (Langue UK) - Auteur UK"));
    QCOMPARE(lignes.last().code, QStringLiteral("UK"));
}

// A file without [Infos], and a file with only an author, still give rows; the missing names are
// left empty around the " - ".
void TestApropos::sansInfos()
{
    DossierLangues d;
    d.ajoute(QStringLiteral("XX"), QByteArray("[Skin]\r\n0=Sahara"));
    d.ajoute(QStringLiteral("YY"), QByteArray("[Infos]\r\nAuteur=Anonyme"));
    // A missing file is no row.
    QCOMPARE(enTexte(Apropos::getTraducteurs(d.chemin() + QStringLiteral("absent/"))), Lignes{});
    QCOMPARE(enTexte(Apropos::getTraducteurs(d.chemin())),
             (Lignes{{" - ", "XX", ""}, {" - Anonyme", "XX", ""}}));
}

// Case is ignored, so "de" counts like "DE", while TR and the empty code have no flag.
void TestApropos::drapeaux_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("drapeau");
    QTest::newRow("FR") << "FR" << true;
    QTest::newRow("UK") << "UK" << true;
    QTest::newRow("ES") << "ES" << true;
    QTest::newRow("DE") << "DE" << true;
    QTest::newRow("lower case") << "de" << true;
    QTest::newRow("TR") << "TR" << false;
    QTest::newRow("empty") << "" << false;
}

// Each code reported as having a flag must also have its icon, found under the upper-case code:
// "de" looks for drapeau-DE.svg in the data folder.
void TestApropos::drapeaux()
{
    QFETCH(QString, code);
    QFETCH(bool, drapeau);
    QCOMPARE(Apropos::aUnDrapeau(code), drapeau);
    if (drapeau)
        QVERIFY(QFile::exists(QStringLiteral(NUVALDO_DATA_DIR "/icons/drapeau-") + code.toUpper() +
                              QStringLiteral(".svg")));
}

void TestApropos::coucou_data()
{
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("texte");
    // The Belgium and Quebec LCIDs each put their own region phrase between the greeting and the
    // closing "!".
    QTest::newRow("Belgium") << 2060 << "Coucou ! à la Belgique !";
    QTest::newRow("Quebec") << 3084 << "Coucou ! au Québec !";
    // France: the greeting, two blanks and "!".
    QTest::newRow("France") << 1036 << "Coucou !  !";
}

void TestApropos::coucou()
{
    QFETCH(int, lcid);
    QFETCH(QString, texte);
    const Messages m;
    // suffixeRegionDe turns the LCID into the region phrase that texteCoucou places in the
    // greeting.
    QCOMPARE(Apropos::texteCoucou(m, suffixeRegionDe(lcid)), texte);
}

// Checks the fixed texts from a default Messages, the mail link as a mailto URL, and that the site
// address uses https.
void TestApropos::textes()
{
    const Messages m;
    QCOMPARE(Apropos::titre(m), QStringLiteral("A propos de Nuvaldo"));
    QCOMPARE(Apropos::texteAuteur(m), QStringLiteral("Logiciel réalisé par Équipe Nuvaldo"));
    QCOMPARE(Apropos::adresseCourriel().toString(),
             QStringLiteral("mailto:contact@nuvaldo.example.org"));
    QCOMPARE(Apropos::adresseSite.scheme(), QStringLiteral("https"));
}

QTEST_APPLESS_MAIN(TestApropos)
#include "tst_apropos.moc"
