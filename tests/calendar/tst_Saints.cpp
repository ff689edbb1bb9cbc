// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/Saints.h"
#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Tests Saints, which reads a per-language saints file and works out the day's legend, tomorrow's
// tooltip, the year's movable feasts and clock changes, and the pages of nearby feasts. Each test
// builds a Banc that fills the path, language, regional and locale state Saints was built over. It
// then calls one Saints method for a date and compares the text or dates it returns. Rows vary the
// language code and the lcid separately, so region-bound holidays, French names used for English
// gaps, and truncation are each checked on their own.
const QString kFixtures = QStringLiteral(NUVALDO_FIXTURES_DIR "/calendar/");
// Separator the feast pages put above and below the given day's line: fifty dashes and a newline.
const QString kTirets = QString(50, u'-') + u'\n';

// One run's language and regional state; the saints files of the fixture
// folder are FETES_FR.LNG and FETES_UK.LNG.
struct Banc
{
    // Saints is built from the members declared before it, and the body fills them only
    // afterwards. changementsHeureDuFuseau relies on Saints seeing fields that are changed after
    // construction.
    Banc(qint32 lcid, const QString& code, const QString& dossierDonnees = kFixtures)
        : saints(chemins, langue, messages, regional, locale)
    {
        // dossierDonnees can point at an empty folder, as sansFichierFrancais does, while the
        // feasts folder always stays on the fixtures.
        chemins.dossierDonnees = dossierDonnees;
        chemins.dossierFetes = kFixtures + QStringLiteral("fetes/");
        langue.lcidSysteme = lcid;
        langue.codeLangue = code;
        langue.estFrancais = code == u"FR";
        // Code UK gives kFixtures + "fetes/Fetes_UK.lng"; an empty code gives "Fetes_.lng".
        langue.cheminFichierFetes =
            chemins.dossierFetes + QStringLiteral("Fetes_") + code + QStringLiteral(".lng");
        // A fixed zone makes the clock-change dates in ligneRemplitLesFetesDeLAnnee those of
        // Paris, whatever the machine's zone.
        regional.fuseauHoraire = QTimeZone(QByteArrayLiteral("Europe/Paris"));
        if (langue.estFrancais) {
            locale = QLocale(QLocale::French, QLocale::France);
        } else {
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
            // Non-French runs also put the month first, which gives the 03/29/24 dates in
            // listeAutourDePaquesEnAnglais.
            regional.jourAvantMois = false;
        }
    }

    Chemins chemins;
    EtatLangue langue;
    Messages messages;
    ReglagesRegionaux regional;
    QLocale locale;
    // Declared last so every member it is built on already exists when it is constructed.
    Saints saints;
};

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, then runs the slots that
// have no data on their own.
class TestSaints : public QObject
{
    Q_OBJECT

private slots:
    void getSaintDuJour_data();
    void getSaintDuJour();
    void sansFichierFrancais();
    void ligneSaint_data();
    void ligneSaint();
    void ligneRemplitLesFetesDeLAnnee();
    void changementsHeureDuFuseau_data();
    void changementsHeureDuFuseau();
    void texteJourListe_data();
    void texteJourListe();
    void listeOuverteLe1erJanvier();
    void ouiMontreLesSeptJoursSuivants();
    void listeAutourDePaquesEnAnglais();
};

