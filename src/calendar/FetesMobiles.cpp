// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FetesMobiles.h"

namespace Calendrier {

namespace {

// The numbering of jourSemaine: Sunday 1 through Saturday 7.
constexpr int kDimanche = 1;
constexpr int kLundi = 2;
constexpr int kJeudi = 5;

// Inclusive bounds; the helpers below return dateZero outside them.
bool anneeValide(int annee)
{
    return annee >= kAnneeMin && annee <= kAnneeMax;
}

// Walks one day at a time from `depart` (counted itself) to `jour`.
QDate chercheJour(QDate depart, int pas, int jour)
{
    // Ends within six steps, since any seven days in a row hold every weekday; a start already on
    // that weekday is returned as it is.
    QDate d = depart;
    while (jourSemaine(d) != jour)
        d = d.addDays(pas);
    return d;
}

QDate avant(int annee, int mois, int jourDuMois, int jour)
{
    // The given weekday on or before the date; apres gives the one on or after it.
    return anneeValide(annee) ? chercheJour(QDate(annee, mois, jourDuMois), -1, jour) : dateZero();
}

QDate apres(int annee, int mois, int jourDuMois, int jour)
{
    return anneeValide(annee) ? chercheJour(QDate(annee, mois, jourDuMois), 1, jour) : dateZero();
}

QDate decale(QDate date, int jours)
{
    // A dateZero stays dateZero instead of being shifted into a real date, so a failed Easter does
    // not give a valid Good Friday.
    return estDateZero(date) ? date : date.addDays(jours);
}

bool estDeuxiemeDimanche(qint32 lcid)
{
    // The identifiers for which getFeteDesMeres takes the second Sunday of May.
    switch (lcid) {
    case 1030:
    case 1033:
    case 1040:
    case 1055:
    case 2055:
    case 2060:
    case 2077:
    case 3081:
    case 3084:
    case 4105:
    case 4108:
    case 5129:
    case 5132:
    case 6153:
        return true;
    default:
        return false;
    }
}

// The first change of `annee` in that direction.
QDate premierChangement(int annee, const QTimeZone& fuseau, bool versEte)
{
    if (!anneeValide(annee))
        return dateZero();
    // The earliest change in that direction within the calendar year, in the order
    // changementsHeure lists them; dateZero for a zone without one.
    for (const ChangementHeure& c :
         changementsHeure(fuseau, QDate(annee, 1, 1), QDate(annee, 12, 31))) {
        if (c.versEte == versEte)
            return c.date;
    }
    return dateZero();
}

} // namespace

int jourSemaine(QDate date)
{
    // Qt's Monday 1 to Sunday 7 becomes Sunday 1 to Saturday 7: Sunday gives 7 % 7 + 1 = 1,
    // Thursday 4 % 7 + 1 = 5.
    return date.dayOfWeek() % 7 + 1;
}

qint32 lcidRegles(qint32 lcidSysteme)
{
    // Identifier 3082 follows the rules of 1034; every other one passes unchanged.
    return lcidSysteme == 3082 ? 1034 : lcidSysteme;
}

bool estAmeriqueDuNord(qint32 lcidSysteme)
{
    return lcidSysteme == 1033 || lcidSysteme == 3084 || lcidSysteme == 4105;
}

bool estQuebec(qint32 lcidSysteme)
{
    return lcidSysteme == 3084;
}

bool estCanada(qint32 lcidSysteme)
{
    return lcidSysteme == 3084 || lcidSysteme == 4105;
}

// Anonymous Gregorian computus (Meeus, Jones, Butcher).
QDate getPaques(int annee)
{
    if (!anneeValide(annee))
        return dateZero();
    const int a = annee % 19;
    const int b = annee / 100;
    const int c = annee % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n holds month * 31 + day - 1. For 2024: h = 4, l = 5, m = 0, n = 123, giving month 3 and day
    // 31, so Easter falls on 31 March.
    const QDate paques(annee, n / 31, n % 31 + 1);
    return paques.isValid() ? paques : dateZero();
}

QDate getJeudiSaint(int annee)
{
    return decale(getPaques(annee), -3);
}

QDate getFeteDesMeres(int annee, QDate pentecote, qint32 lcidSysteme)
{
    const qint32 lcid = lcidRegles(lcidSysteme);
    // First Sunday on or after 1 May, plus a week.
    if (estDeuxiemeDimanche(lcid))
        return decale(apres(annee, 5, 1, kDimanche), 7);
    if (lcid == 1034)
        return apres(annee, 5, 1, kDimanche);
    // The last Sunday of May, moved to the first Sunday of June when it falls on Pentecost, which
    // is why calculeFetesMobiles computes pentecote first.
    if (lcid == 1036) {
        const QDate dernier = avant(annee, 5, 31, kDimanche);
        return dernier == pentecote ? apres(annee, 6, 1, kDimanche) : dernier;
    }
    // Any other identifier has no date here.
    return dateZero();
}

QList<ChangementHeure> changementsHeure(const QTimeZone& fuseau, QDate du, QDate au)
{
    QList<ChangementHeure> changements;
    // An invalid zone or date, or a reversed range, gives an empty list.
    if (!fuseau.isValid() || !du.isValid() || !au.isValid() || au < du)
        return changements;
    // A day more on each side: the local day of a change is not always its
    // universal one.
    const QDateTime debut(du.addDays(-1), QTime(0, 0), QTimeZone::utc());
    const QDateTime fin(au.addDays(2), QTime(0, 0), QTimeZone::utc());
    for (const QTimeZone::OffsetData& t : fuseau.transitions(debut, fin)) {
        // A new name or rule that leaves the clocks as they were is no change.
        const int avant = fuseau.offsetFromUtc(t.atUtc.addSecs(-1));
        if (t.offsetFromUtc == avant)
            continue;
        // The local day is taken with the old offset: a change at 07:00 UTC in a zone at -5 h
        // falls at 02:00 local on the same day, while one at 23:00 UTC in a zone at +2 h lands on
        // the next local day.
        const QDate jour = t.atUtc.addSecs(avant).date();
        if (jour >= du && jour <= au)
            changements.append({jour, t.offsetFromUtc > avant});
    }
    return changements;
}

QDate getHeureEte(int annee, const QTimeZone& fuseau)
{
    return premierChangement(annee, fuseau, true);
}

QDate getHeureHiver(int annee, const QTimeZone& fuseau)
{
    return premierChangement(annee, fuseau, false);
}

QDate getFeteDuTravail(int annee)
{
    // First Monday of September.
    return apres(annee, 9, 1, kLundi);
}

QDate getThanksgiving(int annee, qint32 lcidSysteme)
{
    // Second Monday of October here; otherwise the fourth Thursday of November. In 2024 the first
    // Thursday is 7 November, and adding 21 days gives 28 November.
    if (estCanada(lcidSysteme))
        return decale(apres(annee, 10, 1, kLundi), 7);
    return decale(apres(annee, 11, 1, kJeudi), 21);
}

QDate getJourneePatriotes(int annee)
{
    // The Monday on or before 24 May.
    return avant(annee, 5, 24, kLundi);
}

ChangementHeure getChangementHeureDansNext8(QDate aujourdhui, const QTimeZone& fuseau)
{
    // Today and the seven days after it, eight days in all; the first change found, or dateZero
    // with versEte false.
    const QList<ChangementHeure> proches =
        changementsHeure(fuseau, aujourdhui, aujourdhui.addDays(7));
    return proches.isEmpty() ? ChangementHeure{dateZero(), false} : proches.first();
}

FetesMobiles calculeFetesMobiles(int annee, qint32 lcidSysteme, QDate aujourdhui,
                                 const QTimeZone& fuseau)
{
    FetesMobiles f;
    f.paques = getPaques(annee);
    // Days from Easter: Good Friday -2, Easter Monday +1, Ascension +39, Pentecost +49, its Monday
    // +50, Fête-Dieu +60; each stays dateZero when Easter is dateZero.
    f.vendrediSaint = decale(f.paques, -2);
    f.lundiPaques = decale(f.paques, 1);
    f.ascension = decale(f.paques, 39);
    f.pentecote = decale(f.paques, 49);
    f.lundiPentecote = decale(f.paques, 50);
    f.feteDieu = decale(f.paques, 60);
    f.feteDuTravail = getFeteDuTravail(annee);
    f.thanksgiving = getThanksgiving(annee, lcidSysteme);
    f.journeePatriotes = getJourneePatriotes(annee);
    f.feteDesMeres = getFeteDesMeres(annee, f.pentecote, lcidSysteme);
    f.heureEte = getHeureEte(annee, fuseau);
    f.heureHiver = getHeureHiver(annee, fuseau);
    // Changes near a year's end can fall in the next: they come from the
    // zone, not from the two dates above.
    const ChangementHeure proche = anneeValide(annee)
                                       ? getChangementHeureDansNext8(aujourdhui, fuseau)
                                       : ChangementHeure{dateZero(), false};
    // The nearby change depends on aujourdhui rather than annee; annee only decides whether it is
    // looked for.
    f.changementHeure = proche.date;
    f.changementVersEte = proche.versEte;
    return f;
}

} // namespace Calendrier
