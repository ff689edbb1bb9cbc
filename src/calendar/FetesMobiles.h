// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Dates.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

// The dates of one year whose day moves from year to year. A field that has
// no date this year holds `dateZero()`.
struct FetesMobiles
{
    QDate paques;
    QDate vendrediSaint;
    QDate lundiPaques;
    QDate ascension;
    QDate pentecote;
    QDate lundiPentecote;
    QDate feteDieu;
    QDate feteDuTravail;
    QDate thanksgiving;
    QDate journeePatriotes;
    QDate feteDesMeres;
    // The clocks of the user's zone go forward (summer time), then back.
    QDate heureEte;
    QDate heureHiver;
    QDate changementHeure;
    // `changementHeure` puts the clocks forward: "summer time", whatever
    // the month (in the southern hemisphere it comes in spring there).
    bool changementVersEte = false;
};

namespace Calendrier {

// Day 0 of the serial dates: "no such day this year".
inline QDate dateZero()
{
    return Dates::origine();
}
inline bool estDateZero(QDate date)
{
    return date == dateZero();
}

// Years the date type covers; outside them every operation gives dateZero().
constexpr int kAnneeMin = 100;
constexpr int kAnneeMax = 9999;

// Weekdays counted 1 = Sunday to 7 = Saturday.
int jourSemaine(QDate date);

// Spain was 1034 on older systems and is 3082 now: both follow the same rules.
qint32 lcidRegles(qint32 lcidSysteme);
bool estAmeriqueDuNord(qint32 lcidSysteme);
bool estQuebec(qint32 lcidSysteme);
bool estCanada(qint32 lcidSysteme);

QDate getPaques(int annee);
QDate getJeudiSaint(int annee);
QDate getFeteDesMeres(int annee, QDate pentecote, qint32 lcidSysteme);
// A change of the clocks, on the day the clocks read when it happens.
struct ChangementHeure
{
    QDate date;
    // Forward rather than back.
    bool versEte = false;
};

// The changes of `fuseau`'s offset from universal time that happen from
// `du` to `au`, in order. An invalid zone, or one without summer time, has
// none.
QList<ChangementHeure> changementsHeure(const QTimeZone& fuseau, QDate du, QDate au);

// The first change forward, and the first change back, of `annee` in
// `fuseau`; dateZero() when there is none.
QDate getHeureEte(int annee, const QTimeZone& fuseau);
QDate getHeureHiver(int annee, const QTimeZone& fuseau);
QDate getFeteDuTravail(int annee);
// The second Monday of October in Canada, else the fourth Thursday of November.
QDate getThanksgiving(int annee, qint32 lcidSysteme);
QDate getJourneePatriotes(int annee);

// The first change of the clocks of `fuseau` 0 to 7 days after
// `aujourdhui`; its date is dateZero() when there is none.
ChangementHeure getChangementHeureDansNext8(QDate aujourdhui, const QTimeZone& fuseau);

// Every field for `annee`, in the order of the record, the clock changes
// those of `fuseau`; `changementHeure` last, seen from `aujourdhui`.
FetesMobiles calculeFetesMobiles(int annee, qint32 lcidSysteme, QDate aujourdhui,
                                 const QTimeZone& fuseau);

} // namespace Calendrier
