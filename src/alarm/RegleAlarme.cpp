// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegleAlarme.h"

#include "i18n/Messages.h"

#include <QTimeZone>

#include <algorithm>

namespace RegleAlarme {

namespace {

QString deuxChiffres(int valeur)
{
    return QStringLiteral("%1").arg(valeur, 2, 10, QLatin1Char('0'));
}

constexpr qint64 kJour = 24 * 3600;

// The moments of `jour` at which the clock of `reference`'s time zone reads
// `heure`, earliest first: one; two when the clock moves back over it; when
// it skips it, the moment it jumps. `reference` is a whole second.
QList<QDateTime> lectures(const QDateTime& reference, QDate jour, QTime heure)
{
    const qint64 base = reference.toSecsSinceEpoch();
    auto moment = [&](qint64 s) { return reference.addSecs(s - base); };
    auto decalage = [&](qint64 s) { return moment(s).offsetFromUtc(); };
    // The reading taken as universal time; a clock changes its offset at
    // most once within a day of it.
    const qint64 lu = QDateTime(jour, heure, QTimeZone::utc()).toSecsSinceEpoch();
    const int avant = decalage(lu - kJour);
    const int apres = decalage(lu + kJour);
    QList<QDateTime> l;
    for (const int d : {std::max(avant, apres), std::min(avant, apres)})
        if (decalage(lu - d) == d && (l.isEmpty() || avant != apres))
            l << moment(lu - d);
    if (!l.isEmpty())
        return l;
    // A reading no offset of that day gives, not a skipped one: as it comes.
    if (avant >= apres)
        return {moment(lu - avant)};
    // Skipped: the first second of the new offset, between the reading
    // under the new offset (before the jump) and under the old one (after).
    qint64 bas = lu - apres;
    qint64 haut = lu - avant;
    while (haut - bas > 1) {
        const qint64 milieu = bas + (haut - bas) / 2;
        if (decalage(milieu) == avant)
            bas = milieu;
        else
            haut = milieu;
    }
    return {moment(haut)};
}

} // namespace

Saisie valideSaisie(const QString& heure, const QString& minute, QTime maintenant)
{
    Saisie s;
    QString h = heure.isEmpty() ? QStringLiteral("0") : heure;
    QString m = minute.isEmpty() ? QStringLiteral("0") : minute;
    int vh = h.toInt();
    int vm = m.toInt();
    // 0 stands for no alarm: midnight cannot be one.
    if (vh == 0 && vm == 0) {
        h = QStringLiteral("23");
        m = QStringLiteral("59");
        vh = 23;
        vm = 59;
    }
    s.heureHorsLimites = vh > 23;
    s.minuteHorsLimites = vm > 59;
    if (s.heureHorsLimites || s.minuteHorsLimites) {
        // The last rule that applies keeps the focus.
        if (vh == 0)
            s.focus = Boite::Heure;
        if (vm == 0)
            s.focus = Boite::Minute;
        if (s.minuteHorsLimites)
            s.focus = Boite::Minute;
        if (s.heureHorsLimites)
            s.focus = Boite::Heure;
        return s;
    }
    if (vh == maintenant.hour() && vm == maintenant.minute()) {
        vm -= 1;
        if (vm < 0) {
            vm = 59;
            vh = vh == 0 ? 23 : vh - 1;
            h = deuxChiffres(vh);
        }
        m = deuxChiffres(vm);
        if (h.size() == 1)
            h = deuxChiffres(vh);
    }
    s.accepte = true;
    s.heure = h;
    s.minute = m;
    s.temps = QTime(vh, vm);
    return s;
}

QString messageHeureIncorrecte(const Messages& m, const Saisie& s)
{
    QString texte = m(u"Alarme/4") + u'\n';
    if (s.heureHorsLimites)
        texte += m(u"Alarme/5") + QStringLiteral(" : 0 -> 23\n");
    if (s.minuteHorsLimites)
        texte += m(u"Alarme/7") + QStringLiteral(" : 0 -> 59\n");
    return texte;
}

QString texteHeureActuelle(const Messages& m, QTime maintenant, const QString& sepHeure)
{
    const QString heure = deuxChiffres(maintenant.hour()) + sepHeure +
                          deuxChiffres(maintenant.minute()) + sepHeure +
                          deuxChiffres(maintenant.second());
    return m(u"Alarme/1").replace(QStringLiteral("%%"), heure) + u' ';
}

QString texteTempsRestant(qint64 secondes)
{
    if (secondes < 0)
        secondes = 0;
    const qint64 minutes = secondes / 60;
    if (minutes < 60)
        return QStringLiteral("%1' %2''").arg(minutes).arg(deuxChiffres(int(secondes % 60)));
    return QStringLiteral("%1 h %2'").arg(minutes / 60).arg(deuxChiffres(int(minutes % 60)));
}

QDateTime aLaSeconde(const QDateTime& instant)
{
    const qint64 reste = instant.toMSecsSinceEpoch() % 1000;
    return instant.addMSecs(-(reste < 0 ? reste + 1000 : reste));
}

QDateTime prochaineSonnerie(const QDateTime& maintenant, QTime heure)
{
    const QDateTime seconde = aLaSeconde(maintenant);
    QList<QDateTime> l;
    for (int jours = 0; jours <= 2; ++jours) {
        l = lectures(seconde, maintenant.date().addDays(jours), heure);
        for (const QDateTime& moment : std::as_const(l))
            if (moment >= maintenant)
                return moment;
    }
    return l.last();
}

} // namespace RegleAlarme
