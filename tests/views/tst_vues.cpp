// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Messages.h"
#include "views/SeptJours.h"
#include "views/Trimestre.h"

#include <QTest>

namespace {

// Day and month names in every expected string are French ("Vendredi", "JANVIER", "juillet"), so
// all view calls that take a locale get this one.
const QLocale kFrancais(QLocale::French, QLocale::France);
// Closing line of each entry in the seven-day list.
const QString kSep(100, u'=');

// Builds a reminder from day then month, in that order; both are narrowed to qint16.
Rappel rappel(int jour, int mois, const QString& texte)
{
    return {qint16(jour), qint16(mois), texte};
}

// Three lines per entry.
QStringList entree(const QString& entete, const QString& texte)
{
    // getNext7 checks nbEntrees against lignes.size() / 3, so each expected entry must add exactly
    // these three lines.
    return {entete, texte, kSep};
}

} // namespace

// Data-driven QtTest cases: each slot with a _data twin runs once per row that the twin adds,
// fetching the row's columns by name.
class TestVues : public QObject
{
    Q_OBJECT

private slots:
    void getNext7_data();
    void getNext7();
    void rangees_data();
    void rangees();
    void grille_data();
    void grille();
    void grilleSansRappel();
    void infobulle_data();
    void infobulle();
    void rangeeListe_data();
    void rangeeListe();
    void menu_data();
    void menu();
    void cles_data();
    void cles();
    void tirets_data();
    void tirets();
    void questionCochees();
    void disposition();

private:
    // Default-constructed and passed to getNext7 and to the Trimestre functions that build text.
    Messages m_;
};

