// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class FichierPreferences;
class Messages;
struct Options;

// What the reminder editors work out without a window.
namespace Edition {

// The text box after Ctrl + `chiffre`: an icon text and a space for 1 to 4,
// the last text for 5; nothing for another key.
std::optional<QString> texteRaccourci(int chiffre, const QStringList& textesIcones,
                                      const QString& texteRepete);
// An icon text followed by a space; an empty text when `index` is not 0 to 3.
QString texteIcone(const QStringList& textesIcones, int index);

// Where the focus goes once a day (box 0) or month (box 1) has been typed.
enum class Deplacement
{
    Attendre,
    Vider,   // "00": emptied, the focus stays
    Suivante // the next box
};
Deplacement deplacementFocus(int boite, QStringView texte);

// The value of a day or month box; 0 when empty.
int valeurBoite(QStringView texte);

// One entry of the management list as the edit dialog takes it: day and
// month normalised and written with two digits, the text after the first
// " - ".
struct EntreeListe
{
    int jour = 0;
    int mois = 0;
    QString jourTexte;
    QString moisTexte;
    QString texte;
};
EntreeListe lisEntreeListe(QStringView ligne, bool jourAvantMois);

// The question before deleting a reminder of `date` (its day and month).
QString questionEffacement(const Messages& messages, const QLocale& locale, QDate date,
                           const QString& texte);
// The question before deleting one entry of the management list.
QString questionEffaceRappel(const Messages& messages, const QLocale& locale,
                             const EntreeListe& entree, QStringView ligne);
// "Tout Effacer": the spaced, upper-cased title and the question.
QString titreAttention(const Messages& messages);
QString questionEffaceTout(const Messages& messages);

// Stores the four icon texts in records 1 to 4 and in `options`.
void ecritTextesIcones(FichierPreferences& prefs, Options& options, const QStringList& textes);

// Where each editor stands. Sizes and distances in pixels; `ecran` is the
// screen's whole area.
namespace Place {
// Against the left edge of the main window, centred vertically.
QPoint ajout(const QRect& ecran, int largeurPrincipale, const QSize& taille);
// `marge` from the right edge of the screen, its bottom on `basSouhaite`.
QPoint edition(const QRect& ecran, int marge, int basSouhaite, const QSize& taille);
// `marge` from the right edge of the screen, centred vertically.
QPoint editionCadre(const QRect& ecran, int marge, const QSize& taille);
// Against the right edge, top at the main window's height less its own
// height less `ecart`.
QPoint gestion(const QRect& ecran, int hauteurPrincipale, int ecart, const QSize& taille);
// Its right edge against the main window's left edge, top on the frame's.
QPoint efface(const QRect& ecran, int largeurPrincipale, int hautCadre, const QSize& taille);
} // namespace Place

} // namespace Edition
