// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FichierTexte.h"
#include "core/OutilsFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using OutilsFichiers::contenu;

// Writes the bytes to a new or emptied file; a failed check records the failure and returns from
// this helper only, and the calling test carries on.
void cree(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// Writes as a normal run makes them.
const FichierTexte::Ecritures ecritures;

// Puts at `chemin` something that is not a regular file: a FIFO ("fifo"),
// a link to /dev/zero ("zero") or a folder ("dossier"); false for any other
// kind.
bool placeAutreChose(const QString& sorte, const QString& chemin)
{
    // Nothing ever writes into this FIFO, so opening it for reading would wait for a writer.
    if (sorte == u"fifo")
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    // A symbolic link, so the name looks like a file yet leads to a device whose reads never end.
    if (sorte == u"zero")
        return QFile::link(QStringLiteral("/dev/zero"), chemin);
    if (sorte == u"dossier")
        return QDir().mkpath(chemin);
    return false;
}

// Both fixture files must decode to these two lines, whatever their encoding and line ends.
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
    void ecritRemplaceDUnSeulCoup_data();
    void ecritRemplaceDUnSeulCoup();
    void marqueRemplaceSonFichierDeTravail_data();
    void marqueRemplaceSonFichierDeTravail();
    void marqueEcritSurPlace_data();
    void marqueEcritSurPlace();
    void marqueRemplaceCeQuiNEstPasAElle_data();
    void marqueRemplaceCeQuiNEstPasAElle();
    void ecritDansUnDossierAbsent();
    void ecritDansUnDossierQuiRefuse_data();
    void ecritDansUnDossierQuiRefuse();
    void ajouteEnFin();
    void ajouteNeLitQueCeQuiEstUnFichier();
    void copieDateeDeCeQuiNEstPasUnFichier_data();
    void copieDateeDeCeQuiNEstPasUnFichier();
    void echecGardeLAncienFichier_data();
    void echecGardeLAncienFichier();
    void disquePleinGardeLAncienFichier();
    void texteChamp_data();
    void texteChamp();
    void windows1252OctetParOctet();
    void champRelu_data();
    void champRelu();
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
    // The BOM is dropped from the text, so writing the text back would not give the same bytes.
    QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9") << "été" << true;
    // Bytes that are not UTF-8 are Windows-1252, not Latin-1 (0x80 is the euro).
    QTest::newRow("windows-1252") << QByteArray("\xe9t\xe9 \x80 \x9c") << "été € œ" << true;
    // A lead byte with nothing after it is not UTF-8, so that byte is read as Windows-1252 C3,
    // "Ã".
    QTest::newRow("utf-8 cut inside a character") << QByteArray("a\xc3") << "aÃ" << true;
    QTest::newRow("empty") << QByteArray() << "" << false;
    // A file edited elsewhere: each line in the code it was written in.
    QTest::newRow("mixed lines, CR LF")
        << QByteArray("No\xc3\xabl\r\nF\xeate\r\n\xc3\xa9t\xc3\xa9\r\n")
        << "Noël\r\nFête\r\nété\r\n"
        << true;
    QTest::newRow("mixed lines, LF, no final end")
        << QByteArray("F\xeate\n\xe2\x82\xac") << "Fête\n€" << true;
    // Each line is decoded on its own: E9 alone is Windows-1252 "é", while C3 A9 is UTF-8 "é".
    QTest::newRow("mixed lines, lone CR") << QByteArray("\xe9\r\xc3\xa9") << "é\ré" << true;
    QTest::newRow("BOM then a Windows-1252 line")
        << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n\xe9\r\n") << "é\r\né\r\n"
        << true;
    // Saved as "Unicode" by a Windows editor: UTF-16 after its byte-order
    // mark (é U+00E9, € U+20AC).
    QTest::newRow("UTF-16 LE with BOM")
        << QByteArray("\xff\xfe\xe9\x00t\x00\r\x00\n\x00\xac\x20", 12) << "ét\r\n€" << true;
    QTest::newRow("UTF-16 BE with BOM")
        << QByteArray("\xfe\xff\x00\xe9\x00t\x00\r\x00\n\x20\xac", 12) << "ét\r\n€" << true;
    // A BOM with nothing after it gives empty text, yet still marks the bytes as not plain UTF-8.
    QTest::newRow("UTF-16 LE, BOM only") << QByteArray("\xff\xfe") << "" << true;
}

