#pragma once

#include "core/Dates.h"

#include <QDate>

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
    QDate heureEte;
    QDate heureHiver;
    QDate changementHeure;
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
QDate getHeureEte(int annee);
QDate getHeureHiver(int annee);
QDate getFeteDuTravail(int annee);
// The second Monday of October in Canada, else the fourth Thursday of November.
QDate getThanksgiving(int annee, qint32 lcidSysteme);
QDate getJourneePatriotes(int annee);

// The clock change of `fetesAnneeCourante` when it lies 0 to 7 days after
// `aujourdhui`, else dateZero().
QDate getChangementHeureDansNext8(QDate aujourdhui, const FetesMobiles& fetesAnneeCourante);

// Every field for `annee`, in the order of the record; `changementHeure`
// last, seen from `aujourdhui`.
FetesMobiles calculeFetesMobiles(int annee, qint32 lcidSysteme, QDate aujourdhui);

} // namespace Calendrier