// English lookups fall back to the French name for a blank value, a "" value, or a day or month
// missing from the English file. A day found only in the English file uses it, and a day in
// neither gives an empty string.
void TestSaints::getSaintDuJour_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("français") << u"FR"_qs << QDate(2024, 1, 1) << u"Ste Marie, Mère de Dieu"_qs;
    QTest::newRow("anglais") << u"UK"_qs << QDate(2024, 1, 1) << u"Mary, Mother of God"_qs;
    QTest::newRow("valeur vide") << u"UK"_qs << QDate(2024, 1, 2) << u"St Basile"_qs;
    QTest::newRow("valeur \"\"") << u"UK"_qs << QDate(2024, 1, 3) << u"Ste Geneviève"_qs;
    QTest::newRow("jour absent du fichier anglais")
        << u"UK"_qs << QDate(2024, 1, 4) << u"St Odilon"_qs;
    QTest::newRow("mois absent du fichier anglais")
        << u"UK"_qs << QDate(2024, 9, 2) << u"Ste Ingrid"_qs;
    QTest::newRow("jour du seul fichier anglais")
        << u"UK"_qs << QDate(2024, 6, 15) << u"St Vitus"_qs;
    QTest::newRow("absent des deux, pas le 16 janvier ni le 1er juin")
        << u"UK"_qs << QDate(2024, 1, 6) << QString();
    QTest::newRow("absent en français") << u"FR"_qs << QDate(2024, 1, 6) << QString();
    // The expected text stops at 63 characters, so longer saints entries are cut to that length.
    QTest::newRow("coupé à 63 caractères")
        << u"FR"_qs << QDate(2024, 1, 7)
        << u"St Raymond, Raymonde, Virginie, Valentine, Lucienne, Peggy, Gud"_qs;
    // An empty code still finds the French file and its names.
    QTest::newRow("aucune langue trouvée")
        << QString() << QDate(2024, 1, 1) << u"Ste Marie, Mère de Dieu"_qs;
}

void TestSaints::getSaintDuJour()
{
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, attendu);
    const Banc b(1036, code);
    // This holds in every row, even with code UK or an empty code; sansFichierFrancais shows it
    // turns false when dossierDonnees is an empty folder.
    QVERIFY(b.saints.existeFichierSaints());
    QCOMPARE(b.saints.getSaintDuJour(date), attendu);
}

// With no saints file, saint names disappear but movable feasts remain: Easter keeps its greeting
// and tomorrow's Easter Monday, and the page still lists seven dated lines.
void TestSaints::sansFichierFrancais()
{
    QTemporaryDir vide;
    // The trailing slash matches kFixtures, which also ends in one.
    Banc b(1036, u"UK"_qs, vide.path() + u'/');
    QVERIFY(!b.saints.existeFichierSaints());
    QCOMPARE(b.saints.getSaintDuJour(QDate(2024, 1, 1)), QString());

    FetesMobiles fetes;
    LigneSaint ligne = b.saints.affichageSaintsEtDatesDiverses(QDate(2024, 1, 1), fetes);
    QCOMPARE(ligne.legende, QString());
    // The tooltip keeps its " Demain : " prefix even when nothing is found for tomorrow.
    QCOMPARE(ligne.infobulle, u" Demain : "_qs);

    ligne = b.saints.affichageSaintsEtDatesDiverses(QDate(2024, 3, 31), fetes);
    QCOMPARE(ligne.legende, u"Joyeuses Pâques"_qs);
    QCOMPARE(ligne.infobulle, u" Demain : LUNDI DE PÂQUES"_qs);
    // Seven lines, each with an empty name, so each ends in " - " and a newline.
    QCOMPARE(b.saints.premierePageFetes(QDate(2024, 1, 1)).texte.count(u" - \n"), 7);
}