void TestFichierTexte::decode()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, attendu);
    QFETCH(bool, recode);
    // The flag starts opposite to the expected value, so the check shows that decode sets it
    // either way rather than leaving it alone.
    bool autre = !recode;
    QCOMPARE(FichierTexte::decode(octets, &autre), attendu);
    QCOMPARE(autre, recode);
    // The overload without a flag pointer gives the same text.
    QCOMPARE(FichierTexte::decode(octets), attendu);
}

void TestFichierTexte::decoupeLignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    // CR LF, LF and a lone CR each end a line; a final line end adds no empty line.
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\nb\r\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("empty line kept") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    // LF followed by CR counts as two line ends with an empty line between them, not as one CR LF.
    QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
    // Empty text has no lines, while a lone line end gives one empty line.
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
    // The error starts out stale, so a clean read must clear it and not merely leave it alone.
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
    // An absent file in an existing folder gives 53; an absent folder on the way gives 76, written
    // over the same Erreur.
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
    // 50 MB is far over the limit: the file is refused before any read, and its size stays as it
    // was.
    QTest::newRow("50 MB: refused unread") << "50Mo" << int(Cause::TropGrand);
    // The limit is inclusive: kTailleMaxi bytes are read, one byte more is refused.
    QTest::newRow("one byte over the limit") << "limite+1" << int(Cause::TropGrand);
    // A cause of -1 means the read must succeed.
    QTest::newRow("at the limit: read") << "limite" << -1;
}

