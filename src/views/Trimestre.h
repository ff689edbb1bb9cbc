// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

class Messages;

// What the quarter view shows and changes, worked out without a window:
// three month columns A, B, C of 31 rows, row r for day r + 1.
namespace Trimestre {

constexpr int kColonnes = 3;
constexpr int kRangees = 31;

// Column 1 to 3 of a month, quarter 0 to 3 of a month, and the quarter's
// key "04-05-06" in which a reminder's two-digit month must occur.
int colonneDuMois(int mois);
int trimestreDuMois(int mois);
QString cleTrimestre(int trimestre);

// Whether row `rangee` of column `colonne` (0 to 2) is a day of its month:
// 29 February only in leap years, never 30 or 31 February, 31 April...
bool rangeeExiste(int annee, int trimestre, int colonne, int rangee);

// The background a cell takes before any selection.
enum class Fond
{
    Normal,    // the system tooltip background
    Dimanche,  // couleurFondInactif
    Aujourdhui // couleurAujourdhui, its day in bold
};

struct Cellule
{
    // "L 1": the weekday's first letter upper-cased and the day.
    QString jour;
    // The one reminder's text, the summary of several, or empty.
    QString texte;
    // The text is a summary, shown in blue.
    bool resume = false;
    bool visible = true;
    Fond fond = Fond::Normal;
    // What a screen reader says: the whole date, and the date with the text.
    QString nomJour;
    QString nomTexte;
};

struct Grille
{
    QString etiAn;        // " 2014 "
    QString legendeCadre; // "Trimestre 2014"
    std::array<QString, kColonnes> mois;
    std::array<std::array<Cellule, kRangees>, kColonnes> cellules;

    Cellule& cellule(int colonne, int rangee) { return cellules[colonne][rangee]; }
    const Cellule& cellule(int colonne, int rangee) const { return cellules[colonne][rangee]; }
};

// The grid of quarter `trimestre` of `annee` for `rappels` in file order.
// Reminders of one day follow each other in the sorted file, so a day's
// summary ends with their total. Today's cell is marked in any year shown,
// as long as the quarter is today's.
Grille afficheTrimestre(const QList<Rappel>& rappels, int annee, int trimestre, QDate aujourdhui,
                        const QLocale& locale, const Messages& messages);

// Five blanks, "[ 3 rappels ]"; a label is a summary when it starts so.
QString texteResume(int nombre, const QLocale& locale, const Messages& messages);
bool estResume(QStringView texte);

// The texts of one day's reminders, in file order.
QStringList getRappelsDuJour(const QList<Rappel>& rappels, int jour, int mois);

// " Demain ", " il y a 10 jours "...; empty for today.
QString getNbJoursPourTooltip(int jour, int mois, int annee, QDate aujourdhui,
                              const Messages& messages);

// The row on which the list of a busy day starts: the day's own row, or
// higher so that `nombre` entries stay within the 31 rows.
int rangeeListe(int jourClique, int nombre);

// The context menu: which entries show, with the counts put in.
struct Menu
{
    bool modifierUn = false;
    bool effacerUn = false;
    bool separateurs = false;
    bool cochees = false;
    QString modifierCochees;
    QString effacerCochees;
    // One checked entry: the hint is shown and the mark removed.
    bool uneSeuleCochee = false;
};
Menu gestionMenuContextuels(const QString& texteClique, bool depuisListe, int nbCoches,
                            const Messages& messages);

enum class Mode
{
    Aucun = 0,
    Ajout = 1,
    Modification = 2,
    Effacement = 3
};

// One change started from the grid or the day's list: what it works on,
// fixed when it starts, so that later clicks cannot change its meaning.
struct Edition
{
    Mode mode = Mode::Aucun;
    // The reminder acted on; empty for an add.
    QString texteClique;
    // The one reminder changed, or every checked entry in list order.
    QStringList textesCoches;
    int nbCoches = 0;
    // Day and month of the cell when the change started.
    int ancienJour = 0;
    int ancienMois = 0;
};

// Sort keys to remove (each the first equal entry only) and to add. Day
// and month entered come as typed ("5") or padded ("05").
struct ChangementCles
{
    QStringList aRetirer;
    QStringList aAjouter;
};
ChangementCles effaceRemplaceRappel(const Edition& edition, const QString& jourSaisi,
                                    const QString& moisSaisi, const QString& texteSaisi,
                                    const QString& sepDate);

// "14 juillet": the day and month in the year 2000.
QString texteDate(int jour, int mois, const QLocale& locale);
// The two delete questions.
QString questionEffaceUn(int jour, int mois, const QString& texte, const QLocale& locale,
                         const Messages& messages);
QString questionEffaceCochees(const QString& legende, int jour, int mois, const QStringList& textes,
                              const QLocale& locale);
// "-" times the length × 1.35, halves to even.
QString ligneTirets(qsizetype longueurDate);

// The text box of a move: a tab and "[ 2 Rappels ]".
QString texteDeplacement(int nbCoches, const Messages& messages);

// Places and sizes in twips for a window of `largeur` × `hauteur`, with a
// quarter frame of `largeurCadre` × `hauteurCadre`.
struct Disposition
{
    int largeurJour;
    int largeurTexte;
    // Left of the day and text labels of each column.
    std::array<int, kColonnes> gaucheJour;
    std::array<int, kColonnes> gaucheTexte;
    int largeurTexteLong;
    int hauteurTexteLong;
    int gaucheCadre;
    int hautCadre;
    int gaucheNB;
    int hautNB;
    int gaucheFermer;
    int hautFermer;
};
// Rows keep their design places.
constexpr int kHautRangee0 = 360;
constexpr int kPasRangee = 240;
constexpr int kHauteurRangee = 195;
constexpr int kHautTexteLong = kHautRangee0 + kPasRangee * kRangees + 30;
Disposition disposition(int largeur, int hauteur, int largeurCadre, int hauteurCadre);
inline int hautRangee(int rangee)
{
    return kHautRangee0 + kPasRangee * rangee;
}

} // namespace Trimestre
