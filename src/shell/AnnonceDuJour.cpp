// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnonceDuJour.h"

#include "FichiersDonnees.h"
#include "Programme.h"
#include "calendar/Age.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Notifications.h"

#include <QCryptographicHash>

namespace {

const QString kDeuxPoints = QStringLiteral(" : ");

// "in 3 days", or "tomorrow", as the main window says it.
QString ecart(qint64 jours, const Messages& m)
{
    // One day uses Base/28 in lower case; any other count goes into the "%%" of Base/36, for
    // example 3 gives Base/36 with "3".
    if (jours == 1)
        return m(u"Base/28").toLower();
    return m(u"Base/36").replace(QStringLiteral("%%"), QString::number(jours));
}

} // namespace

QString identite(QDate date, const QString& texte)
{
    // A digest: the settings file keeps no reminder's text, and one line holds them all.
    const QByteArray cle = (date.toString(Qt::ISODate) + u'\t' + texte).toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(cle, QCryptographicHash::Sha1).toHex().left(16));
}

Annonces prepareAnnonces(const QList<Rappel>& rappels, const ContexteAnnonce& c,
                         const QLocale& locale, bool estFrancais, const Messages& m)
{
    Annonces a;
    const QDate aujourdhui = c.aujourdhui;
    const auto dateTitre = [&](QDate d) {
        return FichiersDonnees::texteDateTitre(d, locale, estFrancais);
    };

    QStringList duJour;
    QStringList prochains;
    // Covers today up to today plus joursAvance; with 0, only today's due dates come back.
    for (const Echeance& e : echeances(rappels, aujourdhui, aujourdhui.addDays(c.joursAvance))) {
        const QString& texte = rappels.at(e.index).texte;
        const QString cle = identite(e.date, texte);
        // Skipping what was already announced means that a later announcement on the same day
        // shows only the reminders that are new since then.
        if (c.dejaAnnonces.contains(cle))
            continue;
        a.identites << cle;
        const QString affiche = Age::texteAffiche(texte, e.date, m, c.ages);
        const qint64 n = aujourdhui.daysTo(e.date);
        if (n == 0)
            duJour << affiche;
        else
            prochains << dateTitre(e.date) + kDeuxPoints + affiche + QStringLiteral(" (") +
                             ecart(n, m) + u')';
    }
    // Identical reminders on the same date produce the same key more than once.
    a.identites.removeDuplicates();
    QStringList corps = duJour;
    // A blank line separates today's list from the Nuvaldo/205 heading only when both are present.
    if (!prochains.isEmpty()) {
        if (!corps.isEmpty())
            corps << QString();
        corps << m(u"Nuvaldo/205") << prochains;
    }
    // The title is always set; the body is empty when every due reminder was already announced.
    a.duJour = {dateTitre(aujourdhui), corps.join(u'\n')};

    // Nothing on the first run, nor when the clock went back.
    if (c.dernierJour.isValid() && c.dernierJour < aujourdhui.addDays(-1)) {
        const QDate debut =
            std::max(c.dernierJour.addDays(1), aujourdhui.addDays(-kJoursManquesMaxi));
        QStringList manques;
        // Missed days are not filtered by dejaAnnonces.
        for (const Echeance& e : echeances(rappels, debut, aujourdhui.addDays(-1)))
            manques << dateTitre(e.date) + kDeuxPoints +
                           Age::texteAffiche(rappels.at(e.index).texte, e.date, m, c.ages);
        a.depuisDerniereVisite = {m(u"Nuvaldo/206"), manques.join(u'\n')};
    }
    return a;
}

VoieAnnonce annonce(const Annonce& a, Notifications& notifications,
                    const MessageIcone& messageIcone)
{
    // An empty body tries no channel at all.
    if (a.corps.isEmpty())
        return VoieAnnonce::Aucune;
    // The notification server is tried first; the tray icon is tried only when it fails and a
    // callback was given.
    if (notifications.notifie(Notifications::Sorte::DuJour, a.titre, a.corps))
        return VoieAnnonce::Notification;
    if (messageIcone && messageIcone(a.titre, a.corps))
        return VoieAnnonce::Icone;
    return VoieAnnonce::Aucune;
}

void annonceLaJournee(Programme& p, const QList<Rappel>& rappels, const MessageIcone& messageIcone)
{
    const QDate aujourdhui = p.plateforme.horloge.aujourdhui();
    // The in-memory day makes every later call in the same run return here, whatever happened on
    // the first call.
    if (p.jourAnnonce == aujourdhui)
        return;
    p.jourAnnonce = aujourdhui;
    Reglages& r = p.reglages;
    // The previous day is read before it is overwritten; in the other order the missed range would
    // always be empty.
    const QDate dernierJour = r.dernierJour();
    r.ecritDernierJour(aujourdhui);
    // With notifications off, the day is still recorded, so missed days are counted from here at
    // the next run.
    if (!r.notifications())
        return;

    const ContexteAnnonce c{aujourdhui, r.joursAvance(), r.ages(), dernierJour,
                            r.annoncesDuJour(aujourdhui)};
    const Annonces a = prepareAnnonces(rappels, c, p.locale, p.langue.estFrancais, p.messages);

    Plateforme& pf = p.plateforme;
    const Annonce& manques = a.depuisDerniereVisite;
    // Missed days fall back to a dialog box when the notification server does not take them.
    if (!manques.corps.isEmpty() &&
        !pf.notifications.notifie(Notifications::Sorte::DepuisDerniereVisite, manques.titre,
                                  manques.corps))
        pf.dialogues.message(manques.corps, manques.titre, Dialogues::Icone::Information);

    const VoieAnnonce voie = annonce(a.duJour, pf.notifications, messageIcone);
    // Identities are saved only when the announcement went somewhere; the saved list is the
    // earlier one plus the new ones.
    if (voie != VoieAnnonce::Aucune)
        r.ecritAnnonces(aujourdhui, c.dejaAnnonces + a.identites);
}