void TestFichierTexte::litRefuseCeQuiNEstPasUnFichier()
{
    QFETCH(QString, sorte);
    QFETCH(int, cause);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    qint64 taille = -1;
    // Sized rows make their file with resize, which fills it with zero bytes without writing them;
    // the other rows place something that is not a regular file.
    if (sorte == u"50Mo")
        taille = 50 * 1000 * 1000;
    else if (sorte == u"limite+1")
        taille = FichierTexte::kTailleMaxi + 1;
    else if (sorte == u"limite")
        taille = FichierTexte::kTailleMaxi;
    else
        QVERIFY(placeAutreChose(sorte, chemin));
    if (taille >= 0) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(taille));
    }

    FichierTexte::Erreur erreur;
    const QString texte = FichierTexte::lit(chemin, &erreur);
    if (cause < 0) {
        QVERIFY(!erreur);
        // Each zero byte decodes to one character, so the text at the limit is exactly kTailleMaxi
        // characters long.
        QCOMPARE(texte.size(), taille);
        return;
    }
    QVERIFY(erreur);
    QCOMPARE(int(erreur.cause), cause);
    QVERIFY(!erreur.description.isEmpty());
    QVERIFY(texte.isEmpty());
    // litLignes refuses the same things and sets the error again.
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
    // A field is always exactly taille bytes: shorter text is padded with spaces, longer text is
    // cut.
    QTest::newRow("padded") << "abc" << 5 << QByteArray("abc  ");
    QTest::newRow("exact") << "abcde" << 5 << QByteArray("abcde");
    QTest::newRow("cut") << "abcdef" << 3 << QByteArray("abc");
    QTest::newRow("empty") << "" << 3 << QByteArray("   ");
    // Windows-1252 (published code chart): é E9, € 80, œ 9C; a byte a character.
    QTest::newRow("windows-1252 fits") << "aé" << 3 << QByteArray("a\xe9 ");
    QTest::newRow("windows-1252 exact") << "aé" << 2 << QByteArray("a\xe9");
    // Four characters fill four bytes, since € and œ take one byte each in Windows-1252; the "c"
    // past the size is dropped.
    QTest::newRow("windows-1252 cut") << "a€bœc" << 4
                                      << QByteArray("a\x80"
                                                    "b\x9c");
    // A character without a code there: the field is UTF-8, cut on a
    // character boundary (ą C4 85, ✓ E2 9C 93, 😀 F0 9F 98 80).
    QTest::newRow("utf-8 fits") << "aą" << 4 << QByteArray("a\xc4\x85 ");
    // ą needs two bytes but only one is left after "a", so the field stops there and a space fills
    // that byte.
    QTest::newRow("utf-8 two-byte cut before") << "aą" << 2 << QByteArray("a ");
    // The cut stops at the first character that does not fit: once ✓ is dropped, "b" is not
    // written either, and two spaces pad the field.
    QTest::newRow("utf-8 three-byte cut before") << "a✓b" << 3 << QByteArray("a  ");
    // é is written as UTF-8 here too, because ✓ puts the whole field in UTF-8.
    QTest::newRow("utf-8 three-byte fits") << "é✓" << 5 << QByteArray("\xc3\xa9\xe2\x9c\x93");
    QTest::newRow("four-byte cut before") << "😀" << 3 << QByteArray("   ");
    // The emoji fills all four bytes, and "x" is dropped.
    QTest::newRow("four-byte fits") << "😀x" << 4 << QByteArray("\xf0\x9f\x98\x80");
    // Its Windows-1252 bytes C3 A9 would read back as UTF-8 "é".
    QTest::newRow("windows-1252 that looks like utf-8")
        << "Ã©" << 6 << QByteArray("\xc3\x83\xc2\xa9  ");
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
    // Characters go out as UTF-8, and CR LF and LF are both kept exactly as given.
    QVERIFY(FichierTexte::ecrit(ecritures, chemin, QStringLiteral("é\r\nb\n"), &erreur));
    QVERIFY(!erreur);
    QCOMPARE(contenu(chemin), QByteArray("\xc3\xa9\r\nb\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("f.txt")});
}

namespace {

// The four ways of writing a file, so that one data row can choose which one a test runs through
// ecritPar.
enum class Ecriture
{
    Remplace,
    Marque,
    Ajoute,
    CopieDatee,
};

// Each way writes its own fixed text; a dated copy counts as done when it returns a path, and an
// empty path means failure.
bool ecritPar(Ecriture comment, const FichierTexte::Ecritures& e, const QString& chemin,
              FichierTexte::Erreur* erreur)
{
    switch (comment) {
    case Ecriture::Remplace:
        return FichierTexte::ecrit(e, chemin, QStringLiteral("nouveau\r\n"), erreur);
    case Ecriture::Marque:
        return FichierTexte::ecritMarque(e, chemin, QStringLiteral("nouveau\r\n"), erreur);
    case Ecriture::Ajoute:
        return FichierTexte::ajoute(e, chemin, QStringLiteral("suite\r\n"), erreur);
    case Ecriture::CopieDatee:
        // 10 March 2015 at 9:30 gives the suffix .20150310-093000.bak that the dated-copy test
        // checks.
        return !FichierTexte::copieDatee(e, chemin, QDateTime(QDate(2015, 3, 10), QTime(9, 30)),
                                         erreur)
                    .isEmpty();
    }
    // Reached only with a value outside the enum.
    return false;
}

} // namespace

// The new content goes to another file that takes the old one's name, so the
// old content is never half overwritten: a second link to it keeps it whole.
void TestFichierTexte::ecritRemplaceDUnSeulCoup_data()
{
    QTest::addColumn<int>("comment");
    QTest::newRow("replace") << int(Ecriture::Remplace);
    // The sign of life also replaces the file here, because the file has a second name.
    QTest::newRow("sign of life") << int(Ecriture::Marque);
}

void TestFichierTexte::ecritRemplaceDUnSeulCoup()
{
    QFETCH(int, comment);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    const QString lien = tmp.filePath(QStringLiteral("ancien.txt"));
    cree(chemin, "ancien contenu");
    // A hard link is a second name on the same inode: had the file been written in place, this
    // name would show the new content too.
    QCOMPARE(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(lien).constData()), 0);
    FichierTexte::Erreur erreur{1, QStringLiteral("stale")};
    QVERIFY(ecritPar(Ecriture(comment), ecritures, chemin, &erreur));
    QVERIFY(!erreur);
    QCOMPARE(contenu(chemin), QByteArray("nouveau\r\n"));
    QCOMPARE(contenu(lien), QByteArray("ancien contenu"));
    // Only the two names remain, so no working file is left in the folder.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("ancien.txt"), QStringLiteral("f.txt")}));
}

