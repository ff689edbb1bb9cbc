// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/Age.h"
#include "core/Contexte.h"
#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "shell/RappelsDuJour.h"
#include "views/SeptJours.h"

#include <QTest>

namespace {

// Tests Age::texteAffiche, which replaces a four-digit year in parentheses at the end of a text
// with the age reached on the day shown. It also tests the two views built on it: the day's
// reminder list and the seven-day view. chargee loads the messages for each language, so the unit
// word and its singular form come from the language files. Passing false at the end switches the
// age off, and the text is then expected as typed.
const QString kLea = QStringLiteral("Anniversaire de Léa (1985)");

// Calls getLangueFR first, then getVariablesLangue with the data folder's Nuvaldo_<code>.lng.
Messages chargee(const QString& code)
{
    Messages m;
    m.getLangueFR();
    EtatLangue l;
    l.cheminFichierLangue =
        QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_") + code + QStringLiteral(".lng");
    l.estFrancais = code == u"FR";
    m.getVariablesLangue(l);
    return m;
}

} // namespace

class TestAge : public QObject
{
    Q_OBJECT

private slots:
    void texteAffiche_data();
    void texteAffiche();
    void langues_data();
    void langues();
    void listeDuJour();
    void septJours_data();
    void septJours();
    void eteint();
};

// The year is replaced only when it has exactly four digits, is 1583 or later, is no later than
// the day, and closes the text. Trailing blanks are allowed and dropped; any other text is
// returned as typed.
void TestAge::texteAffiche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("attendu");
    // A birthday on 5 March 1985: 41 on 5 March 2026; seen on 6 March 2026
    // the next one is 5 March 2027.
    QTest::newRow("on the day") << kLea << QDate(2026, 3, 5)
                                << QStringLiteral("Anniversaire de Léa (41 ans)");
    QTest::newRow("next year's") << kLea << QDate(2027, 3, 5)
                                 << QStringLiteral("Anniversaire de Léa (42 ans)");
    // Exactly 1 takes the singular "an", while 0 keeps the plural.
    QTest::newRow("one year") << kLea << QDate(1986, 3, 5)
                              << QStringLiteral("Anniversaire de Léa (1 an)");
    QTest::newRow("birth day") << kLea << QDate(1985, 3, 5)
                               << QStringLiteral("Anniversaire de Léa (0 ans)");
    QTest::newRow("year after the day, as typed") << kLea << QDate(1984, 3, 5) << kLea;
    QTest::newRow("before 1583, as typed")
        << QStringLiteral("Naissance (1582)") << QDate(2026, 1, 1)
        << QStringLiteral("Naissance (1582)");
    // 2026 − 1583 gives 443, with no day in the text to shift it.
    QTest::newRow("1583 counts") << QStringLiteral("Naissance (1583)") << QDate(2026, 1, 1)
                                 << QStringLiteral("Naissance (443 ans)");
    // 29 February 2000, shown on 1 March in a common year.
    QTest::newRow("29 February, common year")
        << QStringLiteral("Anniversaire de Max (2000)") << QDate(2027, 3, 1)
        << QStringLiteral("Anniversaire de Max (27 ans)");
    // The blanks are removed from the result.
    QTest::newRow("blanks after the bracket")
        << QStringLiteral("Jean (1990)  ") << QDate(2026, 6, 1) << QStringLiteral("Jean (36 ans)");
    QTest::newRow("not at the end") << QStringLiteral("Mariage (1990) de Jean") << QDate(2026, 6, 1)
                                    << QStringLiteral("Mariage (1990) de Jean");
    QTest::newRow("three digits") << QStringLiteral("Jean (990)") << QDate(2026, 6, 1)
                                  << QStringLiteral("Jean (990)");
    QTest::newRow("five digits") << QStringLiteral("Jean (19900)") << QDate(2026, 6, 1)
                                 << QStringLiteral("Jean (19900)");
    QTest::newRow("letters") << QStringLiteral("Jean (19a0)") << QDate(2026, 6, 1)
                             << QStringLiteral("Jean (19a0)");
    // A text made only of the bracketed year is still replaced.
    QTest::newRow("only the year")
        << QStringLiteral("(2000)") << QDate(2026, 6, 1) << QStringLiteral("(26 ans)");
    // Too short to hold the opening bracket, so it is left as typed.
    QTest::newRow("short text") << QStringLiteral("2000)") << QDate(2026, 6, 1)
                                << QStringLiteral("2000)");
}

void TestAge::texteAffiche()
{
    QFETCH(QString, texte);
    QFETCH(QDate, jour);
    QFETCH(QString, attendu);
    const Messages m = chargee(QStringLiteral("FR"));
    QCOMPARE(Age::texteAffiche(texte, jour, m), attendu);
}

