// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "core/Profil.h"
#include "shell/Diagnostic.h"

#include <QTest>

namespace {

// This text is passed into the report and expected back unchanged, followed by " : " and
// Diagnostic::adresseContact.
const QString kMsg23 = QStringLiteral("Afin d'améliorer ce petit logiciel, auriez-vous la "
                                      "gentillesse de m'envoyer les quelques lignes ci-dessus à "
                                      "cet e-mail");
const QString kMsg24 = QStringLiteral("En vous en remerciant d'avance");

// A French system on 1 March 2014 at 9:05:07, up for 90 minutes.
struct Systeme
{
    // The 768 and 1024 here come out as "1024 x 768" in the report, so their order in this
    // initializer matters. The product name and version fields are overwritten in
    // lignesFacultatives.
    FaitsSysteme faits{QStringLiteral("France"),
                       33,
                       QStringLiteral("dd/MM/yyyy"),
                       QStringLiteral("dddd d MMMM yyyy"),
                       QStringLiteral("HH:mm:ss"),
                       QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                       QStringLiteral("12"),
                       768,
                       1024};
    QLocale locale{QLocale::French, QLocale::France};
    EtatLangue langue;
    ReglagesRegionaux regional;
    Chemins chemins;

    Systeme()
    {
        // Expected verbatim as "Num Langue : 1036"; the report does not derive it from the
        // QLocale.
        langue.lcidSysteme = 1036;
        langue.langueSysteme = QStringLiteral("Français (France)");
        regional.sepDecimal = QStringLiteral(",");
        chemins.dossierAppli = QStringLiteral("/usr/share/nuvaldo/");
        chemins.dossierDonnees = QStringLiteral("/home/u/.local/share/Nuvaldo/");
    }

    QString rapport() const
    {
        // Local 9:05:07 and UTC 8:05:07 must give "Heure : 9:05:07" and "GMT : 08:05:07". The
        // uptime of 90 * 60000 = 5,400,000 ms must print as "1h30", and 12 must print as "NB12".
        const DonneesRapport d{faits,
                               locale,
                               langue,
                               regional,
                               chemins,
                               QDateTime(QDate(2014, 3, 1), QTime(9, 5, 7)),
                               QDateTime(QDate(2014, 3, 1), QTime(8, 5, 7), Qt::UTC),
                               90 * 60000,
                               12,
                               kMsg23,
                               kMsg24};
        return texteRapportDiagnostic(d);
    }
};

// The lines of a text whose every line ends with CR LF.
QStringList lignesCrLf(const QString& texte)
{
    // Every LF must be paired with a CR and the text must end in CR LF. For example, "a\r\nb\n"
    // has two LF but one CR, so it is rejected. The one-line sentinel makes the callers' size
    // checks fail with readable text.
    if (!texte.endsWith(QStringLiteral("\r\n")) || texte.count(u'\n') != texte.count(u'\r') ||
        texte.count(u'\n') != texte.count(QStringLiteral("\r\n")))
        return {QStringLiteral("not CR LF throughout")};
    QStringList l = texte.split(QStringLiteral("\r\n"));
    // Splitting after the final CR LF leaves an empty last element, so dropping it leaves exactly
    // one element per report line.
    l.removeLast();
    return l;
}

} // namespace

// Checks the full report line by line and how the optional product and version lines shift the
// lines around them.
class TestDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    void rapportComplet();
    // Supplies the product and version rows that lignesFacultatives fetches.
    void lignesFacultatives_data();
    void lignesFacultatives();
};

