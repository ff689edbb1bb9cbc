// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QString>

struct Rappel
{
    qint16 jour = 0;
    qint16 mois = 0;
    QString texte;
};

// The reminder's date in a year; 29 February falls on 1 March in common years.
QDate dateDuRappel(const Rappel& rappel, int annee);

// One day a reminder falls on, and its index in the list it was found in.
struct Echeance
{
    QDate date;
    qsizetype index;
};

// The days `rappels` fall on from `debut` to `fin` (both included), in date
// order then in the list's order; a reminder without a month is none.
QList<Echeance> echeances(const QList<Rappel>& rappels, QDate debut, QDate fin);

struct JourMois
{
    qint16 jour;
    qint16 mois;
};

// Day and month made valid by rolling through the leap year 2000.
JourMois normaliseJourMois(int jour, int mois);

// Days and months are written with the digits 0 to 9 only.
constexpr bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A day, a month or the last two digits of a year, on two digits: "05".
inline QString deuxChiffres(int n)
{
    return QString::number(n % 100).rightJustified(2, u'0');
}
