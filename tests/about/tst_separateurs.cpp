#include "platform/test/PlateformeTest.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

class TestSeparateurs : public QObject
{
    Q_OBJECT

private slots:
    void rapportSelonLeSeparateur_data();
    void rapportSelonLeSeparateur();
};

void TestSeparateurs::rapportSelonLeSeparateur_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sepDate");
    QTest::addColumn<bool>("rapport");
    QTest::addColumn<int>("boites");
    // Short dates: fr_FR dd/MM/yyyy, de_DE dd.MM.yy, nl_NL dd-MM-yyyy; the C
    // locale writes "31 Dec 2002", whose blank gives way to "/" with one
    // notice and no report.
    QTest::newRow("slash") << QLocale(QLocale::French, QLocale::France) << "/" << false << 0;
    QTest::newRow("dot") << QLocale(QLocale::German, QLocale::Germany) << "." << false << 0;
    QTest::newRow("hyphen") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "-" << false << 0;
    QTest::newRow("blank") << QLocale::c() << "/" << false << 1;
}

// Known separators never write the report, at the first start or after,
// nor does an unusable one, which "/" replaces.
void TestSeparateurs::rapportSelonLeSeparateur()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, sepDate);
    QFETCH(bool, rapport);
    QFETCH(int, boites);
    QTemporaryDir tmp;
    PlateformeTest pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/');
    Plateforme pf = pt.plateforme();
    pt.regional.regle(locale);
    pt.horloge.regle(
        QDateTime(QDate(2014, 3, 1), QTime(10, 0), QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    const QString chemin = tmp.path() + QStringLiteral("/Nuvaldo/Infos_Nuvaldo.txt");
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        Programme p(pf);
        QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
        QCOMPARE(p.regional.sepDate, sepDate);
        dechargeProgramme(p);
    }
    QCOMPARE(QFile::exists(chemin), rapport);
    QCOMPARE(pt.shell.documentsOuverts, rapport ? QStringList{chemin} : QStringList{});
    QCOMPARE(pt.dialogues.boites.size(), boites);
}

QTEST_GUILESS_MAIN(TestSeparateurs)
#include "tst_separateurs.moc"
