#include "core/Profil.h"

#include <QTemporaryDir>
#include <QTest>

// The lookup rules shared with the language files are covered there (case,
// blanks, double quotes, first key, length); these are the others.
class TestProfil : public QObject
{
    Q_OBJECT

private slots:
    void lit_data();
    void lit();
    void fichierAbsent();
};

namespace {
// Found whatever the case of its name (the file is Profil.INI).
const QString kFixture = QStringLiteral(NUVALDO_FIXTURES_DIR "/core/profil.ini");
} // namespace

void TestProfil::lit_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("single quotes removed") << "Fêtes"
                                           << "1" << 32 << "Pâques";
    QTest::newRow("section case, accented") << "FÊTES"
                                            << "1" << 32 << "Pâques";
    QTest::newRow("opening quote alone kept") << "fêtes"
                                              << "2" << 32 << "\"ouvert";
    QTest::newRow("closing quote alone kept") << "fêtes"
                                              << "3" << 32 << "fermé\"";
    QTest::newRow("empty quotes") << "fêtes"
                                  << "4" << 32 << "";
    QTest::newRow("equals sign in the value") << "fêtes"
                                              << "5" << 32 << "a=b";
    QTest::newRow("cut after the quotes go") << "fêtes"
                                             << "6" << 4 << "abc";
    QTest::newRow("length 1 gives nothing") << "fêtes"
                                            << "6" << 1 << "";
    QTest::newRow("second copy of a section unread") << "fêtes"
                                                     << "7" << 32 << "défaut";
    QTest::newRow("default cut too") << "fêtes"
                                     << "99" << 3 << "dé";
    QTest::newRow("key before any section") << ""
                                            << "cle" << 32 << "défaut";
}

void TestProfil::lit()
{
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(int, longueur);
    QFETCH(QString, attendu);
    const Profil p(kFixture);
    QVERIFY(p.estCharge());
    QCOMPARE(p.lit(section, cle, QStringLiteral("défaut"), longueur), attendu);
    QCOMPARE(litChaineProfil(kFixture, section, cle, QStringLiteral("défaut"), longueur), attendu);
}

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

QTEST_APPLESS_MAIN(TestProfil)
#include "tst_profil.moc"