// Each row gives today's legend and the tooltip for tomorrow. A feast replaces the saint's name,
// and the lcid, not the language code, decides which regional holidays apply.
void TestSaints::ligneSaint_data()
{
    QTest::addColumn<qint32>("lcid");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("infobulle");
    // On Easter the legend is the greeting, while texteJourListe gives the bare PÂQUES.
    QTest::newRow("Pâques") << 1036 << u"FR"_qs << QDate(2024, 3, 31) << u"Joyeuses Pâques"_qs
                            << u" Demain : LUNDI DE PÂQUES"_qs;
    QTest::newRow("samedi saint") << 1036 << u"FR"_qs << QDate(2024, 3, 30) << u"St Amédée"_qs
                                  << u" Demain : Joyeuses Pâques"_qs;
    // Good Friday's legend is upper case; the tooltip for Saturday falls back to the saint.
    QTest::newRow("vendredi saint") << 1036 << u"FR"_qs << QDate(2024, 3, 29)
                                    << u"VENDREDI SAINT"_qs << u" Demain : St Amédée"_qs;
    // Ascension 2024 is 39 days after Easter on 31 March: 30 days to 30 April, then 9 more to 9
    // May.
    QTest::newRow("Ascension") << 1036 << u"FR"_qs << QDate(2024, 5, 9) << u"ASCENSION"_qs
                               << u" Demain : "_qs;
    QTest::newRow("Pentecôte au Québec") << 3084 << u"FR"_qs << QDate(2024, 5, 19)
                                         << u"PENTECÔTE"_qs << u" Demain : LUNDI DE PENTECÔTE"_qs;
    // For the Québec rows' lcid, 20 May 2024 is both Whit Monday and the Monday before 25 May;
    // Whit Monday is expected to win.
    QTest::newRow("lundi de Pentecôte et Patriotes")
        << 3084 << u"FR"_qs << QDate(2024, 5, 20) << u"LUNDI DE PENTECÔTE"_qs << u" Demain : "_qs;
    QTest::newRow("Patriotes au Québec") << 3084 << u"FR"_qs << QDate(2025, 5, 19)
                                         << u"JOURNÉE DES PATRIOTES"_qs << u" Demain : "_qs;
    // The same date under lcid 1036 keeps the saint, so the Patriotes holiday depends on the lcid.
    QTest::newRow("Patriotes en France")
        << 1036 << u"FR"_qs << QDate(2025, 5, 19) << u"St Yves"_qs << u" Demain : "_qs;
    QTest::newRow("Fête Dieu") << 1036 << u"FR"_qs << QDate(2024, 5, 30) << u"FÊTE DIEU"_qs
                               << u" Demain : "_qs;
    // Under lcid 1036 Mother's Day 2024 is 26 May, as ligneRemplitLesFetesDeLAnnee checks, so on
    // 25 May it shows only in the tooltip.
    QTest::newRow("fête des mères en France")
        << 1036 << u"FR"_qs << QDate(2024, 5, 25) << QString() << u" Demain : FÊTE DES MÈRES"_qs;
    // Under lcid 3082 the first Sunday of May, 5 May 2024, is Mother's Day even though the code is
    // FR.
    QTest::newRow("fête des mères en Espagne 3082")
        << 3082 << u"FR"_qs << QDate(2024, 5, 5) << u"FÊTE DES MÈRES"_qs << u" Demain : "_qs;
    // In 2008 Easter was 23 March, so Pentecost was 49 days later, on 11 May, which was also the
    // second Sunday of May; Pentecost is expected to win.
    QTest::newRow("Pentecôte et fête des mères")
        << 1033 << u"UK"_qs << QDate(2008, 5, 11) << u"PENTECÔTE"_qs
        << u" Demain : LUNDI DE PENTECÔTE"_qs;
    // Under lcid 1036 the first Monday of September keeps the saint, while lcid 4105 shows Labour
    // Day.
    QTest::newRow("fête du travail en France")
        << 1036 << u"FR"_qs << QDate(2024, 9, 2) << u"Ste Ingrid"_qs << u" Demain : "_qs;
    QTest::newRow("fête du travail au Canada")
        << 4105 << u"UK"_qs << QDate(2024, 9, 2) << u"FÊTE DU TRAVAIL"_qs << u" Demain : "_qs;
    // 1 November 2024 is a Friday, so the fourth Thursday is 28 November; on the 27th it shows
    // only in the tooltip.
    QTest::newRow("Thanksgiving") << 1033 << u"UK"_qs << QDate(2024, 11, 27) << QString()
                                  << u" Demain : THANKSGIVING"_qs;
    // Canada gives thanks on the second Monday of October.
    QTest::newRow("Action de Grâce") << 3084 << u"FR"_qs << QDate(2024, 10, 14)
                                     << u"JOURNÉE D'ACTION DE GRÂCE"_qs << u" Demain : "_qs;
    // 1 October 2025 is a Wednesday, so the second Monday is the 13th and the 12th is its eve.
    QTest::newRow("veille de l'Action de Grâce")
        << 3084 << u"FR"_qs << QDate(2025, 10, 12) << QString()
        << u" Demain : JOURNÉE D'ACTION DE GRÂCE"_qs;
    QTest::newRow("Thanksgiving au Canada anglais")
        << 4105 << u"UK"_qs << QDate(2024, 10, 14) << u"THANKSGIVING"_qs << u" Demain : "_qs;
    QTest::newRow("pas d'Action de Grâce en novembre au Québec")
        << 3084 << u"FR"_qs << QDate(2024, 11, 28) << QString() << u" Demain : "_qs;
    // The October Thanksgiving follows the lcid: lcid 1033 gets nothing on 14 October.
    QTest::newRow("pas de Thanksgiving en octobre aux États-Unis")
        << 1033 << u"UK"_qs << QDate(2024, 10, 14) << QString() << u" Demain : "_qs;
    QTest::newRow("Thanksgiving en France")
        << 1036 << u"FR"_qs << QDate(2024, 11, 28) << QString() << u" Demain : "_qs;
    // Tomorrow falls in the next year, so the tooltip takes the 1 January entry.
    QTest::newRow("veille du jour de l'an")
        << 1036 << u"FR"_qs << QDate(2024, 12, 31) << u"St Sylvestre"_qs
        << u" Demain : Ste Marie, Mère de Dieu"_qs;
    QTest::newRow("veille du jour de l'an en anglais")
        << 1033 << u"UK"_qs << QDate(2024, 12, 31) << u"St Sylvester"_qs
        << u" Demain : Mary, Mother of God"_qs;
}

