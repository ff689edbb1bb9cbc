// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/OutilsFichiers.h"
#include "prefs/FichierPreferences.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bytes per record, the sum of the field widths laid out below: 4 (valeur) + 150 (texte) + 2
// (nombre) + 20 (texteCourt) + 8 (dateEnreg) + 4 reserved = 188, so record n starts at offset (n -
// 1) * 188.
constexpr int kTaille = 188;

using OutilsFichiers::contenu;

QByteArray rempli(const QByteArray& texte, int taille)
{
    // Pads texte on the right with blanks to taille bytes, as fixed text fields lie on disk:
    // "1.0.0" (5 bytes) gets 15 blanks to fill 20.
    return texte + QByteArray(taille - texte.size(), ' ');
}

// One record as it lies on disk, put together byte by byte.
QByteArray enregistrementALaMain()
{
    // Fields are appended in file order, so the total must come to kTaille, which the first test
    // checks.
    QByteArray o;
    o += QByteArray("\x04\x03\x02\x01", 4);       // valeur 0x01020304
    o += rempli("No\xebl", 150);                  // texte "Noël", Windows-1252
    o += QByteArray("\xfe\xff", 2);               // nombre -2
    o += rempli("1.0.0", 20);                     // texteCourt
    o += QByteArray::fromHex("000000001055e440"); // 41640.5: 1 January 2014, noon
    o += QByteArray(4, '\0');                     // reserved
    return o;
}

// The Windows file's records, copied where a test may change them.
struct CopieWindows
{
    // tmp is declared before chemin, and members are built in declaration order, so filePath runs
    // on a directory that already exists.
    QTemporaryDir tmp;
    QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;

    CopieWindows()
    {
        QFile::copy(OutilsFichiers::fixture(QStringLiteral("prefs"), QStringLiteral("windows.nv2")),
                    chemin);
        // Gives the owner read and write on the copy, so tests that change records can write to it
        // whatever permissions the copied file came with.
        QFile(chemin).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Opened without creation (false): the copy must already be there.
        prefs.ouvre(chemin, false);
    }
};

} // namespace

class TestFichierPreferences : public QObject
{
    Q_OBJECT

private slots:
    void dispositionDUnEnregistrement();
    void ecritALaBonnePlace();
    void textesTropLongs_data();
    void textesTropLongs();
    void auDelaDeLaFin();
    void ouvre();
    void fichierWindows1252();
    void relectureGardeLesOctets_data();
    void relectureGardeLesOctets();
    void relectureEnregistrementsUtf8EtVides();
    void texteChangeEcritEnWindows1252();
    void modifieSansChangement_data();
    void modifieSansChangement();
};

void TestFichierPreferences::dispositionDUnEnregistrement()
{
    const QByteArray octets = enregistrementALaMain();
    // Checks the hand-made bytes themselves before they serve as the reference in the other tests.
    QCOMPARE(octets.size(), kTaille);

    EnregPreference e;
    e.valeur = 0x01020304;
    e.texte = QStringLiteral("Noël");
    e.nombre = -2;
    e.texteCourt = QStringLiteral("1.0.0");
    e.dateEnreg = 41640.5;
    // Serialising must give every byte, padding included; "Noël" goes out as its four Windows-1252
    // bytes.
    QCOMPARE(e.versOctets(), octets);

    // Reading the same bytes back gives the fields, with the trailing blanks of texte and
    // texteCourt dropped.
    const EnregPreference lu = EnregPreference::depuisOctets(octets);
    QCOMPARE(lu.valeur, 0x01020304);
    QCOMPARE(lu.texte, QStringLiteral("Noël"));
    QCOMPARE(lu.nombre, qint16(-2));
    QCOMPARE(lu.texteCourt, QStringLiteral("1.0.0"));
    QCOMPARE(lu.dateEnreg, 41640.5);
}