// The sign of life goes through a file of its own name beside it: one left
// there by a stopped run, or a link put there, is replaced, never written
// through, and nothing is left beside the file.
void TestFichierTexte::marqueRemplaceSonFichierDeTravail_data()
{
    QTest::addColumn<bool>("lien");
    QTest::newRow("left by a stopped run") << false;
    QTest::newRow("link to another file") << true;
}

void TestFichierTexte::marqueRemplaceSonFichierDeTravail()
{
    QFETCH(bool, lien);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("His-temp.txt"));
    // The working file takes the target's name plus ".nouveau".
    const QString travail = chemin + QStringLiteral(".nouveau");
    const QString autre = tmp.filePath(QStringLiteral("autre.txt"));
    cree(autre, "autre");
    if (lien)
        QVERIFY(QFile::link(autre, travail));
    else
        cree(travail, "reste");
    FichierTexte::Erreur erreur;
    QVERIFY(ecritPar(Ecriture::Marque, ecritures, chemin, &erreur));
    QVERIFY(!erreur);
    QCOMPARE(contenu(chemin), QByteArray("nouveau\r\n"));
    // The link's target is untouched, so the working file was replaced and not written through.
    QCOMPARE(contenu(autre), QByteArray("autre"));
    // System also lists links and special files that Files alone would skip, so any leftover
    // working link would show up here.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("autre.txt"), QStringLiteral("His-temp.txt")}));
}

// A sign of life of its own is written over its old bytes, whatever their
// length: the same file, exactly the new line, nothing beside.
void TestFichierTexte::marqueEcritSurPlace_data()
{
    QTest::addColumn<QByteArray>("ancien");
    QTest::newRow("longer before") << QByteArray("FERM 31/12/2026 à 23:59 (10h05)\r\n");
    QTest::newRow("as long") << QByteArray("FERM 01/03/2014 à 08:15 (0h07)\r\n");
    QTest::newRow("shorter before") << QByteArray("FERM\r\n");
    QTest::newRow("empty") << QByteArray();
}

void TestFichierTexte::marqueEcritSurPlace()
{
    QFETCH(QByteArray, ancien);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("His-temp.txt"));
    cree(chemin, ancien);
    // Comparing the inode before and after tells an in-place write from a replacement.
    struct stat avant = {};
    struct stat apres = {};
    QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &avant), 0);
    FichierTexte::Erreur erreur{1, QStringLiteral("stale")};
    QVERIFY(FichierTexte::ecritMarque(ecritures, chemin,
                                      QStringLiteral("FERM 1/3/2014 à 09:00 (0h52)\r\n"), &erreur));
    QVERIFY(!erreur);
    // The à is written as UTF-8 C3 A0, and older, longer content is cut to the new length.
    QCOMPARE(contenu(chemin), QByteArray("FERM 1/3/2014 \xc3\xa0 09:00 (0h52)\r\n"));
    QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &apres), 0);
    // The same inode means the file was written in place.
    QCOMPARE(apres.st_ino, avant.st_ino);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("His-temp.txt")});
}

// What stands under the sign of life's name and is not a regular file of
// its own is replaced by one, never written through nor waited on.
void TestFichierTexte::marqueRemplaceCeQuiNEstPasAElle_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a device") << "zero";
    QTest::newRow("link to another file") << "lien";
}