void TestDiagnostic::rapportComplet()
{
    const Systeme s;
    const QStringList lignes = lignesCrLf(s.rapport());
    const QStringList attendu{
        QStringLiteral("NUVALDO ") + Appli::versionTexte,
        QStringLiteral("Pays : France"),
        QStringLiteral("Langue : Français (France)"),
        QStringLiteral("Code pays : 33"),
        QStringLiteral("Num Langue : 1036"),
        QStringLiteral("Séparateur décimal : \",\""),
        QStringLiteral("Date : samedi 1 mars 2014"),
        QStringLiteral("Format de date : 31/12/2004"),
        QStringLiteral("Date courte : dd/MM/yyyy"),
        QStringLiteral("Date longue : dddd d MMMM yyyy"),
        QStringLiteral("Heure : 9:05:07"),
        QStringLiteral("Format heure : HH:mm:ss"),
        QStringLiteral("GMT : 08:05:07"),
        QStringLiteral("Chemin EXE : /usr/share/nuvaldo/"),
        QStringLiteral("Chemin Appdata: /home/u/.local/share/Nuvaldo/"),
        QStringLiteral("Produit : Debian GNU/Linux 12 (bookworm)"),
        QStringLiteral("Version  : 12"),
        QStringLiteral("Résolution écran : 1024 x 768"),
        QStringLiteral("NB12"),
        QStringLiteral("1h30"),
        QString(),
        kMsg23 + QStringLiteral(" : ") + Diagnostic::adresseContact,
        QString(),
        kMsg24,
        QString(),
    };
    // 25 fixed lines plus the author line. The first 25 are compared exactly, and the last is
    // checked separately because its indentation width is not pinned.
    QCOMPARE(lignes.size(), 26);
    QCOMPARE(lignes.mid(0, 25), attendu);
    // The maker's name, indented.
    QVERIFY(lignes.last().startsWith(u' '));
    QCOMPARE(lignes.last().trimmed(), Diagnostic::nomAuteur);

    // The maker is the one the shipped French language file names.
    const Profil francais(QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_FR.lng"));
    // If the language file failed to load, the comparisons below would run against the empty
    // default values.
    QVERIFY(francais.estCharge());
    // Index 21 is the kMsg23 line. It ties Diagnostic::adresseContact to the address in the
    // shipped language file.
    QCOMPARE(lignes.at(21), kMsg23 + QStringLiteral(" : ") +
                                francais.lit(QStringLiteral("Infos"), QStringLiteral("EmailAuteur"),
                                             QString(), 64));
    QCOMPARE(lignes.last().trimmed(),
             francais.lit(QStringLiteral("Infos"), QStringLiteral("Auteur"), QString(), 48));
}

void TestDiagnostic::lignesFacultatives_data()
{
    QTest::addColumn<QString>("produit");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("lignes1617");
    // Each row gives the expected lines starting at index 15. An empty product or version drops
    // its line entirely rather than printing a blank value.
    QTest::newRow("both") << "Debian"
                          << "12" << QStringList{"Produit : Debian", "Version  : 12"};
    QTest::newRow("no product name") << ""
                                     << "12" << QStringList{"Version  : 12"};
    QTest::newRow("no version") << "Debian"
                                << "" << QStringList{"Produit : Debian"};
    QTest::newRow("neither") << ""
                             << "" << QStringList{};
}

void TestDiagnostic::lignesFacultatives()
{
    QFETCH(QString, produit);
    QFETCH(QString, version);
    QFETCH(QStringList, lignes1617);
    Systeme s;
    s.faits.nomProduitSysteme = produit;
    s.faits.versionSysteme = version;
    const QStringList lignes = lignesCrLf(s.rapport());
    // Without the optional lines the report has 24 lines, and each non-empty field adds one. For
    // example, "no version" expects 25.
    QCOMPARE(lignes.size(), 24 + lignes1617.size());
    QCOMPARE(lignes.mid(15, lignes1617.size()), lignes1617);
    // Checking the line before and the line after the optional block proves that omitted lines
    // shift later lines up instead of leaving gaps.
    QCOMPARE(lignes.at(14), QStringLiteral("Chemin Appdata: /home/u/.local/share/Nuvaldo/"));
    QCOMPARE(lignes.at(15 + lignes1617.size()), QStringLiteral("Résolution écran : 1024 x 768"));
}

// Generates main() without creating an application object, so the report must be built without
// one.
QTEST_APPLESS_MAIN(TestDiagnostic)
#include "tst_diagnostic.moc"