void TestFichierPreferences::ecritALaBonnePlace()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;
    // true creates the missing file, so it starts empty.
    QVERIFY(prefs.ouvre(chemin, true));
    // Record 3 goes to offset 2 * 188 = 376; the file grows with zeros up to it.
    prefs.ecrit(3, EnregPreference::depuisOctets(enregistrementALaMain()));
    // Records 1 and 2 were never written: zeros.
    QCOMPARE(contenu(chemin), QByteArray(2 * kTaille, '\0') + enregistrementALaMain());
    QCOMPARE(prefs.lit(3).texte, QStringLiteral("Noël"));
    QCOMPARE(prefs.lit(2).valeur, 0);
}

void TestFichierPreferences::textesTropLongs_data()
{
    QTest::addColumn<bool>("court");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("relu");
    const QString chiffres = QStringLiteral("0123456789").repeated(16);
    // Each row gives the text written and what reads back: texte holds 150 bytes, texteCourt 20,
    // and the cut falls on a whole character.
    QTest::newRow("texte of 160") << false << chiffres << chiffres.left(150);
    QTest::newRow("texte of 150") << false << chiffres.left(150) << chiffres.left(150);
    // Windows-1252 holds é in a byte; ą has no code there, so its field is UTF-8.
    QTest::newRow("texte of 160 é") << false << QString(160, u'é') << QString(150, u'é');
    // 100 two-byte characters make 200 bytes; 75 of them fill the 150 exactly.
    QTest::newRow("texte of 100 two-byte") << false << QString(100, u'ą') << QString(75, u'ą');
    QTest::newRow("texte of 1 + 100 two-byte")
        << false << u'a' + QString(100, u'ą') << u'a' + QString(74, u'ą');
    QTest::newRow("texteCourt of 20") << true << chiffres.left(20) << chiffres.left(20);
    QTest::newRow("texteCourt of 25") << true << chiffres.left(25) << chiffres.left(20);
    QTest::newRow("texteCourt of 19, 20 bytes")
        << true << QStringLiteral("Français (Belgique)") << QStringLiteral("Français (Belgique)");
    QTest::newRow("texteCourt of 21") << true << QStringLiteral("Français (Luxembourg)")
                                      << QStringLiteral("Français (Luxembourg");
    QTest::newRow("texteCourt of 21, 22 bytes")
        << true << QStringLiteral("Polski (Łódź, Polska)") << QStringLiteral("Polski (Łódź, Pol");
}

void TestFichierPreferences::textesTropLongs()
{
    QFETCH(bool, court);
    QFETCH(QString, texte);
    QFETCH(QString, relu);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(chemin, true));
    EnregPreference e;
    e.valeur = 7;
    e.nombre = 8;
    e.dateEnreg = 9.0;
    (court ? e.texteCourt : e.texte) = texte;
    prefs.ecrit(1, e);
    // A second record after the first shows that an overlong text in record 1 did not push record
    // 2 out of place.
    prefs.ecrit(2, e);

    // The other fields keep their places.
    QCOMPARE(QFileInfo(chemin).size(), 2 * kTaille);
    const EnregPreference lu = prefs.lit(2);
    QCOMPARE(court ? lu.texteCourt : lu.texte, relu);
    // The other text field, left empty, reads back as an empty string.
    QCOMPARE(court ? lu.texte : lu.texteCourt, QString());
    QCOMPARE(lu.valeur, 7);
    QCOMPARE(lu.nombre, qint16(8));
    QCOMPARE(lu.dateEnreg, 9.0);
}

void TestFichierPreferences::auDelaDeLaFin()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(chemin, true));
    prefs.ecrit(1, EnregPreference::depuisOctets(enregistrementALaMain()));
    // Record 2 lies past the end of a one-record file, and 0 and -1 come before the first record;
    // each reads as a record of zeros.
    for (const int numero : {2, 100, 0, -1}) {
        const EnregPreference e = prefs.lit(numero);
        QCOMPARE(e.valeur, 0);
        QCOMPARE(e.texte, QString());
        QCOMPARE(e.nombre, qint16(0));
        QCOMPARE(e.texteCourt, QString());
        QCOMPARE(e.dateEnreg, 0.0);
    }
    // Reading past the end does not grow the file; nor does writing record 0.
    prefs.ecrit(0, EnregPreference::depuisOctets(enregistrementALaMain()));
    QCOMPARE(contenu(chemin), enregistrementALaMain());
}