void TestAge::langues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("annee");
    QTest::addColumn<QString>("attendu");
    // All rows use 5 March: 2026 gives 41 and 1986 gives 1, which picks the singular in each
    // language file.
    QTest::newRow("English") << "UK" << 2026 << "Anniversaire de Léa (41 years)";
    QTest::newRow("English, one") << "UK" << 1986 << "Anniversaire de Léa (1 year)";
    QTest::newRow("Spanish") << "ES" << 2026 << "Anniversaire de Léa (41 años)";
    QTest::newRow("Spanish, one") << "ES" << 1986 << "Anniversaire de Léa (1 año)";
    QTest::newRow("German") << "DE" << 2026 << "Anniversaire de Léa (41 Jahre)";
    QTest::newRow("German, one") << "DE" << 1986 << "Anniversaire de Léa (1 Jahr)";
    QTest::newRow("French") << "FR" << 2026 << "Anniversaire de Léa (41 ans)";
}

void TestAge::langues()
{
    QFETCH(QString, code);
    QFETCH(int, annee);
    QFETCH(QString, attendu);
    QCOMPARE(Age::texteAffiche(kLea, QDate(annee, 3, 5), chargee(code)), attendu);
}

// Reminders are {day, month, text}. Several on the same day are numbered on lines that each start
// with a newline, while a single one is shown on its own.
void TestAge::listeDuJour()
{
    const Messages m = chargee(QStringLiteral("FR"));
    const QList<Rappel> rappels{{5, 3, kLea}, {5, 3, QStringLiteral("Dentiste")}};
    bool alerte = false;
    const ListeDuJour l =
        construitListeDuJour(rappels, QDate(2026, 3, 5), QDate(), false, m, alerte);
    QCOMPARE(l.texte, QStringLiteral("\n1 - Anniversaire de Léa (41 ans)\n2 - Dentiste"));
    // Alone on its day, and on 4 and 6 March not listed at all.
    const ListeDuJour seul =
        construitListeDuJour(rappels.mid(0, 1), QDate(2026, 3, 5), QDate(), false, m, alerte);
    QCOMPARE(seul.texte, QStringLiteral("Anniversaire de Léa (41 ans)"));
    // nbLignesDuJour is 0 on the days either side, so the birthday counts only on its own date.
    for (const QDate d : {QDate(2026, 3, 4), QDate(2026, 3, 6)})
        QCOMPARE(construitListeDuJour(rappels, d, QDate(), false, m, alerte).nbLignesDuJour, 0);
}

// 5 March 2026 is a Thursday, and 1 March 2027 a Monday, written "1er". Each expected block is the
// heading, the reminder and a 100-character line of '='.
void TestAge::septJours_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("indexProchain");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("4 March, tomorrow")
        << QDate(2026, 3, 4) << 2
        << QStringList{QStringLiteral("Jeudi 5 : "), QStringLiteral("Anniversaire de Léa (41 ans)"),
                       QString(100, u'=')};
    // Seen on 26 February 2027, the 29 February birthday falls on 1 March.
    QTest::newRow("29 February in a common year")
        << QDate(2027, 2, 26) << 1
        << QStringList{QStringLiteral("Lundi 1er : "),
                       QStringLiteral("Anniversaire de Max (27 ans)"), QString(100, u'=')};
}

void TestAge::septJours()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, indexProchain);
    QFETCH(QStringList, attendu);
    const Messages m = chargee(QStringLiteral("FR"));
    const QList<Rappel> rappels{{29, 2, QStringLiteral("Anniversaire de Max (2000)")},
                                {5, 3, kLea}};
    ContexteSeptJours c;
    c.aujourdhui = aujourdhui;
    c.indexProchainAuDemarrage = indexProchain;
    c.estFrancais = true;
    const ListeSeptJours l = getNext7(rappels, c, QLocale(QLocale::French, QLocale::France), m);
    // The block may be the first or the second in the list, so both positions are accepted; on
    // failure, every line is printed joined by '|'.
    QVERIFY2(l.lignes.mid(0, 3) == attendu || l.lignes.mid(3, 3) == attendu,
             qPrintable(l.lignes.join(u'|')));
}

// The trailing false switches the age off in both calls, so the year stays as typed.
void TestAge::eteint()
{
    const Messages m = chargee(QStringLiteral("FR"));
    QCOMPARE(Age::texteAffiche(kLea, QDate(2026, 3, 5), m, false), kLea);
    bool alerte = false;
    QCOMPARE(
        construitListeDuJour({{5, 3, kLea}}, QDate(2026, 3, 5), QDate(), false, m, alerte, false)
            .texte,
        kLea);
}

QTEST_GUILESS_MAIN(TestAge)
#include "tst_age.moc"