void TestSaints::ligneSaint()
{
    QFETCH(qint32, lcid);
    QFETCH(QString, code);
    QFETCH(QDate, aujourdhui);
    QFETCH(QString, legende);
    QFETCH(QString, infobulle);
    const Banc b(lcid, code);
    // fetes starts default-constructed and is filled by the call; ligneRemplitLesFetesDeLAnnee
    // checks what goes into it.
    FetesMobiles fetes;
    const LigneSaint ligne = b.saints.affichageSaintsEtDatesDiverses(aujourdhui, fetes);
    QCOMPARE(ligne.legende, legende);
    QCOMPARE(ligne.infobulle, infobulle);
}

// A call for any day fills FetesMobiles with that year's movable dates: Easter on 31 March,
// Mother's Day on 26 May (the last Sunday of May), and the Paris clock changes. Seen from 30
// March, the next day's change is reported as the move to summer time.
void TestSaints::ligneRemplitLesFetesDeLAnnee()
{
    const Banc b(1036, u"FR"_qs);
    FetesMobiles fetes;
    b.saints.affichageSaintsEtDatesDiverses(QDate(2024, 3, 30), fetes);
    QCOMPARE(fetes.paques, QDate(2024, 3, 31));
    QCOMPARE(fetes.feteDesMeres, QDate(2024, 5, 26));
    QCOMPARE(fetes.heureHiver, QDate(2024, 10, 27));
    QCOMPARE(fetes.changementHeure, QDate(2024, 3, 31));
    QVERIFY(fetes.changementVersEte);
}

// The clock changes are those of the user's zone.
void TestSaints::changementsHeureDuFuseau_data()
{
    QTest::addColumn<QByteArray>("fuseau");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QDate>("ete");
    QTest::addColumn<QDate>("hiver");
    QTest::addColumn<QDate>("changement");
    QTest::addColumn<bool>("versEte");
    // The rows expect this date wherever there is no change to report: Tokyo has none, and Toronto
    // on 30 March is past its 10 March change.
    const QDate zero(1899, 12, 30);
    // Toronto changes on 10 March and 3 November 2024; seen five days before, the spring change is
    // reported with versEte true.
    QTest::newRow("Toronto en mars")
        << QByteArray("America/Toronto") << QDate(2024, 3, 5) << QDate(2024, 3, 10)
        << QDate(2024, 11, 3) << QDate(2024, 3, 10) << true;
    QTest::newRow("Toronto fin mars") << QByteArray("America/Toronto") << QDate(2024, 3, 30)
                                      << QDate(2024, 3, 10) << QDate(2024, 11, 3) << zero << false;
    // In the south, summer time starts on 6 October and ends on 7 April, so six days before 7
    // April the reported change has versEte false.
    QTest::newRow("Sydney en avril")
        << QByteArray("Australia/Sydney") << QDate(2024, 4, 1) << QDate(2024, 10, 6)
        << QDate(2024, 4, 7) << QDate(2024, 4, 7) << false;
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << QDate(2024, 3, 30) << zero << zero << zero
                           << false;
}

