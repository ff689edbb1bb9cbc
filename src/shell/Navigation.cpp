// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Navigation.h"

#include "EtatNavigation.h"
#include "Programme.h"
#include "calendar/Age.h"
#include "i18n/Messages.h"
#include "platform/Horloge.h"

#include <cstdlib>

namespace {
// Separator between a label and its text.
const QString kDeuxPoints = QStringLiteral(" : ");
} // namespace

// e_ and dateReference_ are written back into Programme; today is read once here, so the object
// keeps the day it was made on.
NavigationRappels::NavigationRappels(Programme& p, const QList<Rappel>& rappels)
    : e_(p.navigation), dateReference_(p.dateReference), rappels_(rappels), m_(p.messages),
      locale_(p.locale), estFrancais_(p.langue.estFrancais),
      chargementEnCours_(p.chargementEnCours), aujourdhui_(p.plateforme.horloge.aujourdhui()),
      ages_(p.reglages.ages())
{
}

QString NavigationRappels::texteNumero(int position, int nbRappels)
{
    // texteNumero(3, 12) gives "3 / 12".
    return QString::number(position) + QStringLiteral(" / ") + QString::number(nbRappels);
}

void NavigationRappels::numeroteEtape()
{
    // Negative positions show as the position plus one: -2 gives "-1", -3 gives "-2"; cmdPrev
    // never uses -1, so the first step back shows "-1".
    e_.etiNum = e_.positionNavigation >= 0 ? texteNumero(e_.positionNavigation + 1, nbRappels())
                                           : QString::number(e_.positionNavigation + 1);
}

int NavigationRappels::indexPremierRappelAVenir() const
{
    const int annee = aujourdhui_.year();
    for (int i = 0; i < nbRappels(); ++i) {
        // The first reminder whose date this year is on or after dateReference_; 0 when none is,
        // the same answer as when the first one is.
        if (dateDuRappel(rappels_.at(i), annee) >= dateReference_)
            return i;
    }
    return 0;
}

void NavigationRappels::chercheProchainRappel()
{
    e_.indexPremierAVenir = indexPremierRappelAVenir();
    e_.dateAffichee = QDate();
    // Set by cmdNext: step on from the shown line instead of searching from today.
    if (e_.modeSuivant) {
        rappelSuivant();
    } else {
        e_.origineNavigation = 0;
        e_.positionNavigation = 0;
        dateReference_ = aujourdhui_;
        e_.decalageAnnee = 0;
        e_.indexAffiche = 0;
        bool trouve = false;
        for (const Rappel& r : rappels_) {
            // Counted before the test, so on a match indexAffiche is the found line's number, from
            // 1.
            ++e_.indexAffiche;
            const QDate date = dateDuRappel(r, aujourdhui_.year());
            // The file is sorted by month and day: the first one after today
            // is the next; one dated today never is.
            if (date > aujourdhui_) {
                e_.texteTrouve = r.texte;
                afficheRappelTrouve(date);
                trouve = true;
                break;
            }
        }
        // Nothing left after today this year: the first line, in the next year.
        if (!trouve)
            premierRappelAnneeSuivante();
        e_.indexCadre = e_.indexAffiche;
    }
    e_.modeSuivant = false;
    // The start-up index is recorded only during a load or after the reminders changed.
    if (chargementEnCours_ || e_.rappelsModifies)
        e_.indexProchainAuDemarrage = e_.indexAffiche;
    e_.rappelsModifies = false;
}

void NavigationRappels::litLigne(int index)
{
    // `index` runs from 1: index 1 reads rappels_[0], so it must lie in 1 to nbRappels.
    const Rappel& r = rappels_.at(index - 1);
    e_.texteTrouve = r.texte;
    e_.jourRappel = r.jour;
    e_.moisRappel = r.mois;
}

void NavigationRappels::premierRappelAnneeSuivante()
{
    if (rappels_.isEmpty())
        return;
    litLigne(1);
    e_.indexAffiche = 1;
    e_.decalageAnnee = 1;
    afficheRappelTrouve(dateDuRappel(rappels_.first(), aujourdhui_.year() + 1));
}

void NavigationRappels::rappelSuivant()
{
    if (rappels_.isEmpty())
        return;
    ++e_.indexAffiche;
    if (e_.indexAffiche > nbRappels()) {
        ++e_.decalageAnnee;
        e_.indexAffiche = 1;
    }
    litLigne(e_.indexAffiche);
    afficheRappelTrouve(calculeAnneeRappel());
}

void NavigationRappels::rappelPrecedent()
{
    if (rappels_.isEmpty())
        return;
    e_.dateAffichee = QDate();
    if (e_.indexAffiche <= 1) {
        --e_.decalageAnnee;
        e_.indexAffiche = nbRappels();
    } else {
        --e_.indexAffiche;
    }
    litLigne(e_.indexAffiche);
    afficheCadreRappel(calculeAnneeRappel());
    const QString prefixe =
        e_.positionNavigation >= 0 ? m_(u"Base/3") + u' ' : m_(u"Tooltip/8") + kDeuxPoints;
    e_.etiNext = prefixe + texteDate();
}

