// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rappel.h"

#include "Dates.h"

#include <algorithm>

QDate dateDuRappel(const Rappel& rappel, int annee)
{
    return Dates::dateRoulee(annee, rappel.mois, rappel.jour);
}

QList<Echeance> echeances(const QList<Rappel>& rappels, QDate debut, QDate fin)
{
    QList<Echeance> trouvees;
    // A reminder's day in a year lies in that year, 29 February included.
    for (int annee = debut.year(); annee <= fin.year(); ++annee) {
        for (qsizetype i = 0; i < rappels.size(); ++i) {
            const Rappel& r = rappels.at(i);
            // A month below 1 marks a reminder without a month; it is skipped before any date is
            // rolled.
            if (r.mois < 1)
                continue;
            const QDate date = dateDuRappel(r, annee);
            // The first and last years lie only partly in the range, so each date is checked
            // against both ends, not just its year.
            if (date.isValid() && date >= debut && date <= fin)
                trouvees.append({date, i});
        }
    }
    // Within one year the dates come out in list order, so a stable sort by date keeps that order
    // for reminders on the same day.
    std::stable_sort(trouvees.begin(), trouvees.end(),
                     [](const Echeance& a, const Echeance& b) { return a.date < b.date; });
    return trouvees;
}

JourMois normaliseJourMois(int jour, int mois)
{
    const QDate d = Dates::dateRoulee(2000, mois, jour);
    return {qint16(d.day()), qint16(d.month())};
}
