// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Minuterie.h"

#include "ControleRegional.h"
#include "Demarrage.h"
#include "Historique.h"
#include "Programme.h"
#include "platform/Horloge.h"
#include "platform/Regional.h"

namespace Minuterie {

DecisionTic decideTic(qint64 minutes, QDate dateDuJour, QDate aujourdhui)
{
    DecisionTic d;
    // Any difference counts, a clock set back as well as a new day.
    d.recharger = dateDuJour != aujourdhui;
    // With `minutes` counting ticks from 1, this holds on ticks 3, 6, 9, 12 and 15 only.
    d.remettreIcone = minutes <= 15 && minutes % 3 == 0;
    // Ticks 15, 30, 45 and so on.
    d.quartDHeure = minutes % 15 == 0;
    return d;
}

void signaleVie(Programme& p, const QDateTime& maintenant)
{
    Historique::MAJfichTempHistoric(p.ecritures, p.chemins, p.locale, maintenant,
                                    p.plateforme.horloge.msDepuisDemarrage());
}

bool travauxQuartDHeure(Programme& p)
{
    // None of the quarter-hour work is done once verifieOrdre returns false.
    if (!ControleRegional::verifieOrdre(p.plateforme.dialogues, p.messages, p.prefs,
                                        p.regional.jourAvantMois))
        return false;
    p.faits = collecteInfosSysteme(p.plateforme.regional.locale(), p.plateforme.infos);
    ecritNombreRappels(p.prefs, p.nbRappels());
    ecritInstantaneSysteme(p.prefs, donneesCreation(p));
    // Skipped when no backup function was set.
    if (p.sauvegardeAutomatique)
        p.sauvegardeAutomatique();
    return true;
}

} // namespace Minuterie