void TestFichierTexte::marqueRemplaceCeQuiNEstPasAElle()
{
    QFETCH(QString, sorte);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("His-temp.txt"));
    const QString autre = tmp.filePath(QStringLiteral("autre.txt"));
    cree(autre, "autre");
    if (sorte == u"lien")
        QVERIFY(QFile::link(autre, chemin));
    else
        QVERIFY(placeAutreChose(sorte, chemin));
    FichierTexte::Erreur erreur;
    QVERIFY(ecritPar(Ecriture::Marque, ecritures, chemin, &erreur));
    QVERIFY(!erreur);
    const QFileInfo info(chemin);
    // A regular file now stands at the name, not a link to one.
    QVERIFY(info.isFile() && !info.isSymLink());
    QCOMPARE(contenu(chemin), QByteArray("nouveau\r\n"));
    // The link's former target is left as it was.
    QCOMPARE(contenu(autre), QByteArray("autre"));
}

void TestFichierTexte::ecritDansUnDossierAbsent()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("absent/f.txt"));
    FichierTexte::Erreur erreur;
    // The missing folder is not created: the write fails with both a number and a text.
    QVERIFY(!FichierTexte::ecrit(ecritures, chemin, QStringLiteral("x"), &erreur));
    QVERIFY(erreur.numero != 0);
    QVERIFY(!erreur.description.isEmpty());
    QVERIFY(!QFile::exists(chemin));
}

// A folder that refuses writing is refused access (70), not a missing file.
void TestFichierTexte::ecritDansUnDossierQuiRefuse_data()
{
    QTest::addColumn<int>("comment");
    QTest::addColumn<bool>("existant");
    QTest::newRow("replace, new file") << int(Ecriture::Remplace) << false;
    QTest::newRow("replace, existing file") << int(Ecriture::Remplace) << true;
    QTest::newRow("sign of life, new file") << int(Ecriture::Marque) << false;
    QTest::newRow("append, new file") << int(Ecriture::Ajoute) << false;
}

void TestFichierTexte::ecritDansUnDossierQuiRefuse()
{
    QFETCH(int, comment);
    QFETCH(bool, existant);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    if (existant)
        cree(chemin, "ancien");
    // The folder keeps read and search but loses write, so no file can be made or renamed in it.
    QVERIFY(QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    FichierTexte::Erreur erreur;
    bool ecrit = false;
    {
        // Inside this block root, too, is held to the folder's mode; leaving the block gives the
        // powers back before the checks run.
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        ecrit = ecritPar(Ecriture(comment), ecritures, chemin, &erreur);
    }
    // Write permission comes back so that the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    QVERIFY(!ecrit);
    QCOMPARE(erreur.numero, 70);
    QVERIFY(!erreur.description.isEmpty());
    // An existing file is kept, and a new one is never made.
    QCOMPARE(QFileInfo::exists(chemin), existant);
}

void TestFichierTexte::ajouteEnFin()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("f.txt"));
    // The first call creates the file, and the second adds its text after the first.
    QVERIFY(FichierTexte::ajoute(ecritures, chemin, QStringLiteral("a\r\n")));
    QVERIFY(FichierTexte::ajoute(ecritures, chemin, QStringLiteral("é\r\n")));
    QCOMPARE(contenu(chemin), QByteArray("a\r\n\xc3\xa9\r\n"));
}

// Appending to a FIFO or a link to a device reads nothing from it: no wait
// for a writer, no endless read.
void TestFichierTexte::ajouteNeLitQueCeQuiEstUnFichier()
{
    QTemporaryDir tmp;
    const QString fifo = tmp.filePath(QStringLiteral("fifo"));
    const QString zero = tmp.filePath(QStringLiteral("zero"));
    QVERIFY(placeAutreChose(QStringLiteral("fifo"), fifo));
    QVERIFY(placeAutreChose(QStringLiteral("zero"), zero));
    for (const QString& chemin : {fifo, zero}) {
        FichierTexte::Erreur erreur;
        QVERIFY(!FichierTexte::ajoute(ecritures, chemin, QStringLiteral("x\r\n"), &erreur));
        // Each call is refused as not a regular file.
        QCOMPARE(erreur.cause, FichierTexte::Erreur::Cause::PasUnFichier);
    }
    // The link is left a link, not replaced by a file.
    QVERIFY(QFileInfo(zero).isSymLink());
}

