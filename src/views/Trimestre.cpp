// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Trimestre.h"

#include "core/Dates.h"
#include "editing/Edition.h"
#include "i18n/Messages.h"
#include "store/MagasinRappels.h"

#include <cmath>

namespace Trimestre {

namespace {

// The placeholder in message texts that a count replaces.
const QString kPourcents = QStringLiteral("%%");

// In the default rounding mode, halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int arrondi(double x)
{
    return int(std::nearbyint(x));
}

// "5" becomes "05"; a text of two characters stays as it is.
QString surDeux(const QString& texte)
{
    return texte.size() == 1 ? u'0' + texte : texte;
}

QString cle(const QString& jour, const QString& mois, const QString& texte, const QString& sep)
{
    // Padding makes keys from a typed "5" match the stored "05"; `cleTri` puts the month before
    // the day.
    return MagasinRappels::cleTri(surDeux(mois), surDeux(jour), texte, sep);
}

QString premiereLettre(const QString& nom, const QLocale& locale)
{
    return locale.toUpper(nom.left(1));
}

} // namespace

// Gives a 1-based column. For example, month 5 gives 5 % 3 = 2, month 6 gives remainder 0 and so
// column 3, and months 1 to 3 return themselves.
int colonneDuMois(int mois)
{
    if (mois < 4)
        return mois;
    const int reste = mois % 3;
    return reste == 0 ? 3 : reste;
}

int trimestreDuMois(int mois)
{
    return (mois - 1) / 3;
}

// Quarter 1 starts at month 4, which gives "04-05-06".
QString cleTrimestre(int trimestre)
{
    const int premier = trimestre * 3 + 1;
    return deuxChiffres(premier) + u'-' + deuxChiffres(premier + 1) + u'-' +
           deuxChiffres(premier + 2);
}

// Both column and row are 0-based. For example, 2023, quarter 0, column 1 is February with 28
// days, so row 28 (day 29) gives 29 > 28, which is false.
bool rangeeExiste(int annee, int trimestre, int colonne, int rangee)
{
    const int mois = trimestre * 3 + colonne + 1;
    return rangee + 1 <= QDate(annee, mois, 1).daysInMonth();
}

QString texteResume(int nombre, const QLocale& locale, const Messages& messages)
{
    // The five leading blanks are what `estResume` looks for.
    return QStringLiteral("     [ ") + QString::number(nombre) + u' ' +
           locale.toLower(messages(u"Base/2")) + QStringLiteral(" ]");
}

bool estResume(QStringView texte)
{
    return texte.startsWith(u"     [");
}

Grille afficheTrimestre(const QList<Rappel>& rappels, int annee, int trimestre, QDate aujourdhui,
                        const QLocale& locale, const Messages& messages)
{
    Grille g;
    g.etiAn = u' ' + QString::number(annee) + u' ';
    g.legendeCadre = messages(u"Trimestre/1") + u' ' + QString::number(annee);
    const int premierMois = trimestre * 3 + 1;
    const QString formatNom = QStringLiteral("dddd d MMMM yyyy");
    for (int c = 0; c < kColonnes; ++c) {
        const int mois = premierMois + c;
        g.mois[c] = locale.toUpper(locale.standaloneMonthName(mois, QLocale::LongFormat));
        for (int r = 0; r < kRangees; ++r) {
            Cellule& cel = g.cellule(c, r);
            cel.visible = rangeeExiste(annee, trimestre, c, r);
            if (!cel.visible)
                continue;
            const QDate date(annee, mois, r + 1);
            cel.jour =
                premiereLettre(locale.dayName(date.dayOfWeek(), QLocale::LongFormat), locale) +
                u' ' + QString::number(r + 1);
            cel.nomJour = locale.toString(date, formatNom);
            // Set before today's mark, so today's background wins on a Sunday.
            if (date.dayOfWeek() == Qt::Sunday)
                cel.fond = Fond::Dimanche;
        }
    }
    // `colonneDuMois` is 1-based, hence the - 1.
    if (aujourdhui.isValid() && trimestreDuMois(aujourdhui.month()) == trimestre)
        g.cellule(colonneDuMois(aujourdhui.month()) - 1, aujourdhui.day() - 1).fond =
            Fond::Aujourdhui;

    // These track the previous reminder's day, and `memeJour` counts how many in a row fell on it.
    int dernierJour = 0;
    int dernierMois = 0;
    int memeJour = 0;
    for (const Rappel& rappel : rappels) {
        if (rappel.mois < premierMois || rappel.mois > premierMois + 2 || rappel.jour < 1 ||
            rappel.jour > kRangees)
            continue;
        // For example, three reminders on 5 May in a row: the first shows its text, the second "[
        // 2 … ]", and the third overwrites it with "[ 3 … ]".
        memeJour = rappel.jour == dernierJour && rappel.mois == dernierMois ? memeJour + 1 : 1;
        Cellule& cel = g.cellule(rappel.mois - premierMois, rappel.jour - 1);
        cel.resume = memeJour > 1;
        cel.texte = cel.resume ? texteResume(memeJour, locale, messages) : rappel.texte;
        dernierJour = rappel.jour;
        dernierMois = rappel.mois;
    }
    // Built after all texts are placed, so a summary cell's spoken name carries the summary;
    // hidden cells have an empty `nomJour`.
    for (auto& colonne : g.cellules) {
        for (Cellule& cel : colonne) {
            const QString texte = cel.texte.trimmed();
            cel.nomTexte =
                texte.isEmpty() ? cel.nomJour : cel.nomJour + QStringLiteral(" : ") + texte;
        }
    }
    return g;
}

QStringList getRappelsDuJour(const QList<Rappel>& rappels, int jour, int mois)
{
    QStringList textes;
    for (const Rappel& r : rappels) {
        if (r.jour == jour && r.mois == mois)
            textes.append(r.texte);
    }
    return textes;
}

QString getNbJoursPourTooltip(int jour, int mois, int annee, QDate aujourdhui,
                              const Messages& messages)
{
    const qint64 n = aujourdhui.daysTo(Dates::dateRoulee(annee, mois, jour));
    QString texte;
    // Returns empty without passing through `infobulle`.
    if (n == 0)
        return texte;
    if (n == -1)
        texte = messages(u"Base/30");
    else if (n == 1)
        texte = messages(u"Base/28");
    else if (n < 0)
        texte = messages(u"Base/35").replace(kPourcents, QString::number(-n));
    else
        texte = messages(u"Base/36").replace(kPourcents, QString::number(n));
    return infobulle(texte);
}

int rangeeListe(int jourClique, int nombre)
{
    // `jourClique` is a 1-based day, and the result is a 0-based row. For example, day 10 with 5
    // entries: 15 <= 30, so row 9. Day 29 with 5 entries: row 24. Day 29 with 40 entries: row 0.
    if (jourClique + nombre <= kRangees - 1)
        return jourClique - 1;
    // Moved up so that the list ends within the grid; a day of more
    // reminders than rows starts at the top.
    return std::max(0, jourClique - nombre);
}

Menu gestionMenuContextuels(const QString& texteClique, bool depuisListe, int nbCoches,
                            const Messages& messages)
{
    Menu m;
    // The single-entry items show when a reminder was clicked or the menu comes from the list.
    m.modifierUn = m.effacerUn = m.separateurs = !texteClique.isEmpty() || depuisListe;
    if (!depuisListe)
        return m;
    if (nbCoches > 1) {
        m.cochees = true;
        const QString n = QString::number(nbCoches);
        m.modifierCochees = messages(u"Trimestre/5").replace(kPourcents, n);
        m.effacerCochees = messages(u"Trimestre/7").replace(kPourcents, n);
    } else if (nbCoches == 1) {
        m.uneSeuleCochee = true;
    }
    return m;
}

ChangementCles effaceRemplaceRappel(const Edition& e, const QString& jourSaisi,
                                    const QString& moisSaisi, const QString& texteSaisi,
                                    const QString& sepDate)
{
    // Unpadded here; `cle` pads them to two digits.
    const QString ancienJour = QString::number(e.ancienJour);
    const QString ancienMois = QString::number(e.ancienMois);
    ChangementCles c;
    switch (e.mode) {
    case Mode::Ajout:
        c.aAjouter.append(cle(jourSaisi, moisSaisi, texteSaisi, sepDate));
        break;
    case Mode::Modification:
        // With several checked, each keeps its own text and moves to the typed date; `texteSaisi`
        // is not used.
        if (e.nbCoches >= 2) {
            for (const QString& t : e.textesCoches) {
                c.aRetirer.append(cle(ancienJour, ancienMois, t, sepDate));
                c.aAjouter.append(cle(jourSaisi, moisSaisi, t, sepDate));
            }
        } else {
            // `value(0)` gives an empty text when nothing is checked.
            c.aRetirer.append(cle(ancienJour, ancienMois, e.textesCoches.value(0), sepDate));
            c.aAjouter.append(cle(jourSaisi, moisSaisi, texteSaisi, sepDate));
        }
        break;
    case Mode::Effacement:
        for (const QString& t : e.textesCoches)
            c.aRetirer.append(cle(ancienJour, ancienMois, t, sepDate));
        break;
    case Mode::Aucun:
        break;
    }
    return c;
}

QString texteDate(int jour, int mois, const QLocale& locale)
{
    // The year 2000 is a leap year, so 29 February still makes a valid date.
    return locale.toString(QDate(2000, mois, jour), QStringLiteral("d MMMM"));
}

QString questionEffaceUn(int jour, int mois, const QString& texte, const QLocale& locale,
                         const Messages& messages)
{
    // The leading `::` reaches the global `Edition`, not the `Trimestre::Edition` struct declared
    // in this namespace.
    return ::Edition::questionEffacement(messages, locale, QDate(2000, mois, jour),
                                         locale.toUpper(texte));
}

QString ligneTirets(qsizetype longueurDate)
{
    // × 1.35 in whole hundredths, so that a half is a half.
    const qsizetype centiemes = longueurDate * 135;
    qsizetype n = centiemes / 100;
    const qsizetype reste = centiemes % 100;
    if (reste > 50 || (reste == 50 && n % 2 == 1))
        ++n;
    return QString(n, u'-');
}

QString questionEffaceCochees(const QString& legende, int jour, int mois, const QStringList& textes,
                              const QLocale& locale)
{
    const QString date = texteDate(jour, mois, locale);
    // The legend and "?", a blank line, then the date and its dashes under it, both tab-indented,
    // then the texts numbered from 1.
    QString q = legende + QStringLiteral(" ?\n\n\t") + date + QStringLiteral("\n\t") +
                ligneTirets(date.size()) + u'\n';
    for (qsizetype i = 0; i < textes.size(); ++i)
        q += QString::number(i + 1) + QStringLiteral(" - ") + textes.at(i) + u'\n';
    return q;
}

QString texteDeplacement(int nbCoches, const Messages& messages)
{
    return QStringLiteral("\t[ ") + QString::number(nbCoches) + u' ' + messages(u"Base/2") +
           QStringLiteral(" ]");
}

Disposition disposition(int largeur, int hauteur, int largeurCadre, int hauteurCadre)
{
    const double w = largeur;
    const double h = hauteur;
    Disposition d;
    // The positions follow the window width; column A's day label alone is fixed at 120.
    d.largeurJour = arrondi(w / 24.24) - 20;
    d.largeurTexte = arrondi(w / 3.98);
    d.gaucheJour = {120, arrondi(w / 2.94), arrondi(w / 1.49)};
    d.gaucheTexte = {arrondi(w / 16.67), arrondi(w / 2.56), arrondi(w / 1.39)};
    d.largeurTexteLong = arrondi(w / 1.8);
    // Two lines at least, however low the window.
    d.hauteurTexteLong = std::max(arrondi(h - kHautTexteLong - h / 15), 2 * kPasRangee);
    d.gaucheCadre = arrondi(w / 2 + w / 10);
    // Never over the last rows of the grid, nor below the window.
    d.hautCadre = std::max(arrondi(h / 1.15), kHautTexteLong);
    // Capped so that the frame fits in the window, but the outer `max` keeps it at
    // `kHautTexteLong` (360 + 240 × 31 + 30 = 7830) or lower down, even in a window too low to
    // hold it.
    d.hautCadre = std::max(kHautTexteLong, std::min(d.hautCadre, hauteur - hauteurCadre));
    d.gaucheNB = d.gaucheCadre + largeurCadre;
    // The count label and the close button sit at fixed offsets below the frame's top.
    d.hautNB = d.hautCadre + 300;
    d.gaucheFermer = arrondi(w / 1.05);
    d.hautFermer = d.hautCadre + 240;
    return d;
}

} // namespace Trimestre