// Each row gives today's date, the reminders, the value set as indexProchainAuDemarrage, the
// clock-change date, Mother's day and the exact lines expected.
void TestVues::getNext7_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QList<Rappel>>("rappels");
    QTest::addColumn<int>("prochain");
    QTest::addColumn<QDate>("heure");
    QTest::addColumn<QDate>("meres");
    QTest::addColumn<QStringList>("lignes");
    // Rows with no clock change or Mother's day in range use this date for both, and expect no
    // line for them.
    const QDate zero(1899, 12, 30);

    // The window crosses the year end: 2 and 5 January 2015 are within six days of 30 December, so
    // both are listed.
    QTest::newRow("30 décembre, janvier de l'an prochain")
        << QDate(2014, 12, 30) << QList<Rappel>{rappel(2, 1, "Galette"), rappel(5, 1, "Soldes")}
        << 1 << zero << zero << entree("Vendredi 2 : ", "Galette") + entree("Lundi 5 : ", "Soldes");
    // 1 March 2014 is a Saturday.
    QTest::newRow("aujourd'hui non, 8 jours oui, 9 jours arrête")
        << QDate(2014, 3, 1)
        << QList<Rappel>{rappel(1, 3, "Aujourd'hui"), rappel(9, 3, "Huit"), rappel(10, 3, "Neuf")}
        << 2 << zero << zero << entree("Dimanche 9 : ", "Huit");
    // A single reminder three days ahead gives one entry.
    QTest::newRow("un seul rappel dans 3 jours, une fois")
        << QDate(2014, 3, 1) << QList<Rappel>{rappel(4, 3, "Seul")} << 1 << zero << zero
        << entree("Mardi 4 : ", "Seul");
    // The first of a month is written "1er", not "1".
    QTest::newRow("28 décembre, 1er janvier une fois")
        << QDate(2014, 12, 28) << QList<Rappel>{rappel(1, 1, "Jour de l'an")} << 1 << zero << zero
        << entree("Jeudi 1er : ", "Jour de l'an");
    // Entries come out in date order across the year end: 2 January is given first but listed
    // last.
    QTest::newRow("fin d'année puis début de la suivante")
        << QDate(2014, 12, 27)
        << QList<Rappel>{rappel(2, 1, "Galette"), rappel(29, 12, "Fin"),
                         rappel(31, 12, "Réveillon")}
        << 2 << zero << zero
        << entree("Lundi 29 : ", "Fin") + entree("Mercredi 31 : ", "Réveillon") +
               entree("Vendredi 2 : ", "Galette");
    // Summer time on Sunday 30 March 2014.
    QTest::newRow("changement d'heure entre deux rappels")
        << QDate(2014, 3, 27) << QList<Rappel>{rappel(28, 3, "Un"), rappel(1, 4, "Cinq")} << 1
        << QDate(2014, 3, 30) << zero
        << entree("Vendredi 28 : ", "Un") + entree("Dimanche 30 : ", "Passage à l'heure d'été") +
               entree("Mardi 1er : ", "Cinq");
    // The clock change is listed on its own; 16 April is outside the seven days, so it adds
    // nothing.
    QTest::newRow("seulement le changement d'heure")
        << QDate(2014, 3, 27) << QList<Rappel>{rappel(16, 4, "Vingt")} << 1 << QDate(2014, 3, 30)
        << zero << entree("Dimanche 30 : ", "Passage à l'heure d'été");
    // On the same day, the clock-change line comes before the reminder.
    QTest::newRow("heure d'hiver le jour même d'un rappel")
        << QDate(2014, 10, 24) << QList<Rappel>{rappel(26, 10, "Brunch")} << 1
        << QDate(2014, 10, 26) << zero
        << entree("Dimanche 26 : ", "Passage à l'heure d'hiver") +
               entree("Dimanche 26 : ", "Brunch");
    // A change falling today is left out, like a reminder for today.
    QTest::newRow("changement d'heure aujourd'hui non listé")
        << QDate(2014, 3, 30) << QList<Rappel>{rappel(31, 3, "Demain")} << 1 << QDate(2014, 3, 30)
        << zero << entree("Lundi 31 : ", "Demain");
    // Mother's day in France: Sunday 25 May 2014.
    QTest::newRow("fête des mères")
        << QDate(2014, 5, 22) << QList<Rappel>{rappel(24, 5, "Avant"), rappel(27, 5, "Après")} << 1
        << zero << QDate(2014, 5, 25)
        << entree("Samedi 24 : ", "Avant") + entree("Dimanche 25 : ", "Fête des mères") +
               entree("Mardi 27 : ", "Après");
    // Pentecost takes 25 May 2042: Mother's day on Sunday 1 June, written as
    // a reminder of that day is.
    QTest::newRow("fête des mères le 1er, un rappel le même jour")
        << QDate(2042, 5, 29) << QList<Rappel>{rappel(1, 6, "Anniversaire de Léa")} << 1 << zero
        << QDate(2042, 6, 1)
        << entree("Dimanche 1er : ", "Fête des mères") +
               entree("Dimanche 1er : ", "Anniversaire de Léa");
    // Mother's day is listed before a later reminder.
    QTest::newRow("fête des mères le 1er, rappel après")
        << QDate(2042, 5, 29) << QList<Rappel>{rappel(3, 6, "Dentiste")} << 1 << zero
        << QDate(2042, 6, 1)
        << entree("Dimanche 1er : ", "Fête des mères") + entree("Mardi 3 : ", "Dentiste");
    // Mother's day nine days ahead and a far reminder give an empty list.
    QTest::newRow("fête des mères dans plus de 7 jours")
        << QDate(2014, 5, 16) << QList<Rappel>{rappel(31, 12, "Loin")} << 1 << zero
        << QDate(2014, 5, 25) << QStringList();
    // No reminders and no special days: empty list, with 0 as the start index.
    QTest::newRow("aucun rappel") << QDate(2014, 3, 1) << QList<Rappel>{} << 0 << zero << zero
                                  << QStringList();
}

// Builds a French context from the row and checks both the lines and the entry count.
void TestVues::getNext7()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QList<Rappel>, rappels);
    QFETCH(int, prochain);
    QFETCH(QDate, heure);
    QFETCH(QDate, meres);
    QFETCH(QStringList, lignes);
    ContexteSeptJours c;
    c.aujourdhui = aujourdhui;
    c.indexProchainAuDemarrage = prochain;
    c.changementHeure = heure;
    // The rows' changes are those of Paris: forward in March, back in October.
    c.changementVersEte = heure.month() == 3;
    c.feteDesMeres = meres;
    c.estFrancais = true;
    // Qualified with :: because inside this slot the unqualified name would find the slot itself,
    // not the free function.
    const ListeSeptJours l = ::getNext7(rappels, c, kFrancais, m_);
    QCOMPARE(l.lignes, lignes);
    QCOMPARE(l.nbEntrees, lignes.size() / 3);
}