// A dated copy reads its source through the one read helper: what is not a
// regular file is never read. Asked to, it moves the thing aside instead,
// whole (a link stays a link, a FIFO a FIFO).
void TestFichierTexte::copieDateeDeCeQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<bool>("deplace");
    // Five kinds of source that cannot be read as a regular file, each tried once refused and once
    // moved aside.
    for (const char* sorte : {"fifo", "zero", "dossier", "illisible", "lien brisé"}) {
        QTest::addRow("%s, left in place", sorte) << sorte << false;
        QTest::addRow("%s, moved aside", sorte) << sorte << true;
    }
}

void TestFichierTexte::copieDateeDeCeQuiNEstPasUnFichier()
{
    QFETCH(QString, sorte);
    QFETCH(bool, deplace);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NVD"));
    const QByteArray nom = QFile::encodeName(chemin);
    if (sorte == u"lien brisé") {
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("absent")), chemin));
    } else if (sorte == u"illisible") {
        cree(chemin, "25/12 - Noël\r\n");
        // The file has no permissions at all; with root's powers set aside, opening it fails as it
        // would for a user.
        QVERIFY(QFile::setPermissions(chemin, QFileDevice::Permissions()));
    } else {
        QVERIFY(placeAutreChose(sorte, chemin));
    }
    struct stat avant = {};
    // lstat looks at the name itself, so a link is compared as a link and not as its target.
    QCOMPARE(::lstat(nom.constData(), &avant), 0);

    FichierTexte::Erreur erreur;
    QString copie;
    {
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        copie = FichierTexte::copieDatee(
            ecritures, chemin, QDateTime(QDate(2015, 3, 10), QTime(9, 30)), &erreur,
            deplace ? FichierTexte::SiIllisible::Deplace : FichierTexte::SiIllisible::Echoue);
    }
    // The backup name is the source name plus the given date and time and ".bak".
    const QString cible = chemin + QStringLiteral(".20150310-093000.bak");
    struct stat apres = {};
    if (!deplace) {
        QVERIFY(copie.isEmpty());
        QVERIFY(erreur);
        QVERIFY(!QFileInfo::exists(cible));
        // Refused: nothing is made, and the thing still stands at its name.
        QCOMPARE(::lstat(nom.constData(), &apres), 0);
    } else {
        QCOMPARE(copie, cible);
        QVERIFY(!erreur);
        // Moved: nothing is left at the name, not even a dangling link.
        QVERIFY(!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink());
        QCOMPARE(::lstat(QFile::encodeName(cible).constData(), &apres), 0);
    }
    // The same inode and mode on both paths show that the thing itself stayed or moved and was
    // never copied.
    QCOMPARE(apres.st_ino, avant.st_ino);
    QCOMPARE(apres.st_mode, avant.st_mode);
}

// Whatever fails before the new file takes the old one's place, the old
// file stays whole and nothing is left beside it.
void TestFichierTexte::echecGardeLAncienFichier_data()
{
    QTest::addColumn<int>("comment");
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<int>("numero");
    QTest::newRow("replace, disc full") << int(Ecriture::Remplace) << false << 61;
    QTest::newRow("append, disc full") << int(Ecriture::Ajoute) << false << 61;
    QTest::newRow("dated copy, disc full") << int(Ecriture::CopieDatee) << false << 61;
    QTest::newRow("sign of life, disc full") << int(Ecriture::Marque) << false << 61;
    QTest::newRow("replace, read-only run") << int(Ecriture::Remplace) << true << 70;
    QTest::newRow("sign of life, read-only run") << int(Ecriture::Marque) << true << 70;
    QTest::newRow("append, read-only run") << int(Ecriture::Ajoute) << true << 70;
    QTest::newRow("dated copy, read-only run") << int(Ecriture::CopieDatee) << true << 70;
}

