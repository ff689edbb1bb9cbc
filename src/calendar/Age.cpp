// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Age.h"

#include "core/Rappel.h"
#include "i18n/Messages.h"

namespace Age {

namespace {
// "(yyyy)"
constexpr qsizetype kLongueurAnnee = 6;

// Index just past the last non-blank character, which lets blanks follow the year.
qsizetype finSansBlancs(QStringView texte)
{
    qsizetype fin = texte.size();
    while (fin > 0 && texte.at(fin - 1).isSpace())
        --fin;
    return fin;
}
} // namespace

int anneeFinale(QStringView texte)
{
    const qsizetype fin = finSansBlancs(texte);
    // There must be room for the six characters '(yyyy)'; a shorter text has no year.
    if (fin < kLongueurAnnee)
        return 0;
    const QStringView fin6 = texte.sliced(fin - kLongueurAnnee, kLongueurAnnee);
    if (fin6.front() != u'(' || fin6.back() != u')')
        return 0;
    const QStringView chiffres = fin6.sliced(1, 4);
    for (const QChar c : chiffres) {
        if (!estChiffre(c))
            return 0;
    }
    return chiffres.toInt();
}

QString texteAffiche(const QString& texte, QDate jour, const Messages& m, bool actif)
{
    // When not actif or for an invalid day, annee is 0 and fails the kPremiereAnnee test, so the
    // text comes back unchanged.
    const int annee = actif && jour.isValid() ? anneeFinale(texte) : 0;
    if (annee < kPremiereAnnee || annee > jour.year())
        return texte;
    // Only the calendar years are subtracted, whatever the month and day: '(1985)' shown for any
    // day of 2026 reads 41. A year equal to jour's gives 0, which takes the non-singular message.
    const int age = jour.year() - annee;
    const qsizetype debut = finSansBlancs(texte) - kLongueurAnnee;
    // One year is singular in every language the program speaks.
    const QString ans = m(age == 1 ? u"Nuvaldo/220" : u"Nuvaldo/221")
                            .replace(QStringLiteral("%%"), QString::number(age));
    // Blanks after the year are dropped along with it.
    return texte.left(debut) + u'(' + ans + u')';
}

} // namespace Age