// Quarter 0–3, column 0–2 is the month within the quarter, and row is the day minus one; 2024, 0,
// 1, 28 means 29 February 2024. The leap rows cover the century rules: 1900 has no 29 February,
// 2000 does.
void TestVues::rangees_data()
{
    QTest::addColumn<int>("annee");
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("rangee");
    QTest::addColumn<bool>("existe");
    QTest::newRow("29 février 2024") << 2024 << 0 << 1 << 28 << true;
    QTest::newRow("29 février 2023") << 2023 << 0 << 1 << 28 << false;
    QTest::newRow("29 février 1900") << 1900 << 0 << 1 << 28 << false;
    QTest::newRow("29 février 2000") << 2000 << 0 << 1 << 28 << true;
    QTest::newRow("30 février") << 2024 << 0 << 1 << 29 << false;
    QTest::newRow("31 mars") << 2023 << 0 << 2 << 30 << true;
    QTest::newRow("31 avril") << 2023 << 1 << 0 << 30 << false;
    QTest::newRow("31 mai") << 2023 << 1 << 1 << 30 << true;
    QTest::newRow("31 juin") << 2023 << 1 << 2 << 30 << false;
    QTest::newRow("31 septembre") << 2023 << 2 << 2 << 30 << false;
    QTest::newRow("31 novembre") << 2023 << 3 << 1 << 30 << false;
    QTest::newRow("31 décembre") << 2023 << 3 << 2 << 30 << true;
}

// The static rangeeExiste check and the visibility of the same cell in an empty grid must agree.
void TestVues::rangees()
{
    QFETCH(int, annee);
    QFETCH(int, trimestre);
    QFETCH(int, colonne);
    QFETCH(int, rangee);
    QFETCH(bool, existe);
    QCOMPARE(Trimestre::rangeeExiste(annee, trimestre, colonne, rangee), existe);
    // Empty reminder list; the today date does not affect whether a cell exists.
    const Trimestre::Grille g =
        Trimestre::afficheTrimestre({}, annee, trimestre, QDate(2014, 3, 1), kFrancais, m_);
    QCOMPARE(g.cellule(colonne, rangee).visible, existe);
}

// Quarter 2 of 2014, column 0 is July, row 13 is the 14th. Three reminders on one day collapse
// into a summary text flagged resume, while the neighbouring days keep their single text.
void TestVues::grille_data()
{
    QTest::addColumn<QList<Rappel>>("rappels");
    QTest::addColumn<int>("annee");
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("rangee");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("resume");
    const QList<Rappel> juillet{rappel(13, 7, "Veille"), rappel(14, 7, "Défilé"),
                                rappel(14, 7, "Bal"), rappel(14, 7, "Feu d'artifice"),
                                rappel(15, 7, "Lendemain")};
    QTest::newRow("trois le 14 juillet")
        << juillet << 2014 << 2 << 0 << 13 << "     [ 3 rappels ]" << true;
    QTest::newRow("un seul le 13 juillet") << juillet << 2014 << 2 << 0 << 12 << "Veille" << false;
    QTest::newRow("un seul après le résumé")
        << juillet << 2014 << 2 << 0 << 14 << "Lendemain" << false;
    // The same day in two months lands in different columns, and neither is a summary.
    const QList<Rappel> cinq{rappel(5, 1, "Janvier"), rappel(5, 2, "Février")};
    QTest::newRow("5 janvier") << cinq << 2014 << 0 << 0 << 4 << "Janvier" << false;
    QTest::newRow("5 février, pas un résumé") << cinq << 2014 << 0 << 1 << 4 << "Février" << false;
    // An ampersand must come through literally.
    QTest::newRow("esperluette") << QList<Rappel>{rappel(5, 3, "Paul & Marie")} << 2014 << 0 << 2
                                 << 4 << "Paul & Marie" << false;
    // Quarter 1 (April–June) shows none of these January and February reminders, so the cell text
    // is empty.
    QTest::newRow("hors du trimestre") << cinq << 2014 << 1 << 0 << 4 << QString() << false;
    // A reminder on 29 February shows in a leap year's grid.
    QTest::newRow("29 février 2024")
        << QList<Rappel>{rappel(29, 2, "Léon")} << 2024 << 0 << 1 << 28 << "Léon" << false;
}

