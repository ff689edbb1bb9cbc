// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JoursFeries.h"

#include "FetesMobiles.h"
#include "core/Contexte.h"
#include "core/Dates.h"
#include "i18n/Messages.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"
#include "store/ListeTriee.h"

#include <algorithm>

namespace {

// Qt date format: full weekday, day without a leading zero, full month name, so the first of a
// month reads " 1 " between spaces, the form premierDuMois looks for.
const QString kFormatJour = QStringLiteral("dddd d MMMM");
const QString kFormatAnnee = QStringLiteral("dddd d MMMM yyyy");
const QString kTiret = QStringLiteral(" - ");
const QString kDeuxPoints = QStringLiteral(" : ");

// Far above any real list, and within the 16-bit count of record 3.
constexpr int kMaxJours = 32767 - Enreg::kPremierJourFixe;

// The list's height in twips for its number of entries; 0 keeps it.
int hauteurListe(qsizetype entrees)
{
    switch (entrees) {
    case 4:
        return 840;
    case 5:
        return 1035;
    case 6:
    case 7:
        return 1230;
    default:
        return 0;
    }
}

// The date a record keeps for a day and month: in `annee`, or for
// 29 February in the next leap year, so that no rewrite turns it into 1 March.
double dateEnregistree(int jour, int mois, int annee)
{
    // For 29 February in 2026, 2026 and 2027 are invalid and 2028 is taken. Eight years ahead
    // reach a leap year even across a skipped century year. A day no month ever has, such as 31
    // April, finds no year and falls back to the first of that month in `annee`.
    QDate date(annee, mois, jour);
    for (int a = annee + 1; !date.isValid() && a <= annee + 8; ++a)
        date = QDate(a, mois, jour);
    return Dates::versSerie(date.isValid() ? date : QDate(annee, mois, 1));
}

} // namespace

QDate JourFerie::date(int annee) const
{
    // Any invalid day and month other than 29 February gives an invalid QDate.
    const QDate d(annee, mois, jour);
    if (d.isValid())
        return d;
    return jour == 29 && mois == 2 ? QDate(annee, 3, 1) : QDate();
}

namespace JoursFeries {

QString premierDuMois(QString texte, bool estFrancais)
{
    // Every " 1 " in the text is replaced, not only the first.
    if (estFrancais)
        texte.replace(QStringLiteral(" 1 "), QStringLiteral(" 1er "));
    return texte;
}

QString titreAnnee(int annee, const Messages& m)
{
    return m(u"Base/4") + u' ' + QString::number(annee);
}

JoursVariables afficheLesJoursVariables(int annee, const EtatLangue& langue, const Messages& m,
                                        const QLocale& locale)
{
    using namespace Calendrier;
    JoursVariables j;
    auto ajoute = [&](const QString& nom, const QString& sep, QDate date) {
        j.lignes.append(nom + sep + locale.toString(date, kFormatJour));
    };
    const qint32 lcid = langue.lcidSysteme;
    // Every other movable date in this list is an offset from Easter Sunday: −3, +39, +49 and +60
    // days.
    const QDate p = getPaques(annee);
    if (langue.estEspagnol)
        ajoute(QStringLiteral("Jueves Santo"), kDeuxPoints, p.addDays(-3));
    ajoute(m(u"Fete/1"), kTiret, p);
    ajoute(m(u"Fete/3"), kTiret, p.addDays(39));
    ajoute(m(u"Fete/4"), kDeuxPoints, p.addDays(49));
    // Kept here so that afficheAutresJoursVariables can place Mother's day without working out
    // Easter again.
    j.pentecote = p.addDays(49);
    if (langue.estFrancais) {
        // In Quebec the Journée des Patriotes takes the place of the +60 day, so French users see
        // one or the other, never both.
        if (estQuebec(lcid))
            ajoute(Messages::nomJourneePatriotes, kDeuxPoints, getJourneePatriotes(annee));
        else
            ajoute(m(u"Fete/6"), kDeuxPoints, p.addDays(60));
    }
    if (estAmeriqueDuNord(lcid)) {
        ajoute(m(u"Jours/2"), kDeuxPoints, getFeteDuTravail(annee));
        ajoute(langue.estFrancais ? Messages::nomActionDeGrace : Messages::nomThanksgiving,
               kDeuxPoints, getThanksgiving(annee, lcid));
    }
    // Counted before premierDuMois, which changes text but not the number of lines. French outside
    // North America gives 4 lines, so 840; French in Quebec gives 6, so 1230.
    j.hauteur = hauteurListe(j.lignes.size());
    for (QString& ligne : j.lignes)
        ligne = premierDuMois(ligne, langue.estFrancais);
    return j;
}

QString afficheAutresJoursVariables(int annee, QDate pentecote, qint32 lcidSysteme,
                                    const QTimeZone& fuseau, const Messages& m,
                                    const QLocale& locale)
{
    using namespace Calendrier;
    QString texte;
    auto ajoute = [&](QStringView nom, QDate date) {
        // Dates that are absent this year, such as clock changes in a zone without summer time,
        // add no line at all.
        if (!estDateZero(date))
            texte += m(nom) + kDeuxPoints + locale.toString(date, kFormatAnnee) + u'\n';
    };
    ajoute(u"Fete/18", getHeureEte(annee, fuseau));
    ajoute(u"Fete/19", getHeureHiver(annee, fuseau));
    // The blank line separates the clock changes from Mother's day and appears only when at least
    // one change was written.
    if (!texte.isEmpty())
        texte += u'\n';
    ajoute(u"Fete/20", getFeteDesMeres(annee, pentecote, lcidSysteme));
    return texte;
}

} // namespace JoursFeries

