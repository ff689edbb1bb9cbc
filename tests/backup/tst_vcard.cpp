// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BancSauvegarde.h"
#include "backup/ImportVCard.h"
#include "backup/VCard.h"
#include "i18n/Messages.h"

namespace {

// Reads a fixture from the vcard fixtures directory into bytes for VCard::litCarnet. A fixture
// that cannot be opened stops the whole run with qFatal instead of yielding an empty array. The
// "empty" row of mauvaisCarnets_data shows that an empty array is read as PasUnCarnet, so a lost
// fixture could otherwise pass a row expecting that failure.
QByteArray carnet(const QString& nom)
{
    QFile f(QStringLiteral(NUVALDO_FIXTURES_DIR "/vcard/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nom));
    return f.readAll();
}

// Gives only the path, for ImportVCard::importe, which reads the file itself. Existence is not
// checked, so the "missing file" row of importeRien_data can point at absent.vcf.
QString chemin(const QString& nom)
{
    return QStringLiteral(NUVALDO_FIXTURES_DIR "/vcard/") + nom;
}

// "dd/mm/yyyy name", the year 0 when the card has none.
QStringList decrit(const VCard::Carnet& c)
{
    QStringList l;
    // Day and month are formatted through a date in 2000, a leap year, so a 29 February card still
    // gives a valid QDate. The year is appended with QString::number, which is why a missing year
    // shows as "0" and not "0000". Example: name Léa Martin, day 5, month 3, year 1985 gives
    // "05/03/1985 Léa Martin".
    for (const VCard::Anniversaire& a : c.anniversaires)
        l << QDate(2000, a.mois, a.jour).toString(QStringLiteral("dd/MM/")) +
                 QString::number(a.annee) + u' ' + a.nom;
    return l;
}

} // namespace

// Registers the failure enum with Qt's meta-type system, which QTest::addColumn needs before
// mauvaisCarnets_data can use it as a column type.
Q_DECLARE_METATYPE(VCard::Carnet::Echec)

class TestVCard : public QObject
{
    Q_OBJECT

private slots:
    void lit_data();
    void lit();
    void mauvaisCarnets_data();
    void mauvaisCarnets();
    void texteRappel();
    void importe();
    void importeRien_data();
    void importeRien();
    void dejaPresentsNonAjoutes();
    void tropGrand();
};

void TestVCard::lit_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("attendu");
    // sansDate is the count of cards skipped for having no birthday. The expected lines list only
    // the cards that carry a date.
    QTest::addColumn<int>("sansDate");
    // Names written as quoted-printable Latin-1 must come out as the accented text, and one card
    // of this book has no birthday.
    QTest::newRow("2.1, quoted-printable Latin-1, CR LF")
        << "v21_qp_latin1.vcf"
        << QStringList{QStringLiteral("05/03/1985 Jürgen Müller"),
                       QStringLiteral("24/12/1990 Renée François")}
        << 1;
    // The long name checks that folded continuation lines are joined back into one value. The list
    // is not in date order: Léa on 5 March comes before the 29 February card, whereas importe
    // writes them into the reminder file by day and month.
    QTest::newRow("3.0, folded, LF")
        << "v30_lf.vcf"
        << QStringList{QStringLiteral("05/03/1985 Léa Martin"),
                       QStringLiteral("29/02/2000 Maximilien de la Tour d'Auvergne, dit le Grand "
                                      "Voyageur des Montagnes Bleues"),
                       QStringLiteral("04/07/0 Zoé")}
        << 1;
    // Three of the four cards give a date without a year and come back with year 0. Every card has
    // a date, so sansDate is 0.
    QTest::newRow("4.0, no-year forms, CR LF")
        << "v40_crlf.vcf"
        << QStringList{QStringLiteral("05/03/0 Ana Sánchez"),
                       QStringLiteral("25/12/0 Yui Nakamura"), QStringLiteral("15/01/0 Olaf"),
                       QStringLiteral("01/11/1977 Tom")}
        << 0;
}

void TestVCard::lit()
{
    QFETCH(QString, fichier);
    QFETCH(QStringList, attendu);
    QFETCH(int, sansDate);
    const VCard::Carnet c = VCard::litCarnet(carnet(fichier));
    // A well-formed book must report Echec::Aucun before its birthdays and skipped count are
    // compared.
    QCOMPARE(c.echec, VCard::Carnet::Echec::Aucun);
    QCOMPARE(decrit(c), attendu);
    QCOMPARE(c.sansDate, sansDate);
}

void TestVCard::mauvaisCarnets_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<VCard::Carnet::Echec>("echec");
    QTest::newRow("a text file") << carnet(QStringLiteral("pas_vcard.vcf"))
                                 << VCard::Carnet::Echec::PasUnCarnet;
    QTest::newRow("binary") << carnet(QStringLiteral("binaire.vcf"))
                            << VCard::Carnet::Echec::PasUnCarnet;
    QTest::newRow("empty") << QByteArray() << VCard::Carnet::Echec::PasUnCarnet;
    // One impossible date makes the whole book fail, not just its card, since mauvaisCarnets
    // requires an empty birthday list for every failure.
    QTest::newRow("31 February") << carnet(QStringLiteral("date_impossible.vcf"))
                                 << VCard::Carnet::Echec::DateImpossible;
    // 1985 is not a leap year, so 29 February is rejected here, though the same day in 2000 is
    // accepted in lit.
    QTest::newRow("29 February 1985")
        << QByteArray("BEGIN:VCARD\nFN:A\nBDAY:1985-02-29\nEND:VCARD\n")
        << VCard::Carnet::Echec::DateImpossible;
    // The year-less --MMDD form here carries month 13, day 01.
    QTest::newRow("month 13") << QByteArray("BEGIN:VCARD\nFN:A\nBDAY:--1301\nEND:VCARD\n")
                              << VCard::Carnet::Echec::DateImpossible;
    // A date in words counts as an impossible date, not as a card without a date.
    QTest::newRow("words") << QByteArray("BEGIN:VCARD\nFN:A\nBDAY:5 mars\nEND:VCARD\n")
                           << VCard::Carnet::Echec::DateImpossible;
}