void TestFichierPreferences::ouvre()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;
    // Without creation a missing file does not open and is not made.
    QVERIFY(!prefs.ouvre(chemin, false));
    QVERIFY(!prefs.estOuvert());
    QVERIFY(!QFile::exists(chemin));
    // A closed file reads as zeros and takes no write.
    prefs.ecrit(1, EnregPreference::depuisOctets(enregistrementALaMain()));
    QCOMPARE(prefs.lit(1).valeur, 0);
    QVERIFY(!QFile::exists(chemin));

    QVERIFY(prefs.ouvre(chemin, true));
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(QFileInfo(chemin).size(), 0);
    prefs.ferme();
    // The file now exists, so after ferme it opens without creation.
    QVERIFY(prefs.ouvre(chemin, false));
}

// Records made on Windows hold their texts in Windows-1252.
void TestFichierPreferences::fichierWindows1252()
{
    CopieWindows w;
    QVERIFY(w.prefs.estOuvert());
    const EnregPreference un = w.prefs.lit(1);
    QCOMPARE(un.valeur, 1);
    // The leading blank is kept; only trailing padding is dropped.
    QCOMPARE(un.texte, QStringLiteral(" Anniversaire de"));
    QCOMPARE(un.nombre, qint16(12));
    QCOMPARE(un.texteCourt, QStringLiteral("5.1.0"));
    QCOMPARE(un.dateEnreg, 41699.0);
    QCOMPARE(w.prefs.lit(2).texte, QStringLiteral(" Soirée chez"));
    QCOMPARE(w.prefs.lit(3).texteCourt, QStringLiteral("Français (France)"));
    QCOMPARE(w.prefs.lit(5).texte,
             QStringLiteral(
                 "C:\\Documents and Settings\\Hélène\\Menu Démarrer\\Programmes\\Démarrage\\"));
    const QString memo = w.prefs.lit(7).texte;
    // Record 7's memo fills all 150 bytes of its field, one byte per character in Windows-1252, so
    // no padding is left.
    QCOMPARE(memo.size(), 150);
    QVERIFY(memo.startsWith(QStringLiteral("Acheter du pain, des œufs et du café.")));
    QVERIFY(memo.endsWith(QStringLiteral("pour le thé")));
    QCOMPARE(w.prefs.lit(10).texte, QStringLiteral("mercredi 31 décembre 2008"));
}

// Changing one field rewrites the record with every other byte as it was:
// a 150-byte Windows-1252 memo would not fit again in UTF-8.
void TestFichierPreferences::relectureGardeLesOctets_data()
{
    QTest::addColumn<int>("numero");
    // Each of the first ten records gets the same check.
    for (int numero = 1; numero <= 10; ++numero)
        QTest::addRow("record %d", numero) << numero;
}

void TestFichierPreferences::relectureGardeLesOctets()
{
    QFETCH(int, numero);
    CopieWindows w;
    // The whole file before the change, the reference for every byte.
    const QByteArray avant = contenu(w.chemin);
    w.prefs.modifie(numero, [](EnregPreference& e) { e.valeur = -5; });
    QByteArray attendu = avant;
    // Only valeur's four bytes at the record's start change: -5 in two's complement, low byte
    // first.
    attendu.replace((numero - 1) * kTaille, 4, QByteArray("\xfb\xff\xff\xff", 4));
    QCOMPARE(contenu(w.chemin), attendu);
    // The text read after the rewrite equals the text decoded from the original bytes, so the
    // texts were not re-encoded.
    QCOMPARE(w.prefs.lit(numero).texte,
             EnregPreference::depuisOctets(avant.mid((numero - 1) * kTaille, kTaille)).texte);
}