void TestFichierTexte::echecGardeLAncienFichier()
{
    QFETCH(int, comment);
    QFETCH(bool, lectureSeule);
    QFETCH(int, numero);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NVD"));
    cree(chemin, "25/12 - No\xc3\xabl\r\n");
    FichierTexte::Ecritures e;
    // A read-only run fails with 70; otherwise the panne hook makes each write fail with 61, as a
    // full disc would.
    if (lectureSeule)
        e.passeEnLectureSeule();
    else
        e.panne = [](const QString&) {
            return FichierTexte::Erreur{61, QStringLiteral("No space left on device")};
        };
    FichierTexte::Erreur erreur;
    QVERIFY(!ecritPar(Ecriture(comment), e, chemin, &erreur));
    QCOMPARE(erreur.numero, numero);
    QVERIFY(!erreur.description.isEmpty());
    QCOMPARE(contenu(chemin), QByteArray("25/12 - No\xc3\xabl\r\n"));
    // Only the original remains: no working or backup file is left beside it.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("NUVALDO.NVD")});
}

// A few bytes fit in the write buffer: on a full disc only the flush fails.
// The sign of life, written over its own bytes, needs no room and goes on;
// one that must be made anew fails as the others do.
void TestFichierTexte::disquePleinGardeLAncienFichier()
{
    OutilsFichiers::PetitDisque disque;
    // Mounting needs root; without it the test is skipped and says why.
    if (const QString pourquoi = disque.monte(); !pourquoi.isEmpty())
        QSKIP(qPrintable(pourquoi));
    const QString chemin = disque.chemin() + QStringLiteral("Historic.txt");
    const QString lien = disque.chemin() + QStringLiteral("Historic.lien");
    const QString marque = disque.chemin() + QStringLiteral("His-temp.txt");
    // Both old contents are 17 bytes long.
    cree(chemin, "OUV. 01/03/2014\r\n");
    cree(marque, "FERM 01/03/2014\r\n");
    // A second name makes the sign of life replace the file whole.
    QCOMPARE(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(lien).constData()), 0);
    // From here on, no further block can be written on the disc.
    disque.remplit();
    const FichierTexte::Ecritures e;
    // Each way fails with 61 and the old content stays; the sign of life fails too, because the
    // file's second name makes it build a new file.
    for (const Ecriture comment : {Ecriture::Remplace, Ecriture::Marque, Ecriture::Ajoute}) {
        FichierTexte::Erreur erreur;
        QVERIFY(!ecritPar(comment, e, chemin, &erreur));
        QCOMPARE(erreur.numero, 61);
        QCOMPARE(contenu(chemin), QByteArray("OUV. 01/03/2014\r\n"));
    }
    FichierTexte::Erreur erreur;
    // This file has one name, so its 9 new bytes go over its 17 old ones and need no free block.
    QVERIFY(ecritPar(Ecriture::Marque, e, marque, &erreur));
    QVERIFY(!erreur);
    QCOMPARE(contenu(marque), QByteArray("nouveau\r\n"));
}

// A field is UTF-8 only when valid UTF-8 with a multi-byte sequence, so
// fields made on Windows and fields of earlier UTF-8 versions both read.
void TestFichierTexte::texteChamp_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QString>("texte");
    // Plain ASCII has no multi-byte sequence and reads the same either way.
    QTest::newRow("ascii") << QByteArray("abc  ") << "abc  ";
    QTest::newRow("windows-1252") << QByteArray("Soir\xe9"
                                                "e chez ")
                                  << "Soirée chez ";
    QTest::newRow("windows-1252 euro") << QByteArray("5 \x80") << "5 €";
    QTest::newRow("utf-8 of an earlier version") << QByteArray("Soir\xc3\xa9"
                                                               "e chez ")
                                                 << "Soirée chez ";
    // ą has no Windows-1252 code, so this field can only be UTF-8.
    QTest::newRow("utf-8 beyond windows-1252") << QByteArray("\xc4\x85 ") << "ą ";
    // C3 followed by "(" is not valid UTF-8, so the field is read as Windows-1252: "Ã(".
    QTest::newRow("not utf-8") << QByteArray("\xc3(") << "Ã(";
}