// Also checks that estResume, working from the text alone, agrees with the cell's flag.
void TestVues::grille()
{
    QFETCH(QList<Rappel>, rappels);
    QFETCH(int, annee);
    QFETCH(int, trimestre);
    QFETCH(int, colonne);
    QFETCH(int, rangee);
    QFETCH(QString, texte);
    QFETCH(bool, resume);
    const Trimestre::Grille g =
        Trimestre::afficheTrimestre(rappels, annee, trimestre, QDate(2014, 3, 1), kFrancais, m_);
    const Trimestre::Cellule& c = g.cellule(colonne, rangee);
    QCOMPARE(c.texte, texte);
    QCOMPARE(c.resume, resume);
    QCOMPARE(Trimestre::estResume(c.texte), resume);
}

void TestVues::grilleSansRappel()
{
    // Today 14 March 2014; the year shown is 2031, the quarter today's.
    const Trimestre::Grille g =
        Trimestre::afficheTrimestre({}, 2031, 0, QDate(2014, 3, 14), kFrancais, m_);
    // The year label is padded with one space each side.
    QCOMPARE(g.etiAn, QStringLiteral(" 2031 "));
    QCOMPARE(g.legendeCadre, QStringLiteral("Trimestre 2031"));
    // Month headers are upper-cased with accents kept.
    QCOMPARE(g.mois[0], QStringLiteral("JANVIER"));
    QCOMPARE(g.mois[1], QStringLiteral("FÉVRIER"));
    QCOMPARE(g.mois[2], QStringLiteral("MARS"));
    // 1 January 2031 is a Wednesday, 5 January a Sunday.
    QCOMPARE(g.cellule(0, 0).jour, QStringLiteral("M 1"));
    // Day label is the weekday initial and the day number; D is dimanche.
    QCOMPARE(g.cellule(0, 4).jour, QStringLiteral("D 5"));
    // Sundays get their own background, and the Monday after is normal.
    QCOMPARE(g.cellule(0, 4).fond, Trimestre::Fond::Dimanche);
    QCOMPARE(g.cellule(0, 5).fond, Trimestre::Fond::Normal);
    // 14 March is marked as today even though the grid shows 2031 and today is in 2014, while its
    // full name uses the shown year's weekday.
    QCOMPARE(g.cellule(2, 13).fond, Trimestre::Fond::Aujourdhui);
    QCOMPARE(g.cellule(2, 13).nomJour, QStringLiteral("vendredi 14 mars 2031"));
    // No reminders, so every cell's text is empty.
    for (const auto& colonne : g.cellules) {
        for (const Trimestre::Cellule& c : colonne)
            QVERIFY(c.texte.isEmpty());
    }
    // Another quarter of the same year: today not marked.
    const Trimestre::Grille autre =
        Trimestre::afficheTrimestre({}, 2031, 1, QDate(2014, 3, 14), kFrancais, m_);
    // In the April–June quarter no cell carries the today background.
    for (const auto& colonne : autre.cellules) {
        for (const Trimestre::Cellule& c : colonne)
            QVERIFY(c.fond != Trimestre::Fond::Aujourdhui);
    }
}

// Relative to 1 March 2014: one day either way uses a word, today gives an empty string, and other
// gaps give a day count. 2014 is not a leap year, so one year ahead is 365 days.
void TestVues::infobulle_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("texte");
    QTest::newRow("demain") << QDate(2014, 3, 2) << " Demain ";
    QTest::newRow("hier") << QDate(2014, 2, 28) << " Hier ";
    QTest::newRow("aujourd'hui") << QDate(2014, 3, 1) << QString();
    QTest::newRow("il y a 10 jours") << QDate(2014, 2, 19) << " il y a 10 jours ";
    QTest::newRow("dans 12 jours") << QDate(2014, 3, 13) << " dans 12 jours ";
    QTest::newRow("l'an prochain") << QDate(2015, 3, 1) << " dans 365 jours ";
}

// Day, month and year are passed separately.
void TestVues::infobulle()
{
    QFETCH(QDate, date);
    QFETCH(QString, texte);
    QCOMPARE(Trimestre::getNbJoursPourTooltip(date.day(), date.month(), date.year(),
                                              QDate(2014, 3, 1), m_),
             texte);
}

