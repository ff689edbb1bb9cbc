// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Historique.h"

#include "core/Contexte.h"
#include "core/Dates.h"
#include "core/FichierTexte.h"
#include "core/Rappel.h"

#include <QFileInfo>

namespace Historique {

namespace {
using FichierTexte::kFinLigne;

QString dateEtHeure(const QLocale& locale, const QDateTime& maintenant)
{
    // The time as "hh:mm" without a format to parse: this runs every minute.
    const QTime t = maintenant.time();
    // The date's form follows the locale's short format. The hour and minute each go through
    // `deuxChiffres`.
    return locale.toString(maintenant.date(), QLocale::ShortFormat) + QStringLiteral(" à ") +
           deuxChiffres(t.hour()) + u':' + deuxChiffres(t.minute());
}
} // namespace

QString ligneOuverture(const QLocale& locale, const QDateTime& maintenant)
{
    return QStringLiteral("OUV. ") + dateEtHeure(locale, maintenant);
}

QString ligneFermeture(const QLocale& locale, const QDateTime& maintenant, qint64 msDepuisDemarrage)
{
    return QStringLiteral("FERM ") + dateEtHeure(locale, maintenant) + QStringLiteral(" (") +
           Dates::dureeDepuisDemarrage(msDepuisDemarrage) + u')';
}

bool ecritFichierHistoric(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                          const QLocale& locale, const QDateTime& maintenant)
{
    const QString temp = chemins.fichierHistoriqueTemp();
    const QString ouverture = ligneOuverture(locale, maintenant) + kFinLigne;
    // A side file left by an earlier run holds that run's closing line. Its last line is appended
    // to the log, followed by two line ends and then this opening line.
    if (QFileInfo::exists(temp)) {
        FichierTexte::Erreur erreur;
        const QStringList lignes = FichierTexte::litLignes(temp, &erreur);
        // If the side file cannot be read, false is returned and the log is left untouched.
        if (erreur)
            return false;
        // An empty side file contributes an empty line.
        const QString derniere = lignes.isEmpty() ? QString() : lignes.last();
        return FichierTexte::ajoute(ecritures, chemins.fichierHistorique(),
                                    derniere + kFinLigne + kFinLigne + ouverture);
    }
    // With no side file, the log is written from scratch: a title, a note, a line of 45 dashes,
    // then the opening line.
    const QString entete = QStringLiteral("Jours, heures et temps d'ouverture de Nuvaldo") +
                           kFinLigne + QStringLiteral(" + (durée d'ouverture de l'ordinateur)") +
                           kFinLigne + QString(45, u'-') + kFinLigne;
    return FichierTexte::ecrit(ecritures, chemins.fichierHistorique(), entete + ouverture);
}

void MAJfichTempHistoric(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                         const QLocale& locale, const QDateTime& maintenant,
                         qint64 msDepuisDemarrage)
{
    // The side file holds only this run's closing line, with the time and the duration given; each
    // call replaces it.
    FichierTexte::ecritMarque(ecritures, chemins.fichierHistoriqueTemp(),
                              ligneFermeture(locale, maintenant, msDepuisDemarrage) + kFinLigne);
}

} // namespace Historique
