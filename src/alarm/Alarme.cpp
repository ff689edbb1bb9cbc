#include "Alarme.h"

#include "RegleAlarme.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "platform/Horloge.h"
#include "platform/Son.h"

Alarme::Alarme(const Horloge& horloge, Son& son, const Chemins& chemins, QObject* parent)
    : QObject(parent), horloge_(horloge), son_(son), chemins_(chemins)
{
    timAlarme_.setInterval(kPeriode);
    connect(&timAlarme_, &QTimer::timeout, this, &Alarme::pas);
}

QDateTime Alarme::maintenant() const
{
    // The present time to the second.
    QDateTime t = horloge_.maintenant();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

void Alarme::regle(QTime heure, const QString& heureTexte, const QString& minuteTexte)
{
    const QDateTime t = maintenant();
    // In the clock's own time zone.
    QDateTime e = t;
    e.setTime(heure);
    if (e < t)
        e = e.addDays(1);
    echeance_ = e;
    heureSaisie = heureTexte;
    minuteSaisie = minuteTexte;
    timAlarme_.start();
    tempsRestantAlarme();
}

QString Alarme::tempsRestantAlarme()
{
    const QDateTime t = maintenant();
    alarmeDemain_ = enAttente() && echeance_.date() > t.date();
    const QString texte = RegleAlarme::texteTempsRestant(enAttente() ? t.secsTo(echeance_) : 0);
    clignoteAlarme_ = !clignoteAlarme_;
    emit tempsRestant(texte, clignoteAlarme_);
    return texte;
}

void Alarme::pas()
{
    if (!enAttente())
        return;
    tempsRestantAlarme();
    const QDateTime t = maintenant();
    if (t < echeance_)
        return;
    const QDateTime prevue = echeance_;
    joueSon(sonAlarme);
    // Cleared before the window opens, so that no later step rings it again.
    finAlarme();
    emit sonne(prevue, prevue.secsTo(t) >= kRetardSignale);
}

void Alarme::finAlarme()
{
    echeance_ = {};
    alarmeDemain_ = false;
    timAlarme_.stop();
    emit effacee();
}

void Alarme::relance()
{
    if (enAttente())
        timAlarme_.start();
}

void Alarme::joueSon(const QString& nom)
{
    son_.joue(FichierTexte::trouveSansCasse(chemins_.dossierAppli + nom));
}