// Starting row of a list of nombre lines for a day. Day 27 starts on its own row 26 and fills rows
// 26–28. Day 28 would reach row 29, so the list moves up to rows 25–27 and ends on the day's own
// row; day 30 likewise gives 27–29. A list longer than the rows is clamped to row 0.
void TestVues::rangeeListe_data()
{
    QTest::addColumn<int>("jour");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("rangee");
    QTest::newRow("30 mars, trois") << 30 << 3 << 27;
    QTest::newRow("5 janvier, trois") << 5 << 3 << 4;
    QTest::newRow("27, tient juste") << 27 << 3 << 26;
    QTest::newRow("28, remonte") << 28 << 3 << 25;
    QTest::newRow("plus de rappels que de rangées") << 3 << 40 << 0;
}

void TestVues::rangeeListe()
{
    QFETCH(int, jour);
    QFETCH(int, nombre);
    QFETCH(int, rangee);
    QCOMPARE(Trimestre::rangeeListe(jour, nombre), rangee);
}

// An empty cell gets no entries, and one reminder gets the single-item actions and separators. The
// checked-item entries appear only from two checks up, with the count in their text. Exactly one
// check sets the one-checked flag.
void TestVues::menu_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("depuisListe");
    QTest::addColumn<int>("coches");
    QTest::addColumn<bool>("un");
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<QString>("effacer");
    QTest::addColumn<bool>("conseil");
    QTest::newRow("case vide") << QString() << false << 0 << false << QString() << QString()
                               << false;
    QTest::newRow("un rappel") << "Bal" << false << 0 << true << QString() << QString() << false;
    QTest::newRow("liste sans coche")
        << "Bal" << true << 0 << true << QString() << QString() << false;
    QTest::newRow("liste, une coche")
        << "Bal" << true << 1 << true << QString() << QString() << true;
    QTest::newRow("liste, deux coches")
        << "Bal" << true << 2 << true << "Modifier la date des 2 rappels cochés"
        << "Effacer les 2 rappels cochés" << false;
}

void TestVues::menu()
{
    QFETCH(QString, texte);
    QFETCH(bool, depuisListe);
    QFETCH(int, coches);
    QFETCH(bool, un);
    QFETCH(QString, modifier);
    QFETCH(QString, effacer);
    QFETCH(bool, conseil);
    const Trimestre::Menu m = Trimestre::gestionMenuContextuels(texte, depuisListe, coches, m_);
    QCOMPARE(m.modifierUn, un);
    QCOMPARE(m.effacerUn, un);
    QCOMPARE(m.separateurs, un);
    // The checked-item entries are present exactly when the row expects a modify text.
    QCOMPARE(m.cochees, !modifier.isEmpty());
    QCOMPARE(m.modifierCochees, modifier);
    QCOMPARE(m.effacerCochees, effacer);
    QCOMPARE(m.uneSeuleCochee, conseil);
}

// The mode is stored as an int in the row. cles() sets the old date to 14 July, so old keys read
// "07/14". A key is month, separator, day, " - ", text, and single digits are padded: day "5",
// month "8" give "08/05".
void TestVues::cles_data()
{
    using Trimestre::Mode;
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("coches");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("retirees");
    QTest::addColumn<QStringList>("ajoutees");
    QTest::newRow("ajout, jour tapé sur un chiffre")
        << int(Mode::Ajout) << QStringList() << "5"
        << "8"
        << "Rentrée" << QStringList() << QStringList{"08/05 - Rentrée"};
    QTest::newRow("modification d'un rappel")
        << int(Mode::Modification) << QStringList{"Bal"} << "15"
        << "07"
        << "Grand bal" << QStringList{"07/14 - Bal"} << QStringList{"07/15 - Grand bal"};
    // Moving checked reminders ignores the summary text: each keeps its own text under the new
    // date.
    QTest::newRow("déplacement de deux cochés")
        << int(Mode::Modification) << QStringList{"Bal", "Défilé"} << "02"
        << "08"
        << "\t[ 2 Rappels ]" << QStringList{"07/14 - Bal", "07/14 - Défilé"}
        << QStringList{"08/02 - Bal", "08/02 - Défilé"};
    // Deleting only removes keys and adds none; adding removes none.
    QTest::newRow("effacement d'un rappel")
        << int(Mode::Effacement) << QStringList{"Bal"} << "14"
        << "7" << QString() << QStringList{"07/14 - Bal"} << QStringList();
    QTest::newRow("effacement de deux cochés")
        << int(Mode::Effacement) << QStringList{"Bal", "Défilé"} << "14"
        << "7" << QString() << QStringList{"07/14 - Bal", "07/14 - Défilé"} << QStringList();
}

