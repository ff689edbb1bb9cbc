// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rappel.h"

#include "Dates.h"

QDate dateDuRappel(const Rappel& rappel, int annee)
{
    return Dates::dateRoulee(annee, rappel.mois, rappel.jour);
}

JourMois normaliseJourMois(int jour, int mois)
{
    const QDate d = Dates::dateRoulee(2000, mois, jour);
    return {qint16(d.day()), qint16(d.month())};
}