void TestSaints::changementsHeureDuFuseau()
{
    QFETCH(QByteArray, fuseau);
    QFETCH(QDate, aujourdhui);
    QFETCH(QDate, ete);
    QFETCH(QDate, hiver);
    QFETCH(QDate, changement);
    QFETCH(bool, versEte);
    // Only the zone is swapped after construction; the lcid and language stay the same for every
    // row.
    Banc b(4105, u"UK"_qs);
    b.regional.fuseauHoraire = QTimeZone(fuseau);
    FetesMobiles fetes;
    b.saints.affichageSaintsEtDatesDiverses(aujourdhui, fetes);
    QCOMPARE(fetes.heureEte, ete);
    QCOMPARE(fetes.heureHiver, hiver);
    QCOMPARE(fetes.changementHeure, changement);
    QCOMPARE(fetes.changementVersEte, versEte);
}

// texteJourListe gives the bare name used in the feast lists. Feasts appear without a greeting,
// French drops the St/Ste prefix, and other languages keep it.
void TestSaints::texteJourListe_data()
{
    QTest::addColumn<qint32>("lcid");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Pâques sans salutation")
        << 1036 << u"FR"_qs << QDate(2025, 4, 20) << u"PÂQUES"_qs;
    QTest::newRow("Pentecôte et fête des mères")
        << 1033 << u"UK"_qs << QDate(2008, 5, 11) << u"PENTECÔTE"_qs;
    QTest::newRow("lundi de Pentecôte et Patriotes")
        << 3084 << u"FR"_qs << QDate(2024, 5, 20) << u"LUNDI DE PENTECÔTE"_qs;
    // Unlike the legend rows, Mother's Day shows here on its own day.
    QTest::newRow("fête des mères")
        << 1036 << u"FR"_qs << QDate(2024, 5, 26) << u"FÊTE DES MÈRES"_qs;
    QTest::newRow("Patriotes") << 3084 << u"FR"_qs << QDate(2025, 5, 19)
                               << u"JOURNÉE DES PATRIOTES"_qs;
    // Under lcid 1036 Labour Day gives way to the saint, with "Ste " stripped.
    QTest::newRow("fête du travail en France, sans Ste")
        << 1036 << u"FR"_qs << QDate(2024, 9, 2) << u"Ingrid"_qs;
    QTest::newRow("fête du travail aux États-Unis")
        << 1033 << u"UK"_qs << QDate(2024, 9, 2) << u"FÊTE DU TRAVAIL"_qs;
    QTest::newRow("Action de Grâce")
        << 3084 << u"FR"_qs << QDate(2024, 10, 14) << u"JOURNÉE D'ACTION DE GRÂCE"_qs;
    // 1 October 2023 is a Sunday, so the second Monday is 9 October.
    QTest::newRow("Thanksgiving au Canada anglais")
        << 4105 << u"UK"_qs << QDate(2023, 10, 9) << u"THANKSGIVING"_qs;
    // 1 November 2023 is a Wednesday, so the fourth Thursday is 23 November.
    QTest::newRow("Thanksgiving aux États-Unis")
        << 1033 << u"UK"_qs << QDate(2023, 11, 23) << u"THANKSGIVING"_qs;
    QTest::newRow("St gardé hors du français")
        << 1033 << u"UK"_qs << QDate(2024, 4, 2) << u"St Sandra"_qs;
}

void TestSaints::texteJourListe()
{
    QFETCH(qint32, lcid);
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, attendu);
    const Banc b(lcid, code);
    QCOMPARE(b.saints.texteJourListe(date), attendu);
}