// Our own records keep their bytes too; the texts of a never-written one
// get their blank padding.
void TestFichierPreferences::relectureEnregistrementsUtf8EtVides()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(chemin, true));
    prefs.ecrit(2, EnregPreference::depuisOctets(enregistrementALaMain()));
    prefs.modifie(2, [](EnregPreference& e) { e.nombre = 3; });
    // Record 1 was never written, so modifie starts from zeros and writes back a whole record.
    prefs.modifie(1, [](EnregPreference& e) { e.nombre = 3; });

    QByteArray vide(kTaille, '\0');
    // On rewrite the zeroed record's text fields get blank padding, 150 blanks at offset 4 and 20
    // at 156; nombre 3 sits at 154, low byte first; date and reserved bytes stay zero.
    vide.replace(4, 150, QByteArray(150, ' '));
    vide.replace(154, 2, QByteArray("\x03\x00", 2));
    vide.replace(156, 20, QByteArray(20, ' '));
    QByteArray ecrit = enregistrementALaMain();
    // Record 2 differs from its hand-made bytes only in nombre.
    ecrit.replace(154, 2, QByteArray("\x03\x00", 2));
    QCOMPARE(contenu(chemin), vide + ecrit);
}

void TestFichierPreferences::texteChangeEcritEnWindows1252()
{
    CopieWindows w;
    w.prefs.modifie(2, [](EnregPreference& e) { e.texte = QStringLiteral(" Soirée chez les"); });
    const QByteArray octets = contenu(w.chemin).mid(kTaille, kTaille);
    // Windows-1252, as the file was made.
    QCOMPARE(octets.mid(4, 150), rempli(" Soir\xe9"
                                        "e chez les",
                                        150));
    // The short text, untouched, keeps its bytes.
    QCOMPARE(octets.mid(156, 20), rempli("France", 20));
    QCOMPARE(w.prefs.lit(2).texte, QStringLiteral(" Soirée chez les"));
}

// Expands to main(), which runs the private slots without a QApplication, each _data slot
// supplying rows to the test of the same name.
QTEST_APPLESS_MAIN(TestFichierPreferences)
// A record that comes out of a change as it was read is not written again
// (the file keeps its time); one cut short or past the end is written whole.
void TestFichierPreferences::modifieSansChangement_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("taille");
    QTest::addColumn<bool>("ecrit");
    // Rows give the record to change, the length the file is cut to, and whether a write, seen as
    // a new modification time, must follow.
    QTest::newRow("whole record") << 2 << 10 * kTaille << false;
    QTest::newRow("last record") << 10 << 10 * kTaille << false;
    // Record 10 lacks its last 50 bytes, so it cannot come out as it was read.
    QTest::newRow("cut short") << 10 << 10 * kTaille - 50 << true;
    // Record 12 lies two records past the end of a file cut to ten records.
    QTest::newRow("past the end") << 12 << 10 * kTaille << true;
}

void TestFichierPreferences::modifieSansChangement()
{
    QFETCH(int, numero);
    QFETCH(int, taille);
    QFETCH(bool, ecrit);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    QVERIFY(QFile::copy(
        OutilsFichiers::fixture(QStringLiteral("prefs"), QStringLiteral("windows.nv2")), chemin));
    // A fixed time far from now, so any write shows as a changed modification time.
    const QDateTime autrefois(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(taille));
        // Set last, after the resize, so this is the time the file starts from.
        QVERIFY(f.setFileTime(autrefois, QFileDevice::FileModificationTime));
    }
    const QByteArray avant = contenu(chemin);
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(chemin, false));
    // Adds 0: the record comes out exactly as it went in.
    prefs.modifie(numero, [](EnregPreference& e) { e.nombre = qint16(e.nombre + 0); });
    const QByteArray apres = contenu(chemin);
    QCOMPARE(QFileInfo(chemin).lastModified() != autrefois, ecrit);
    if (ecrit) {
        // Written whole: the file ends exactly after record numero.
        QCOMPARE(apres.size(), numero * kTaille);
        QCOMPARE(apres.left((numero - 1) * kTaille),
                 avant.left((numero - 1) * kTaille).leftJustified((numero - 1) * kTaille, '\0'));
    } else {
        QCOMPARE(apres, avant);
    }
}

#include "tst_fichierpreferences.moc"
