// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Edition.h"

#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"

#include <QDate>

namespace Edition {

namespace {

// Separator after the date of a list line; the entry's text starts after its first occurrence.
const QString kTiret = QStringLiteral(" - ");

} // namespace

std::optional<QString> texteRaccourci(int chiffre, const QStringList& textesIcones,
                                      const QString& texteRepete)
{
    // Ctrl+1 to Ctrl+4 map to icon indexes 0 to 3.
    if (chiffre >= 1 && chiffre <= 4)
        return texteIcone(textesIcones, chiffre - 1);
    if (chiffre == 5)
        return texteRepete;
    return std::nullopt;
}

QString texteIcone(const QStringList& textesIcones, int index)
{
    if (index < 0 || index > 3)
        return QString();
    // value() gives an empty string past the list's end, so a missing icon text still yields a
    // single space.
    return textesIcones.value(index) + u' ';
}

int valeurBoite(QStringView texte)
{
    // Only digits get this far; a number too long for an int is far above 31.
    bool ok = false;
    const int valeur = texte.toInt(&ok);
    return ok ? valeur : (texte.isEmpty() ? 0 : 9999);
}

Deplacement deplacementFocus(int boite, QStringView texte)
{
    const int valeur = valeurBoite(texte);
    // A full box moves on unless it reads 0: "00" asks for emptying.
    if (texte.size() == 2)
        return valeur < 1 ? Deplacement::Vider : Deplacement::Suivante;
    if (texte.size() == 1) {
        // A single digit that no second digit could extend moves on at once: day "4" to "9" since
        // days end at 31, month "2" to "9" since months end at 12.
        if (boite == 0 && valeur > 3)
            return Deplacement::Suivante;
        if (boite == 1 && valeur >= 2)
            return Deplacement::Suivante;
    }
    return Deplacement::Attendre;
}

EntreeListe lisEntreeListe(QStringView ligne, bool jourAvantMois)
{
    // Fixed places: two digits at 0-1 and 3-4 around one separator; toInt gives 0 for text that is
    // not a number. "05/03 - Text" with day first gives day 5, month 3.
    const int premier = ligne.mid(0, 2).toInt();
    const int second = ligne.mid(3, 2).toInt();
    const JourMois jm =
        jourAvantMois ? normaliseJourMois(premier, second) : normaliseJourMois(second, premier);
    EntreeListe e;
    e.jour = jm.jour;
    e.mois = jm.mois;
    e.jourTexte = deuxChiffres(jm.jour);
    e.moisTexte = deuxChiffres(jm.mois);
    const qsizetype tiret = ligne.indexOf(kTiret);
    if (tiret >= 0)
        e.texte = ligne.sliced(tiret + kTiret.size()).toString();
    return e;
}

QString questionEffacement(const Messages& messages, const QLocale& locale, QDate date,
                           const QString& texte)
{
    return messages.texte(u"Msg/4") + QStringLiteral(" ?\n\n") +
           locale.toString(date, QStringLiteral("d MMMM")) + QStringLiteral(" : \n\n") + texte +
           u'\n';
}

QString questionEffaceRappel(const Messages& messages, const QLocale& locale,
                             const EntreeListe& entree, QStringView ligne)
{
    // 2000 is a leap year, so a 29 February entry still makes a valid date; the text from index 8
    // skips the five date characters and " - ".
    return questionEffacement(messages, locale, QDate(2000, entree.mois, entree.jour),
                              locale.toUpper(ligne.mid(8).toString()));
}

QString titreAttention(const Messages& messages)
{
    QString titre;
    // Each character is followed by a space before upper-casing: "abc" gives "A B C ".
    for (const QChar c : messages.texte(u"Base/20"))
        titre.append(c).append(u' ');
    return titre.toUpper();
}

QString questionEffaceTout(const Messages& messages)
{
    return messages.texte(u"Msg/5") + QStringLiteral(" ?");
}

void ecritTextesIcones(FichierPreferences& prefs, Options& options, const QStringList& textes)
{
    // All four records are written even when `textes` is shorter, missing ones as empty text;
    // `options` only takes the slots it already has.
    for (int i = 0; i < 4; ++i) {
        const QString texte = textes.value(i);
        if (i < options.textesIcones.size())
            options.textesIcones[i] = texte;
        prefs.modifie(Enreg::kRappelsEtIcone1 + i, [&](EnregPreference& e) { e.texte = texte; });
    }
}

namespace Place {

QPoint ajout(const QRect& ecran, int largeurPrincipale, const QSize& taille)
{
    // The main window's width is kept free at the screen's right edge: a screen from 0 to 1920
    // wide, a main window 300 wide and an editor 400 wide give x = 1220.
    return {ecran.x() + ecran.width() - largeurPrincipale - taille.width(),
            ecran.y() + (ecran.height() - taille.height()) / 2};
}

QPoint edition(const QRect& ecran, int marge, int basSouhaite, const QSize& taille)
{
    return {ecran.x() + ecran.width() - taille.width() - marge, basSouhaite - taille.height()};
}

QPoint editionCadre(const QRect& ecran, int marge, const QSize& taille)
{
    return {ecran.x() + ecran.width() - taille.width() - marge,
            ecran.y() + (ecran.height() - taille.height()) / 2};
}

QPoint gestion(const QRect& ecran, int hauteurPrincipale, int ecart, const QSize& taille)
{
    return {ecran.x() + ecran.width() - taille.width(),
            ecran.y() + hauteurPrincipale - taille.height() - ecart};
}

QPoint efface(const QRect& ecran, int largeurPrincipale, int hautCadre, const QSize& taille)
{
    return {ecran.x() + ecran.width() - largeurPrincipale - taille.width(), hautCadre};
}

} // namespace Place

} // namespace Edition
