// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeptJours.h"

#include "calendar/Age.h"
#include "calendar/FetesMobiles.h"
#include "i18n/Messages.h"

namespace {

// Closes each entry: heading, text, then this line, so `liste.lignes` grows by three per entry.
const QString kSeparateur(100, u'=');

// Reminders and events added in date order while the file is read.
class Remplissage
{
public:
    // Keeps references only, so the context, locale and messages must outlive the fill; `getNext7`
    // keeps them for the whole call.
    Remplissage(const ContexteSeptJours& c, const QLocale& locale, const Messages& messages)
        : c_(c), locale_(locale), messages_(messages)
    {
    }

    void ajouteRappel(QDate date, const QString& texte)
    {
        ajoute(enteteSeptJours(date, locale_, c_.estFrancais),
               Age::texteAffiche(texte, date, messages_, c_.ages));
    }

    // The clock change and Mother's day dated on or before `dateEntree`,
    // each once, and only 1 to 7 days ahead.
    void ajouteEvenements(QDate dateEntree)
    {
        // Once set, the flag stops the clock change from being added again, including by the final
        // call in `getNext7`.
        if (!heureAjoutee_ && estAVenir(c_.changementHeure, dateEntree)) {
            heureAjoutee_ = true;
            const QDate d = c_.changementHeure;
            ajouteEvenement(d, messages_(c_.changementVersEte ? u"Fete/18" : u"Fete/19"));
        }
        // Mother's day counts only when it falls 0 to 7 days from today; otherwise `dateZero()`
        // stands in, and `estAVenir` rejects it. For example, today 20 May and the day on 26 May
        // gives 6, so it is kept.
        const qint64 jusquaFete = c_.aujourdhui.daysTo(c_.feteDesMeres);
        const QDate fete =
            jusquaFete >= 0 && jusquaFete <= 7 ? c_.feteDesMeres : Calendrier::dateZero();
        if (!feteMeresAjoutee_ && estAVenir(fete, dateEntree)) {
            feteMeresAjoutee_ = true;
            ajouteEvenement(fete, messages_(u"Fete/20"));
        }
    }

    ListeSeptJours liste;

private:
    // An event is due once it is a real date other than today and no later than the reminder just
    // read, so it lands before that reminder and the list stays in date order.
    bool estAVenir(QDate d, QDate dateEntree) const
    {
        return d.isValid() && !Calendrier::estDateZero(d) && d != c_.aujourdhui && d <= dateEntree;
    }

    // Headed as a reminder of that day is: one day, one way of writing it.
    void ajouteEvenement(QDate date, const QString& texte)
    {
        ajoute(enteteSeptJours(date, locale_, c_.estFrancais), texte);
    }

    void ajoute(const QString& entete, const QString& texte)
    {
        liste.lignes << entete << texte << kSeparateur;
        ++liste.nbEntrees;
    }

    const ContexteSeptJours& c_;
    const QLocale& locale_;
    const Messages& messages_;
    bool heureAjoutee_ = false;
    bool feteMeresAjoutee_ = false;
};

} // namespace

// Only the first letter of the day name is upper-cased, and "er" is added only for day 1, so
// Tuesday the 1st with `suffixe` gives "Mardi 1er : ".
QString enteteSeptJours(QDate date, const QLocale& locale, bool suffixe)
{
    QString jour = locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    if (!jour.isEmpty())
        jour = locale.toUpper(jour.left(1)) + jour.mid(1);
    return jour + u' ' + QString::number(date.day()) +
           (suffixe && date.day() == 1 ? QStringLiteral("er") : QString()) + QStringLiteral(" : ");
}

ListeSeptJours getNext7(const QList<Rappel>& rappels, const ContexteSeptJours& c,
                        const QLocale& locale, const Messages& messages)
{
    Remplissage r(c, locale, messages);
    const int nbRappels = int(rappels.size());
    const int annee = c.aujourdhui.year();
    int debut = c.indexProchainAuDemarrage;
    int decalage = 0;
    if (debut == 1 && nbRappels > 0 && dateDuRappel(rappels.first(), annee) <= c.aujourdhui)
        decalage = 1;
    // Zero until a line is read: no event comes before the first reminder read.
    QDate dateEntree = Calendrier::dateZero();
    bool fin = false;
    while (!fin) {
        fin = true;
        for (int ligne = std::max(debut, 1); ligne <= nbRappels; ++ligne) {
            const Rappel& rappel = rappels.at(ligne - 1);
            const QDate date = dateDuRappel(rappel, annee + decalage);
            if (!date.isValid())
                break;
            dateEntree = date;
            const qint64 n = c.aujourdhui.daysTo(dateEntree);
            if (n > 8 || n < 1)
                break;
            r.ajouteEvenements(dateEntree);
            r.ajouteRappel(dateEntree, rappel.texte);
            if (ligne == nbRappels && decalage == 0) {
                // On into next year, once.
                decalage = 1;
                debut = 1;
                fin = false;
            }
        }
    }
    // Adds events dated up to the last date read, even one past eight days that ended the pass; if
    // no line was read, `dateEntree` is still zero and nothing is added.
    r.ajouteEvenements(dateEntree);
    return r.liste;
}
