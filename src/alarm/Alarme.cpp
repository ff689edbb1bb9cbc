// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    return RegleAlarme::aLaSeconde(horloge_.maintenant());
}

void Alarme::regle(QTime heure, const QString& heureTexte, const QString& minuteTexte)
{
    heureAlarme_ = heure;
    echeance_ = RegleAlarme::prochaineSonnerie(maintenant(), heure);
    heureSaisie = heureTexte;
    minuteSaisie = minuteTexte;
    timAlarme_.start();
    tempsRestantAlarme();
}

QString Alarme::tempsRestantAlarme()
{
    return tempsRestantAlarme(maintenant());
}

QString Alarme::tempsRestantAlarme(const QDateTime& t)
{
    // Before its moment the clock may have been set back, or changed its
    // offset: the time of day is looked for again. Past it, it is due.
    if (enAttente() && t < echeance_)
        echeance_ = RegleAlarme::prochaineSonnerie(t, heureAlarme_);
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
    const QDateTime t = maintenant();
    tempsRestantAlarme(t);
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
    heureAlarme_ = {};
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