// The checked texts and their count are set together from the row.
void TestVues::cles()
{
    QFETCH(int, mode);
    QFETCH(QStringList, coches);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, texte);
    QFETCH(QStringList, retirees);
    QFETCH(QStringList, ajoutees);
    Trimestre::Edition e;
    e.mode = Trimestre::Mode(mode);
    e.textesCoches = coches;
    e.nbCoches = int(coches.size());
    e.ancienJour = 14;
    e.ancienMois = 7;
    // "/" is the separator placed between month and day in each key.
    const Trimestre::ChangementCles c =
        Trimestre::effaceRemplaceRappel(e, jour, mois, texte, QStringLiteral("/"));
    QCOMPARE(c.aRetirer, retirees);
    QCOMPARE(c.aAjouter, ajoutees);
}

void TestVues::tirets_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("tirets");
    QTest::newRow("14 juillet: 13,5") << 10 << 14;
    QTest::newRow("40,5 vers le pair") << 30 << 40;
    QTest::newRow("67,5 vers le pair") << 50 << 68;
    QTest::newRow("94,5 vers le pair") << 70 << 94;
    QTest::newRow("1 mai: 6,75") << 5 << 7;
    QTest::newRow("14,85") << 11 << 15;
    QTest::newRow("8,1") << 6 << 8;
}

// The result must be only that many '-' characters.
void TestVues::tirets()
{
    QFETCH(int, longueur);
    QFETCH(int, tirets);
    QCOMPARE(Trimestre::ligneTirets(longueur), QString(tirets, u'-'));
}

// "14 juillet" is 10 characters, so the line under the date has 14 dashes, as in the first dash
// row. Checked texts are numbered from 1.
void TestVues::questionCochees()
{
    QCOMPARE(Trimestre::questionEffaceCochees(QStringLiteral("Effacer les 2 rappels cochés"), 14, 7,
                                              {QStringLiteral("Bal"), QStringLiteral("Défilé")},
                                              kFrancais),
             QStringLiteral("Effacer les 2 rappels cochés ?\n\n\t14 juillet\n\t--------------\n"
                            "1 - Bal\n2 - Défilé\n"));
    // The single-reminder question upper-cases the text and follows the date with " : ".
    QCOMPARE(Trimestre::questionEffaceUn(14, 7, QStringLiteral("Bal masqué"), kFrancais, m_),
             QStringLiteral("Effacer ce rappel ?\n\n14 juillet : \n\nBAL MASQUÉ\n"));
}

// The expected positions at the design size, in the same units as the arguments.
void TestVues::disposition()
{
    // The design width, 11880 twips.
    const Trimestre::Disposition d = Trimestre::disposition(11880, 8490, 3000, 600);
    // Each day label ends before its text starts, for example 120 + 470 = 590 < 713.
    QCOMPARE(d.largeurJour, 470);
    QCOMPARE(d.largeurTexte, 2985);
    QCOMPARE(d.gaucheJour, (std::array<int, 3>{120, 4041, 7973}));
    QCOMPARE(d.gaucheTexte, (std::array<int, 3>{713, 4641, 8547}));
    // gaucheNB sits 3000 right of gaucheCadre, the third argument.
    QCOMPARE(d.gaucheCadre, 7128);
    QCOMPARE(d.gaucheNB, 10128);
    QCOMPARE(d.gaucheFermer, 11314);
    // Each column's text ends before the next column's days.
    QVERIFY(d.gaucheTexte[0] + d.largeurTexte < d.gaucheJour[1]);
    QVERIFY(d.gaucheTexte[1] + d.largeurTexte < d.gaucheJour[2]);
    QVERIFY(d.gaucheTexte[2] + d.largeurTexte <= 11880);
    // The frame stays below the last row and within the window.
    QVERIFY(d.hautCadre >= Trimestre::hautRangee(30) + Trimestre::kHauteurRangee);
    QVERIFY(d.hautCadre + 600 <= 8490);
    // Larger: the frame at the formula's height.
    const Trimestre::Disposition grand = Trimestre::disposition(15360, 11520, 3000, 600);
    // hautNB is 300 below hautCadre here.
    QCOMPARE(grand.hautCadre, 10017);
    QCOMPARE(grand.hautNB, 10317);
}

// Runs the tests without creating an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestVues)
#include "tst_vues.moc"
