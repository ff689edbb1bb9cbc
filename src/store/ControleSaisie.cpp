// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControleSaisie.h"

#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"

#include <algorithm>
#include <cmath>

namespace {

// Placeholder replaced by a value in the messages.
const QString kValeur = QStringLiteral("%%");
const QString kPoints = QStringLiteral("...");

bool estRetourLigne(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

ControleSaisie::ControleSaisie(DrapeauxSaisie& drapeaux, Dialogues& dialogues,
                               const Messages& messages, const Horloge& horloge,
                               const QLocale& locale)
    : drapeaux_(drapeaux), dialogues_(dialogues), messages_(messages), horloge_(horloge),
      locale_(locale)
{
}

bool ControleSaisie::controleChiffres(QStringView texte)
{
    // Empty text passes; at the first non-digit one message is shown, the flag is cleared and the
    // check stops.
    for (const QChar c : texte) {
        if (!estChiffre(c)) {
            dialogues_.message(messages_.texte(u"Erreur/5"), messages_.texte(u"Erreur/4"),
                               Dialogues::Icone::Aucune);
            drapeaux_.verifChiffresOk = false;
            return false;
        }
    }
    return true;
}

int ControleSaisie::annee29Fevrier() const
{
    // Up to 29 February itself this year's can still come: on that day it
    // is today's date.
    const QDate aujourdhui = horloge_.aujourdhui();
    // On 2023-02-10 this gives 2023, a common year; on 2023-03-01 it gives 2024, a leap year.
    return aujourdhui.month() <= 2 ? aujourdhui.year() : aujourdhui.year() + 1;
}

bool ControleSaisie::controle29Fevrier()
{
    // Cleared on each call, so only a "yes" in this call counts.
    drapeaux_.accepte29Fevrier = false;
    const int annee = annee29Fevrier();
    // A leap year needs no question.
    if (QDate::isLeapYear(annee)) {
        drapeaux_.avis29Fevrier = true;
        return true;
    }
    const QString information = messages_.texte(u"Base/25");
    // The underline is 1.5 times the heading, rounded to nearest: 11 characters give 16.5, and the
    // default rounding to even gives 16.
    const auto tirets = qsizetype(std::nearbyint(1.5 * double(information.size())));
    const QString question =
        messages_.litALUsage(u"Erreur/11").replace(kValeur, QString::number(annee)) + kPoints +
        QStringLiteral("\n\n") + information + QStringLiteral(" :\n") + QString(tirets, u'-') +
        u'\n' + messages_.texte(u"Msg/3") + QStringLiteral("\n\n") + messages_.texte(u"Msg/25");
    // While an edit is under way no question is asked, and the date is refused.
    if (drapeaux_.editionEnCours)
        return false;
    if (dialogues_.question(question, messages_.texte(u"Config/8"), Dialogues::Icone::Aucune, true))
        drapeaux_.accepte29Fevrier = true;
    // False either way; the caller returns the accepte29Fevrier flag.
    return false;
}

void ControleSaisie::signaleDateImpossible(int jour, int mois)
{
    QString texte;
    // Only 31 in a month of 30 days or fewer, and 30 February, get a message; other impossible
    // pairs, such as day 32 or month 13, return with none.
    if (jour == 31 && (mois == 2 || mois == 4 || mois == 6 || mois == 9 || mois == 11))
        texte = messages_.litALUsage(u"Erreur/9")
                    .replace(kValeur, locale_.monthName(mois, QLocale::LongFormat));
    else if (jour == 30 && mois == 2)
        texte = messages_.texte(u"Erreur/10");
    else
        return;
    dialogues_.message(texte + kPoints, messages_.texte(u"Erreur/12"), Dialogues::Icone::Aucune);
}

bool ControleSaisie::controleDateSaisie(AppelantDate appelant, int jour, int mois,
                                        AffichageDate& affichage)
{
    affichage = {};
    const QDate aujourdhui = horloge_.aujourdhui();
    QDate date;
    // In a leap year controle29Fevrier returns true and the date is 29 February of that year.
    if (jour == 29 && mois == 2) {
        // Accepted after the question: nothing to show for a common year.
        if (!controle29Fevrier())
            return drapeaux_.accepte29Fevrier;
        // The 29 February that was looked at, also on 1 March of a common
        // year, where this year's would not exist.
        date = QDate(annee29Fevrier(), 2, 29);
    } else {
        const QDate cetteAnnee(aujourdhui.year(), mois, jour);
        if (!cetteAnnee.isValid()) {
            signaleDateImpossible(jour, mois);
            return false;
        }
        // A day already past this year moves to next year, today itself stays: on 2024-06-10, 5
        // March gives 2025-03-05.
        date = cetteAnnee.dayOfYear() < aujourdhui.dayOfYear()
                   ? QDate(aujourdhui.year() + 1, mois, jour)
                   : cetteAnnee;
    }
    remplitAffichage(appelant, date, affichage);
    return true;
}

void ControleSaisie::remplitAffichage(AppelantDate appelant, QDate date,
                                      AffichageDate& affichage) const
{
    // The day count is stored even for SansAffichage, which then returns with nothing to show.
    const qint64 n = horloge_.aujourdhui().daysTo(date);
    affichage.date = date;
    affichage.nbJours = n;
    if (appelant == AppelantDate::SansAffichage)
        return;
    const bool ajout = appelant == AppelantDate::Ajout;
    affichage.afficher = true;
    affichage.jourSemaine = locale_.dayName(date.dayOfWeek(), QLocale::LongFormat);
    // The weekday keeps its capital only for Edition.
    if (appelant != AppelantDate::Edition)
        affichage.jourSemaine = locale_.toLower(affichage.jourSemaine);
    // Today, tomorrow, or the count put in the "%%" message; Ajout adds a trailing separator.
    if (n == 0)
        affichage.joursRestants =
            messages_.texte(u"Base/29") + (ajout ? QStringLiteral(" : ") : QString());
    else if (n == 1)
        affichage.joursRestants = messages_.texte(u"Base/28");
    else
        affichage.joursRestants = messages_.texte(u"Base/36").replace(kValeur, QString::number(n)) +
                                  (ajout ? QStringLiteral(" ") : QString());
}

bool ControleSaisie::controleSaisieRappel(QString& texte, QString& jourTexte, QString& moisTexte)
{
    // Whatever the boxes let through, no date that does not exist is stored;
    // 29 February exists, and falls on 1 March in common years.
    const int jour = jourTexte.toInt();
    const int mois = moisTexte.toInt();
    // Checked against 2000, a leap year, so 29/02 passes while 30/02 and 31/04 fail; text that is
    // not a number gives 0 from toInt and fails too.
    if (!QDate::isValid(2000, mois, jour)) {
        signaleDateImpossible(jour, mois);
        return false;
    }
    // The question is asked only when the text holds a CR or LF; refusing it rejects the reminder.
    if (std::any_of(texte.cbegin(), texte.cend(), estRetourLigne) && !remplaceRetourLigne(texte))
        return false;
    if (texte.contains(u"&&")) {
        dialogues_.message(QStringLiteral("\"&&\" = NON, NO, NEIN !"),
                           QStringLiteral("Mauvais caractère !"), Dialogues::Icone::Aucune);
        return false;
    }
    // Padded to two digits, "5" becoming "05", only once every check has passed, so a refused
    // entry leaves the boxes as they were.
    if (jourTexte.size() == 1)
        jourTexte.prepend(u'0');
    if (moisTexte.size() == 1)
        moisTexte.prepend(u'0');
    return true;
}

bool ControleSaisie::remplaceRetourLigne(QString& texte)
{
    const QString question =
        messages_.texte(u"Erreur/6") + QStringLiteral(". \n") + messages_.texte(u"Erreur/7");
    if (!dialogues_.question(question, messages_.texte(u"Erreur/8"), Dialogues::Icone::Aucune,
                             true))
        return false;
    // Text boxes here give LF; a text pasted from Windows has CR LF.
    const QString tirets = QStringLiteral(" -- ");
    // CR LF is replaced first, so the pair gives one " -- " rather than two.
    texte.replace(QStringLiteral("\r\n"), tirets);
    texte.replace(u'\r', tirets);
    texte.replace(u'\n', tirets);
    return true;
}
