// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/Edition.h"
#include "i18n/Messages.h"

#include <QTest>

// Qt Test runs each private slot as one test function, and entreeListe_data feeds entreeListe one
// row at a time.
class TestEdition : public QObject
{
    Q_OBJECT

private slots:
    void entreeListe_data();
    void entreeListe();
    void questionEffaceRappel();
    void titreAttention();
};

void TestEdition::entreeListe_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("jourAvantMois");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("texte");
    // With the day first, "25/12 - Noël" gives day 25 and month 12, and the text is what follows "
    // - ".
    QTest::newRow("jour d'abord") << "25/12 - Noël" << true << "25"
                                  << "12"
                                  << "Noël";
    QTest::newRow("mois d'abord") << "12/25 - Christmas" << false << "25"
                                  << "12"
                                  << "Christmas";
    // Only the first " - " ends the date, so a later " - " stays in the text.
    QTest::newRow("tiret dans le texte") << "01/05 - Muguet - Paul" << true << "01"
                                         << "05"
                                         << "Muguet - Paul";
    QTest::newRow("29 février") << "29.02 - Léon" << true << "29"
                                << "02"
                                << "Léon";
    // 31 April is expected to roll over to 1 May, so the parsed fields read "01" and "05" and not
    // the typed digits.
    QTest::newRow("31 avril roulé") << "31/04 - x" << true << "01"
                                    << "05"
                                    << "x";
}

void TestEdition::entreeListe()
{
    QFETCH(QString, ligne);
    QFETCH(bool, jourAvantMois);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, texte);
    const Edition::EntreeListe e = Edition::lisEntreeListe(ligne, jourAvantMois);
    QCOMPARE(e.jourTexte, jour);
    QCOMPARE(e.moisTexte, mois);
    // The numeric fields must match the zero-padded text fields: for example, "05" gives 5.
    QCOMPARE(e.jour, jour.toInt());
    QCOMPARE(e.mois, mois.toInt());
    QCOMPARE(e.texte, texte);
}

void TestEdition::questionEffaceRappel()
{
    const Messages m;
    const QString ligne = QStringLiteral("01/03 - Anniversaire d'Ève");
    // With a French locale the date reads "1 mars", and the reminder text is upper-cased under the
    // question.
    QCOMPARE(Edition::questionEffaceRappel(m, QLocale(QLocale::French, QLocale::France),
                                           Edition::lisEntreeListe(ligne, true), ligne),
             QStringLiteral("Effacer ce rappel ?\n\n1 mars : \n\nANNIVERSAIRE D'ÈVE\n"));
    // 29 February is named in the year 2000, which has one.
    const QString fevrier = QStringLiteral("02/29 - Leap");
    QCOMPARE(Edition::questionEffaceRappel(m, QLocale(QLocale::English, QLocale::UnitedStates),
                                           Edition::lisEntreeListe(fevrier, false), fevrier),
             QStringLiteral("Effacer ce rappel ?\n\n29 February : \n\nLEAP\n"));
}

void TestEdition::titreAttention()
{
    Messages m;
    // Each letter of the title is followed by a space, the last one included.
    QCOMPARE(Edition::titreAttention(m), QStringLiteral("A T T E N T I O N "));
    // Redefining message "Base/20" changes the title, which is spelled out from that message.
    m.definit(u"Base/20", QStringLiteral("Achtung"));
    QCOMPARE(Edition::titreAttention(m), QStringLiteral("A C H T U N G "));
}

QTEST_GUILESS_MAIN(TestEdition)
#include "tst_Edition.moc"
