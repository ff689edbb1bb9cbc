// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Profil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The lookup rules shared with the language files are covered there (case,
// blanks, double quotes, first key, length); these are the others.
class TestProfil : public QObject
{
    Q_OBJECT

private slots:
    void lit_data();
    void lit();
    void fichierAbsent();
    void fichierSpecialSansAttente_data();
    void fichierSpecialSansAttente();
    void lignesDeCodesMeles();
};

namespace {
// Found whatever the case of its name (the file is Profil.INI).
const QString kFixture = QStringLiteral(NUVALDO_FIXTURES_DIR "/core/profil.ini");
} // namespace

// Each row gives a section, a key, a buffer length and the expected text, and lit() passes
// "défaut" as the default, so rows expecting "défaut" show a miss. The length counts one place
// beyond the text: 4 keeps three characters, 3 turns "défaut" into "dé", and 1 keeps none.
void TestProfil::lit_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("single quotes removed") << "Fêtes"
                                           << "1" << 32 << "Pâques";
    // The section name matches whatever its case, accented capitals included: "FÊTES" finds the
    // same section as "Fêtes".
    QTest::newRow("section case, accented") << "FÊTES"
                                            << "1" << 32 << "Pâques";
    // A double quote is taken off only when it both opens and closes the value; one alone stays
    // part of the text.
    QTest::newRow("opening quote alone kept") << "fêtes"
                                              << "2" << 32 << "\"ouvert";
    QTest::newRow("closing quote alone kept") << "fêtes"
                                              << "3" << 32 << "fermé\"";
    QTest::newRow("empty quotes") << "fêtes"
                                  << "4" << 32 << "";
    QTest::newRow("equals sign in the value") << "fêtes"
                                              << "5" << 32 << "a=b";
    // The quotes go before the cut, so a length of 4 keeps three characters of the unquoted text,
    // not of the quoted one.
    QTest::newRow("cut after the quotes go") << "fêtes"
                                             << "6" << 4 << "abc";
    QTest::newRow("length 1 gives nothing") << "fêtes"
                                            << "6" << 1 << "";
    // Only the first copy of a section is searched; a key written only in a later [fêtes] gives
    // the default.
    QTest::newRow("second copy of a section unread") << "fêtes"
                                                     << "7" << 32 << "défaut";
    QTest::newRow("default cut too") << "fêtes"
                                     << "99" << 3 << "dé";
    // Key 8 exists only under another section, so it is not found in [fêtes].
    QTest::newRow("key of another section") << "fêtes"
                                            << "8" << 32 << "défaut";
    QTest::newRow("section before the others") << "autre"
                                               << "8" << 32 << "ailleurs";
    // An empty section name does not reach keys written above the first header.
    QTest::newRow("key before any section") << ""
                                            << "cle" << 32 << "défaut";
}

// The same row goes through the Profil object and through litChaineProfil, so the two reading
// paths must agree on every rule.
void TestProfil::lit()
{
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(int, longueur);
    QFETCH(QString, attendu);
    // The path given to the constructor loads the file at once; estCharge() fails the row early if
    // the fixture was not found.
    const Profil p(kFixture);
    QVERIFY(p.estCharge());
    QCOMPARE(p.lit(section, cle, QStringLiteral("défaut"), longueur), attendu);
    QCOMPARE(litChaineProfil(kFixture, section, cle, QStringLiteral("défaut"), longueur), attendu);
}

// A failed charge() on a Profil that already holds a file returns false and also drops the earlier
// content.
void TestProfil::fichierAbsent()
{
    QTemporaryDir tmp;
    Profil p(kFixture);
    QVERIFY(!p.charge(tmp.filePath(QStringLiteral("absent.ini"))));
    QVERIFY(!p.estCharge());
    // Nothing of the previous file is left.
    QCOMPARE(p.lit(QStringLiteral("Fêtes"), QStringLiteral("1"), QStringLiteral("d"), 32),
             QStringLiteral("d"));
}

// Two kinds of special file: a FIFO with no writer and a symbolic link to /dev/zero, which never
// ends.
void TestProfil::fichierSpecialSansAttente_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
}

// A language or saints file that is no regular file gives the defaults at
// once: no wait for a writer, no endless read.
void TestProfil::fichierSpecialSansAttente()
{
    QFETCH(QString, sorte);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("Nuvaldo_FR.lng"));
    // mkfifo returns 0 on success; a plain open for reading of this FIFO would block until some
    // writer opens it.
    if (sorte == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
    Profil p;
    QVERIFY(!p.charge(chemin));
    // The free function on the same path must also return the default at once.
    QCOMPARE(litChaineProfil(chemin, QStringLiteral("Base"), QStringLiteral("11"),
                             QStringLiteral("&Masquer"), 32),
             QStringLiteral("&Masquer"));
}

// A file merged from a Windows copy and a UTF-8 one: each line right.
void TestProfil::lignesDeCodesMeles()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("fetes.lng"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[12]\r\n6=St Nicolas, Ste D\xc3\xa9nise\r\n7=St Ambroise, Ste F\xe9licit\xe9\r\n");
    f.close();
    const Profil p(chemin);
    // The default is empty and 64 places hold the whole text, so any difference comes from
    // decoding.
    QCOMPARE(p.lit(QStringLiteral("12"), QStringLiteral("6"), {}, 64),
             QStringLiteral("St Nicolas, Ste Dénise"));
    QCOMPARE(p.lit(QStringLiteral("12"), QStringLiteral("7"), {}, 64),
             QStringLiteral("St Ambroise, Ste Félicité"));
}

// The test needs no application object, so QTEST_APPLESS_MAIN creates none.
QTEST_APPLESS_MAIN(TestProfil)
#include "tst_profil.moc"