void TestVCard::mauvaisCarnets()
{
    QFETCH(QByteArray, octets);
    QFETCH(VCard::Carnet::Echec, echec);
    const VCard::Carnet c = VCard::litCarnet(octets);
    QCOMPARE(c.echec, echec);
    // No partial result: a failed book hands back no birthdays at all.
    QVERIFY(c.anniversaires.isEmpty());
}

void TestVCard::texteRappel()
{
    Messages m;
    // French messages are loaded so the reminder text can be compared in French.
    m.getLangueFR();
    // With a year, the text ends with it in parentheses. With year 0, as in the second call,
    // nothing is appended.
    QCOMPARE(VCard::texteRappel({QStringLiteral("Léa"), 5, 3, 1985}, m),
             QStringLiteral("Anniversaire de Léa (1985)"));
    QCOMPARE(VCard::texteRappel({QStringLiteral("Zoé"), 4, 7, 0}, m),
             QStringLiteral("Anniversaire de Zoé"));
}

// Added after one Yes, in order among the others, a dated copy kept first.
void TestVCard::importe()
{
    BancSauvegarde b({QStringLiteral("01/01 - Nouvel an"), QStringLiteral("25/12 - Noël")});
    const QByteArray avant = b.octets(QStringLiteral("NUVALDO.NVD"));
    // Queues a single Yes for the one question the import asks.
    b.pt.dialogues.reponses = {true};
    QVERIFY(ImportVCard::importe(b.p, chemin(QStringLiteral("v30_lf.vcf"))));
    // The three new lines are merged by day and month between the existing 01/01 and 25/12 lines,
    // and the whole file is written with CR LF line ends.
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")),
             QByteArray("01/01 - Nouvel an\r\n"
                        "29/02 - Anniversaire de Maximilien de la Tour d'Auvergne, dit le Grand "
                        "Voyageur des Montagnes Bleues (2000)\r\n"
                        "05/03 - Anniversaire de Léa Martin (1985)\r\n"
                        "04/07 - Anniversaire de Zoé\r\n"
                        "25/12 - Noël\r\n"));
    const QStringList copies = b.copies(QStringLiteral("NUVALDO.NVD"));
    QCOMPARE(copies.size(), 1);
    // The single copy, read back from the data directory, must hold exactly the bytes from before
    // the import.
    QCOMPARE(lecture(b.donnees() + copies.first()), avant);
    // Two boxes are shown. The first is the question. Its summary counts the three birthdays,
    // lists each new line ending with a plain newline, and reports the one card without a date,
    // matching sansDate for this book in lit.
    QCOMPARE(b.pt.dialogues.boites.size(), 2);
    const QString resume = b.pt.dialogues.boites.first().texte;
    QVERIFY2(resume.contains(QStringLiteral("Anniversaires à ajouter : 3")), qPrintable(resume));
    QVERIFY(resume.contains(QStringLiteral("05/03 - Anniversaire de Léa Martin (1985)\n")));
    QVERIFY(resume.contains(QStringLiteral("Fiches sans date de naissance, laissées de côté : 1")));
    QVERIFY(b.pt.dialogues.boites.first().estQuestion);
}