void TestFichierTexte::texteChamp()
{
    QFETCH(QByteArray, champ);
    QFETCH(QString, texte);
    QCOMPARE(FichierTexte::texteChamp(champ), texte);
}

// Every byte a Windows field may hold reads as the system's windows-1252
// decoder reads it, and is written back as that one byte.
void TestFichierTexte::windows1252OctetParOctet()
{
    QStringDecoder cp1252("windows-1252");
    // Skipped where the platform's codecs lack windows-1252.
    if (!cp1252.isValid())
        QSKIP("no windows-1252 decoder here to compare with");
    // A single byte from 0x80 up is never valid UTF-8 on its own, so each one is read as
    // Windows-1252, must match the system decoder, and must write back as that same byte.
    for (int octet = 0x80; octet < 0x100; ++octet) {
        const QByteArray champ(1, char(octet));
        const QString attendu = cp1252.decode(champ);
        QCOMPARE(FichierTexte::texteChamp(champ), attendu);
        QCOMPARE(FichierTexte::champFixe(attendu, 1), champ);
    }
}

void TestFichierTexte::champRelu_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("french") << "Téléphoner à l'école, prendre RV – 12 € œuvre";
    QTest::newRow("spanish") << "¡Aquí está la nota! Constitución";
    QTest::newRow("german") << "Zahnarzttermin für Jürgen, Straße";
    // Polish letters have no Windows-1252 code, which forces a UTF-8 field.
    QTest::newRow("polish") << "Zażółć gęślą jaźń";
    // Text whose Windows-1252 bytes would read as UTF-8 must still come back unchanged.
    QTest::newRow("looks like utf-8") << "Ã© Ã¨";
    QTest::newRow("emoji") << "fête 🎂";
}

void TestFichierTexte::champRelu()
{
    QFETCH(QString, texte);
    // The field is always 150 bytes, and trimmed drops the space padding before the comparison.
    const QByteArray champ = FichierTexte::champFixe(texte, 150);
    QCOMPARE(champ.size(), 150);
    QCOMPARE(FichierTexte::texteChamp(champ).trimmed(), texte);
}

void TestFichierTexte::trouveSansCasse()
{
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("Lang")));
    const QString vrai = tmp.filePath(QStringLiteral("Lang/NUVALDO_FR.LNG"));
    cree(vrai, "x");

    // Folder and name both in another case.
    const QString demande = tmp.filePath(QStringLiteral("lang/Nuvaldo_FR.lng"));
    // Each part of the path, folder and name, is matched against the disc regardless of case, and
    // the real spelling is returned.
    QCOMPARE(FichierTexte::trouveSansCasse(demande), vrai);
    QVERIFY(FichierTexte::existeSansCasse(demande));
    QCOMPARE(FichierTexte::trouveSansCasse(vrai), vrai);

    // Nothing matches: the path comes back as asked.
    const QString absent = tmp.filePath(QStringLiteral("lang/Nuvaldo_EN.lng"));
    // A path with no match comes back as asked, even when the folder itself is missing.
    QCOMPARE(FichierTexte::trouveSansCasse(absent), absent);
    QVERIFY(!FichierTexte::existeSansCasse(absent));
    const QString sansDossier = tmp.filePath(QStringLiteral("fetes/Fetes_FR.lng"));
    QCOMPARE(FichierTexte::trouveSansCasse(sansDossier), sansDossier);
}

QTEST_APPLESS_MAIN(TestFichierTexte)
#include "tst_fichiertexte.moc"