QDate NavigationRappels::calculeAnneeRappel()
{
    // Outside -1 to 1, anneeAffichee is kept as it was last set.
    if (e_.decalageAnnee >= -1 && e_.decalageAnnee <= 1)
        e_.anneeAffichee = aujourdhui_.year() + e_.decalageAnnee;
    // The date is rebuilt from the stored day and month only; the text plays no part.
    return dateDuRappel(Rappel{qint16(e_.jourRappel), qint16(e_.moisRappel), {}}, e_.anneeAffichee);
}

void NavigationRappels::afficheRappelTrouve(QDate date)
{
    // With a single reminder there is nothing to step to.
    if (nbRappels() == 1)
        e_.cmdNextActif = false;
    afficheCadreRappel(date);
    // After a search from today the displayed year is set from decalageAnnee, so texteDate shows
    // the right year.
    if (e_.origineNavigation == 0)
        calculeAnneeRappel();
    QString prefixe;
    if (e_.positionNavigation < 0)
        prefixe = m_(u"Base/3") + u' ';
    else if (e_.modeSuivant)
        prefixe = m_(u"Tooltip/7") + kDeuxPoints;
    else
        prefixe = m_(u"Base/13") + kDeuxPoints;
    e_.etiNext = prefixe + texteDate();
}

void NavigationRappels::afficheCadreRappel(QDate date)
{
    e_.dateAffichee = date;
    // The direction of the wording comes from the sign of positionNavigation, not from the date: n
    // 0 is today, n 1 tomorrow or yesterday, otherwise the day count on a second line.
    const qint64 n = std::abs(aujourdhui_.daysTo(date));
    const bool enAvant = e_.positionNavigation >= 0;
    const QString texte = Age::texteAffiche(e_.texteTrouve, date, m_, ages_);
    if (n == 0) {
        e_.etiRappel2 = texte + u' ' + m_(u"Base/29").toLower();
    } else if (n == 1) {
        e_.etiRappel2 = m_(enAvant ? u"Base/28" : u"Base/30") + kDeuxPoints + texte;
    } else {
        QString ecart = m_(enAvant ? u"Base/36" : u"Base/35");
        ecart.replace(QStringLiteral("%%"), QString::number(n));
        e_.etiRappel2 = texte + u'\n' + ecart;
    }
    // Kept from the date shown, so a 29 February shown in a common year is stored as 1 March.
    e_.jourRappel = date.day();
    e_.moisRappel = date.month();
}

QString NavigationRappels::texteDate() const
{
    const QDate d = e_.dateAffichee;
    // French writes the first of the month as "1er".
    const QString suffixe = estFrancais_ && d.day() == 1 ? QStringLiteral("er") : QString();
    // The year comes from anneeAffichee, not from the date.
    return locale_.dayName(d.dayOfWeek(), QLocale::LongFormat).toLower() + u' ' +
           QString::number(d.day()) + suffixe + u' ' +
           locale_.monthName(d.month(), QLocale::LongFormat) + u' ' +
           QString::number(e_.anneeAffichee);
}

void NavigationRappels::cmdNext()
{
    const int n = nbRappels();
    if (n == 0)
        return;
    // Already at the last position: only the button is turned off.
    if (e_.positionNavigation + 1 == n) {
        e_.cmdNextActif = false;
        return;
    }
    e_.cmdRefreshActif = true;
    e_.modeSuivant = true;
    e_.origineNavigation = 1;
    const int ancienne = e_.positionNavigation;
    // From -2, the first step back, going forward returns straight to 0, since -1 is never used.
    e_.positionNavigation = ancienne == -2 ? 0 : ancienne + 1;
    numeroteEtape();
    // indexCadre wraps within 1 to n.
    e_.indexCadre = e_.indexCadre + 1 > n ? 1 : e_.indexCadre + 1;
    e_.cmdPrevActif = true;
    if (n == e_.positionNavigation + 1)
        e_.cmdNextActif = false;
    // The search starts from the shown date; modeSuivant makes chercheProchainRappel call
    // rappelSuivant.
    dateReference_ = e_.dateAffichee;
    chercheProchainRappel();
}

void NavigationRappels::cmdPrev()
{
    const int n = nbRappels();
    if (n == 0)
        return;
    // True at position -n - 1, the last one allowed.
    if (e_.positionNavigation + 1 == -n) {
        e_.cmdPrevActif = false;
        return;
    }
    e_.cmdRefreshActif = true;
    e_.modeSuivant = false;
    e_.origineNavigation = 2;
    --e_.positionNavigation;
    // 0 goes straight to -2, which numeroteEtape shows as "-1".
    if (e_.positionNavigation == -1)
        e_.positionNavigation = -2;
    numeroteEtape();
    e_.indexCadre = e_.indexCadre - 1 <= 0 ? n : e_.indexCadre - 1;
    e_.cmdNextActif = true;
    // With n = 3 the positions run 0, -2, -3, -4, and -4 turns the button off after three steps
    // back.
    if (e_.positionNavigation == -n - 1)
        e_.cmdPrevActif = false;
    dateReference_ = e_.dateAffichee;
    rappelPrecedent();
}

void NavigationRappels::cmdRefresh()
{
    dateReference_ = aujourdhui_;
    e_.modeSuivant = false;
    chercheProchainRappel();
    e_.cmdRefreshActif = false;
    e_.cmdPrevActif = true;
    // Next stays off with a single reminder.
    e_.cmdNextActif = nbRappels() != 1;
    e_.etiNum = texteNumero(1, nbRappels());
}
