#include "core/FichierTexte.h"
#include "core/OutilsFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using OutilsFichiers::contenu;

void cree(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

const QStringList kLignesFixture{QStringLiteral("Pâques à l'école"), QStringLiteral("Noël € œ")};

} // namespace

class TestFichierTexte : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void decoupeLignes_data();
    void decoupeLignes();
    void litLignesFixtures_data();
    void litLignesFixtures();
    void litFichierAbsent();
    void litRefuseCeQuiNEstPasUnFichier_data();
    void litRefuseCeQuiNEstPasUnFichier();
    void champFixe_data();
    void champFixe();
    void ecritEnUtf8SansConversion();
    void ecritRemplaceDUnSeulCoup();
    void ecritDansUnDossierAbsent();
    void ajouteEnFin();
    void trouveSansCasse();
};

void TestFichierTexte::decode_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("attendu");
    // Written back in UTF-8, the text would not give the same bytes.
    QTest::addColumn<bool>("recode");
    QTest::newRow("ascii") << QByteArray("abc") << "abc" << false;
    QTest::newRow("utf-8") << QByteArray("\xc3\xa9t\xc3\xa9 \xe2\x82\xac") << "été €" << false;
    QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9") << "été" << true;
    // Bytes that are not UTF-8 are Windows-1252, not Latin-1 (0x80 is the euro).
    QTest::newRow("windows-1252") << QByteArray("\xe9t\xe9 \x80 \x9c") << "été € œ" << true;
    QTest::newRow("utf-8 cut inside a character") << QByteArray("a\xc3") << "aÃ" << true;
    QTest::newRow("empty") << QByteArray() << "" << false;
    // A file edited elsewhere: each line in the code it was written in.
    QTest::newRow("mixed lines, CR LF")
        << QByteArray("No\xc3\xabl\r\nF\xeate\r\n\xc3\xa9t\xc3\xa9\r\n")
        << "Noël\r\nFête\r\nété\r\n"
        << true;
    QTest::newRow("mixed lines, LF, no final end")
        << QByteArray("F\xeate\n\xe2\x82\xac") << "Fête\n€" << true;
    QTest::newRow("mixed lines, lone CR") << QByteArray("\xe9\r\xc3\xa9") << "é\ré" << true;
    QTest::newRow("BOM then a Windows-1252 line")
        << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n\xe9\r\n") << "é\r\né\r\n"
        << true;
}

void TestFichierTexte::decode()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, attendu);
    QFETCH(bool, recode);
    bool autre = !recode;
    QCOMPARE(FichierTexte::decode(octets, &autre), attendu);
    QCOMPARE(autre, recode);
    QCOMPARE(FichierTexte::decode(octets), attendu);
}

void TestFichierTexte::decoupeLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\nb\r\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("empty line kept") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks kept") << " a \r\n" << QStringList{" a "};
}

void TestFichierTexte::decoupeLignes()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    QCOMPARE(FichierTexte::decoupeLignes(texte), lignes);
}

void TestFichierTexte::litLignesFixtures_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("windows-1252, CR LF") << "cp1252.txt";
    QTest::newRow("utf-8, LF") << "utf8_lf.txt";
}

void TestFichierTexte::litLignesFixtures()
{
    QFETCH(QString, nom);
    FichierTexte::Erreur erreur{1, QStringLiteral("stale")};
    QCOMPARE(FichierTexte::litLignes(OutilsFichiers::fixture(QStringLiteral("core"), nom), &erreur),
             kLignesFixture);
    QVERIFY(!erreur);
}

void TestFichierTexte::litFichierAbsent()
{
    QTemporaryDir tmp;
    FichierTexte::Erreur erreur;
    QCOMPARE(FichierTexte::lit(tmp.filePath(QStringLiteral("absent.txt")), &erreur), QString());
    QCOMPARE(erreur.numero, 53);
    QVERIFY(!erreur.description.isEmpty());
    QCOMPARE(FichierTexte::litLignes(tmp.filePath(QStringLiteral("nowhere/absent.txt")), &erreur),
             QStringList());
    QCOMPARE(erreur.numero, 76);
}

void TestFichierTexte::litRefuseCeQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<int>("cause");
    using Cause = FichierTexte::Erreur::Cause;
    QTest::newRow("FIFO: no wait for a writer") << "fifo" << int(Cause::PasUnFichier);
    QTest::newRow("link to /dev/zero: no endless read") << "zero" << int(Cause::PasUnFichier);
    QTest::newRow("folder") << "dossier" << int(Cause::PasUnFichier);
    QTest::newRow("50 MB: refused unread") << "50Mo" << int(Cause::TropGrand);
    QTest::newRow("one byte over the limit") << "limite+1" << int(Cause::TropGrand);
    QTest::newRow("at the limit: read") << "limite" << -1;
}