// The first page runs from three days before to three days after the given day, with kTirets above
// and below that day's line. Dates use the abbreviated weekday and dd/MM/yy, and St/Ste are
// dropped.
void TestSaints::listeOuverteLe1erJanvier()
{
    const Banc b(1036, u"FR"_qs);
    const PageFetes page = b.saints.premierePageFetes(QDate(2024, 1, 1));
    QCOMPARE(page.titre, u"7 fêtes proches"_qs);
    QCOMPARE(page.texte, u"ven. 29/12/23 - David\n"
                         "sam. 30/12/23 - Roger\n"
                         "dim. 31/12/23 - Sylvestre\n"_qs +
                             kTirets + u"lun. 01/01/24 - Marie, Mère de Dieu\n"_qs + kTirets +
                             u"mar. 02/01/24 - Basile\n"
                             "mer. 03/01/24 - Geneviève\n"
                             "jeu. 04/01/24 - Odilon\n"_qs);
    // The last date listed; the next page in ouiMontreLesSeptJoursSuivants starts on the day after
    // it.
    QCOMPARE(page.dernierJour, QDate(2024, 1, 4));
}

// afficheFetesProches asks a yes/no question for each page: yes shows the next seven days, and no
// stops. Replies {true, false} give two boxes, and {false} gives only one.
void TestSaints::ouiMontreLesSeptJoursSuivants()
{
    const Banc b(1036, u"FR"_qs);
    DialoguesTest dialogues;
    dialogues.reponses = {true, false};
    b.saints.afficheFetesProches(QDate(2024, 1, 1), dialogues);
    QCOMPARE(dialogues.boites.size(), 2);
    for (const DialoguesTest::Boite& boite : dialogues.boites) {
        QVERIFY(boite.estQuestion);
        QVERIFY(boite.ouiParDefaut);
        QCOMPARE(boite.icone, Dialogues::Icone::Aucune);
    }
    QCOMPARE(dialogues.boites[0].titre, u"7 fêtes proches"_qs);
    QCOMPARE(dialogues.boites[1].titre, u"Les 7 fêtes suivantes"_qs);
    // Following pages have no dashes. 6 January has an empty name, and 7 January is cut at 63
    // characters, as in getSaintDuJour.
    QCOMPARE(dialogues.boites[1].texte,
             u"ven. 05/01/24 - Édouard\n"
             "sam. 06/01/24 - \n"
             "dim. 07/01/24 - Raymond, Raymonde, Virginie, Valentine, Lucienne, Peggy, Gud\n"
             "lun. 08/01/24 - Lucien\n"
             "mar. 09/01/24 - Alix\n"
             "mer. 10/01/24 - Guillaume\n"
             "jeu. 11/01/24 - Paulin\n"_qs);

    // Cleared so the next count covers only the second run.
    dialogues.boites.clear();
    dialogues.reponses = {false};
    b.saints.afficheFetesProches(QDate(2024, 1, 1), dialogues);
    QCOMPARE(dialogues.boites.size(), 1);
}

// English feast names come from the Messages keys defined below and are upper-cased on the page.
// Days use English weekday abbreviations and month-first dates, and saints keep their St prefix.
void TestSaints::listeAutourDePaquesEnAnglais()
{
    Banc b(1033, u"UK"_qs);
    b.messages.definit(u"Fete/1", u"Easter"_qs);
    b.messages.definit(u"Fete/2", u"Easter Monday"_qs);
    b.messages.definit(u"Jours/8", u"Good Friday"_qs);
    // 1 April 2024 is Easter Monday, so the page runs from Good Friday, 29 March, to 4 April.
    const PageFetes page = b.saints.premierePageFetes(QDate(2024, 4, 1));
    QCOMPARE(page.texte, u"Fri 03/29/24 - GOOD FRIDAY\n"
                         "Sat 03/30/24 - St Amédée\n"
                         "Sun 03/31/24 - EASTER\n"_qs +
                             kTirets + u"Mon 04/01/24 - EASTER MONDAY\n"_qs + kTirets +
                             u"Tue 04/02/24 - St Sandra\n"
                             "Wed 04/03/24 - \n"
                             "Thu 04/04/24 - \n"_qs);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestSaints)
#include "tst_Saints.moc"
