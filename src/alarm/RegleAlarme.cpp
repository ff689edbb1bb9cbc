#include "RegleAlarme.h"

#include "i18n/Messages.h"

namespace RegleAlarme {

namespace {

QString deuxChiffres(int valeur)
{
    return QStringLiteral("%1").arg(valeur, 2, 10, QLatin1Char('0'));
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

} // namespace RegleAlarme