JoursFixes::JoursFixes(FichierPreferences& prefs, const QLocale& locale)
    : prefs_(prefs), locale_(locale)
{
}

void JoursFixes::lit()
{
    // The clamp makes a negative or damaged count read no records, or at most kMaxJours of them.
    const int n = std::clamp(int(prefs_.lit(Enreg::kOrdreJourMois).nombre), 0, kMaxJours);
    QList<JourFerie> jours;
    jours.reserve(n);
    for (int k = 0; k < n; ++k) {
        const EnregPreference e = prefs_.lit(Enreg::kPremierJourFixe + k);
        const QDate date = Dates::depuisSerie(e.dateEnreg);
        // Only the day and month of the stored date are kept. A damaged date reads as 30 December,
        // the origin.
        jours.append({e.texte.trimmed(), date.day(), date.month()});
    }
    jours_ = triLesJours(jours, locale_);
}

QList<JourFerie> JoursFixes::triLesJours(const QList<JourFerie>& jours, const QLocale& locale)
{
    // Each key is "MMDD name", e.g. month 3, day 7 gives "0307 " and the name. The zero padding
    // keeps the fields at fixed places so that they can be cut back out below.
    ListeTriee lisTri(locale);
    for (const JourFerie& j : jours)
        lisTri.ajoute(QStringLiteral("%1%2 %3")
                          .arg(j.mois, 2, 10, QLatin1Char('0'))
                          .arg(j.jour, 2, 10, QLatin1Char('0'))
                          .arg(j.nom));
    QList<JourFerie> tries;
    tries.reserve(lisTri.size());
    for (const QString& cle : lisTri.items())
        tries.append({cle.mid(5), cle.mid(2, 2).toInt(), cle.left(2).toInt()});
    return tries;
}

QStringList JoursFixes::lignes(int annee, bool estFrancais) const
{
    QStringList l;
    l.reserve(jours_.size());
    for (const JourFerie& j : jours_)
        l.append(
            j.nom + kTiret +
            JoursFeries::premierDuMois(locale_.toString(j.date(annee), kFormatJour), estFrancais));
    return l;
}

bool JoursFixes::ajoute(const QString& nom, int jour, int mois, int annee)
{
    const int n = int(jours_.size());
    // The count is stored as a qint16, so kMaxJours also keeps n + 1 from overflowing it.
    if (n >= kMaxJours)
        return false;
    EnregPreference compte = prefs_.lit(Enreg::kOrdreJourMois);
    compte.nombre = qint16(n + 1);
    // The record is read before it is written so that its other fields are kept. Only the text and
    // the date change.
    EnregPreference nouveau = prefs_.lit(Enreg::kPremierJourFixe + n);
    nouveau.texte = nom;
    nouveau.dateEnreg = dateEnregistree(jour, mois, annee);
    const bool ecrit = prefs_.ecritEnsemble(
        {{Enreg::kOrdreJourMois, compte}, {Enreg::kPremierJourFixe + n, nouveau}});
    // The list is reloaded whether or not the write succeeded, so jours_ always matches the file.
    // The new entry takes its sorted place.
    lit();
    return ecrit;
}

bool JoursFixes::efface(qsizetype index, int annee)
{
    const int n = int(jours_.size());
    // An out-of-range index writes nothing.
    if (index < 0 || index >= n)
        return false;
    QList<JourFerie> restants = jours_;
    restants.removeAt(index);
    QMap<int, EnregPreference> enregs;
    // The other fields of these records hold the list of missing files.
    for (int k = 0; k < n; ++k) {
        EnregPreference e = prefs_.lit(Enreg::kPremierJourFixe + k);
        if (k < restants.size()) {
            const JourFerie& j = restants.at(k);
            e.texte = j.nom;
            e.dateEnreg = dateEnregistree(j.jour, j.mois, annee);
        } else {
            e.texte.clear();
            // 0.0 is day 0, the value a never-written record reads as.
            e.dateEnreg = 0.0;
        }
        enregs.insert(Enreg::kPremierJourFixe + k, e);
    }
    EnregPreference compte = prefs_.lit(Enreg::kOrdreJourMois);
    compte.nombre = qint16(n - 1);
    enregs.insert(Enreg::kOrdreJourMois, compte);
    const bool ecrit = prefs_.ecritEnsemble(enregs);
    lit();
    return ecrit;
}