void TestFichierTexte::litRefuseCeQuiNEstPasUnFichier()
{
    QFETCH(QString, sorte);
    QFETCH(int, cause);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    const QByteArray nom = QFile::encodeName(chemin);
    qint64 taille = -1;
    if (sorte == u"fifo")
        QCOMPARE(::mkfifo(nom.constData(), 0600), 0);
    else if (sorte == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
    else if (sorte == u"dossier")
        QVERIFY(QDir().mkpath(chemin));
    else if (sorte == u"50Mo")
        taille = 50 * 1000 * 1000;
    else if (sorte == u"limite+1")
        taille = FichierTexte::kTailleMaxi + 1;
    else
        taille = FichierTexte::kTailleMaxi;
    if (taille >= 0) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(taille));
    }

    FichierTexte::Erreur erreur;
    const QString texte = FichierTexte::lit(chemin, &erreur);
    if (cause < 0) {
        QVERIFY(!erreur);
        QCOMPARE(texte.size(), taille);
        return;
    }
    QVERIFY(erreur);
    QCOMPARE(int(erreur.cause), cause);
    QVERIFY(!erreur.description.isEmpty());
    QVERIFY(texte.isEmpty());
    QVERIFY(FichierTexte::litLignes(chemin, &erreur).isEmpty());
    QVERIFY(erreur);
    // Left as it was.
    if (taille >= 0)
        QCOMPARE(QFileInfo(chemin).size(), taille);
}

void TestFichierTexte::champFixe_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("padded") << "abc" << 5 << QByteArray("abc  ");
    QTest::newRow("exact") << "abcde" << 5 << QByteArray("abcde");
    QTest::newRow("cut") << "abcdef" << 3 << QByteArray("abc");
    QTest::newRow("empty") << "" << 3 << QByteArray("   ");
    QTest::newRow("two-byte fits") << "aé" << 3 << QByteArray("a\xc3\xa9");
    QTest::newRow("two-byte cut before") << "aé" << 2 << QByteArray("a ");
    QTest::newRow("three-byte cut before") << "a€b" << 3 << QByteArray("a  ");
    QTest::newRow("three-byte fits") << "a€b" << 4 << QByteArray("a\xe2\x82\xac");
    QTest::newRow("four-byte cut before") << "😀" << 3 << QByteArray("   ");
    QTest::newRow("four-byte fits") << "😀x" << 4 << QByteArray("\xf0\x9f\x98\x80");
}

void TestFichierTexte::champFixe()
{
    QFETCH(QString, texte);
    QFETCH(int, taille);
    QFETCH(QByteArray, attendu);
    QCOMPARE(FichierTexte::champFixe(texte, taille), attendu);
}

void TestFichierTexte::ecritEnUtf8SansConversion()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    FichierTexte::Erreur erreur{1, QStringLiteral("stale")};
    QVERIFY(FichierTexte::ecrit(chemin, QStringLiteral("é\r\nb\n"), &erreur));
    QVERIFY(!erreur);
    QCOMPARE(contenu(chemin), QByteArray("\xc3\xa9\r\nb\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("f.txt")});
}

// The new content goes to another file that takes the old one's name, so the
// old content is never half overwritten: a second link to it keeps it whole.
void TestFichierTexte::ecritRemplaceDUnSeulCoup()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    const QString lien = tmp.filePath(QStringLiteral("ancien.txt"));
    cree(chemin, "ancien contenu");
    QCOMPARE(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(lien).constData()), 0);
    QVERIFY(FichierTexte::ecrit(chemin, QStringLiteral("nouveau")));
    QCOMPARE(contenu(chemin), QByteArray("nouveau"));
    QCOMPARE(contenu(lien), QByteArray("ancien contenu"));
}

void TestFichierTexte::ecritDansUnDossierAbsent()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("absent/f.txt"));
    FichierTexte::Erreur erreur;
    QVERIFY(!FichierTexte::ecrit(chemin, QStringLiteral("x"), &erreur));
    QVERIFY(erreur.numero != 0);
    QVERIFY(!erreur.description.isEmpty());
    QVERIFY(!QFile::exists(chemin));
}

void TestFichierTexte::ajouteEnFin()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    QVERIFY(FichierTexte::ajoute(chemin, QStringLiteral("a\r\n")));
    QVERIFY(FichierTexte::ajoute(chemin, QStringLiteral("é\r\n")));
    QCOMPARE(contenu(chemin), QByteArray("a\r\n\xc3\xa9\r\n"));
}

void TestFichierTexte::trouveSansCasse()
{
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("Lang")));
    const QString vrai = tmp.filePath(QStringLiteral("Lang/NUVALDO_FR.LNG"));
    cree(vrai, "x");

    // Folder and name both in another case.
    const QString demande = tmp.filePath(QStringLiteral("lang/Nuvaldo_FR.lng"));
    QCOMPARE(FichierTexte::trouveSansCasse(demande), vrai);
    QVERIFY(FichierTexte::existeSansCasse(demande));
    QCOMPARE(FichierTexte::trouveSansCasse(vrai), vrai);

    // Nothing matches: the path comes back as asked.
    const QString absent = tmp.filePath(QStringLiteral("lang/Nuvaldo_EN.lng"));
    QCOMPARE(FichierTexte::trouveSansCasse(absent), absent);
    QVERIFY(!FichierTexte::existeSansCasse(absent));
    const QString sansDossier = tmp.filePath(QStringLiteral("fetes/Fetes_FR.lng"));
    QCOMPARE(FichierTexte::trouveSansCasse(sansDossier), sansDossier);
}

QTEST_APPLESS_MAIN(TestFichierTexte)
#include "tst_fichiertexte.moc"