// Refused, answered No or with nothing new: the reminder file keeps every
// byte and no copy is made.
void TestVCard::importeRien_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("reponse");
    // message is a substring that the single box must contain. For the No row, that box is the
    // question itself, asked and declined.
    QTest::addColumn<QString>("message");
    QTest::newRow("not an address book")
        << "pas_vcard.vcf" << true << "Le fichier pas_vcard.vcf n'est pas un carnet";
    QTest::newRow("binary") << "binaire.vcf" << true
                            << "Le fichier binaire.vcf n'est pas un carnet";
    // The box must quote the impossible date as written, 1985-02-31.
    QTest::newRow("impossible date") << "date_impossible.vcf" << true << "Février Fou : 1985-02-31";
    QTest::newRow("answered No") << "v40_crlf.vcf" << false << "Voulez-vous ajouter";
    QTest::newRow("missing file") << "absent.vcf" << true << "absent.vcf";
}

void TestVCard::importeRien()
{
    QFETCH(QString, fichier);
    QFETCH(bool, reponse);
    QFETCH(QString, message);
    BancSauvegarde b({QStringLiteral("01/01 - Nouvel an"), QStringLiteral("25/12 - Noël")});
    const QByteArray avant = b.octets(QStringLiteral("NUVALDO.NVD"));
    b.pt.dialogues.reponses = {reponse};
    // Every row must make importe return false and leave the reminder file unchanged, with no copy
    // and exactly one box.
    QVERIFY(!ImportVCard::importe(b.p, chemin(fichier)));
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), avant);
    QVERIFY(b.copies(QStringLiteral("NUVALDO.NVD")).isEmpty());
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QVERIFY2(b.pt.dialogues.boites.first().texte.contains(message),
             qPrintable(b.pt.dialogues.boites.first().texte));
}

// A birthday already there (same day, month and text) is not added again,
// neither from the file nor twice from the same book.
void TestVCard::dejaPresentsNonAjoutes()
{
    BancSauvegarde b({QStringLiteral("05/03 - Anniversaire de Léa Martin (1985)")});
    b.pt.dialogues.reponses = {true};
    // Only Léa Martin is already present, so of the three birthdays in v30_lf.vcf two are added
    // and the summary counts one as already present.
    QVERIFY(ImportVCard::importe(b.p, chemin(QStringLiteral("v30_lf.vcf"))));
    const QByteArray une = b.octets(QStringLiteral("NUVALDO.NVD"));
    QCOMPARE(une.count("Léa Martin"), 1);
    QVERIFY(b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Anniversaires déjà présents, non ajoutés : 1")));
    b.pt.dialogues.boites.clear();
    // The second run over the same book finds nothing new: it returns false and writes nothing.
    // The only queued Yes was used above, and the box is checked to be information, not a
    // question.
    QVERIFY(!ImportVCard::importe(b.p, chemin(QStringLiteral("v30_lf.vcf"))));
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), une);
    QVERIFY(b.pt.dialogues.boites.first().texte.contains(
        QStringLiteral("Ce carnet d'adresses n'apporte aucun nouvel anniversaire")));
    QVERIFY(!b.pt.dialogues.boites.first().estQuestion);
}

// Far larger than any address book: not read, and the user is told.
void TestVCard::tropGrand()
{
    BancSauvegarde b({QStringLiteral("01/01 - Nouvel an")});
    const QByteArray avant = b.octets(QStringLiteral("NUVALDO.NVD"));
    const QString gros = b.dossier.path() + QStringLiteral("/gros.vcf");
    {
        QFile f(gros);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content starts as a valid card, so a refusal shows that the size is checked before
        // anything is parsed.
        f.write("BEGIN:VCARD\r\nFN:A\r\nBDAY:1985-03-05\r\nEND:VCARD\r\n");
        // QFile::resize pads the file with zero bytes to one byte over VCard::kTailleMaxi.
        QVERIFY(f.resize(VCard::kTailleMaxi + 1));
    }
    QVERIFY(!ImportVCard::importe(b.p, gros));
    QCOMPARE(b.octets(QStringLiteral("NUVALDO.NVD")), avant);
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    // The one box must name the file, state the size limit and say it concerns an address book.
    QVERIFY2(b.pt.dialogues.boites.first().texte.contains(QStringLiteral("gros.vcf")) &&
                 b.pt.dialogues.boites.first().texte.contains(QStringLiteral("plus de 32 Mo")) &&
                 b.pt.dialogues.boites.first().texte.contains(QStringLiteral("carnet d'adresses")),
             qPrintable(b.pt.dialogues.boites.first().texte));
}

QTEST_GUILESS_MAIN(TestVCard)
#include "tst_vcard.moc"
