// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "i18n/Messages.h"
#include "prefs/FaitsSysteme.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace FichierTexte {
struct Erreur;
}
struct Chemins;
struct EtatLangue;
struct ReglagesRegionaux;

struct DonneesRapport
{
    const FaitsSysteme& faits;
    const QLocale& locale;
    const EtatLangue& langue;
    const ReglagesRegionaux& regional;
    const Chemins& chemins;
    QDateTime maintenant;
    QDateTime maintenantUtc;
    qint64 msDepuisDemarrage = 0;
    int nbRappels = 0;
    QString remerciement;     // Msg/23
    QString enVousRemerciant; // Msg/24
};

QString texteRapportDiagnostic(const DonneesRapport& donnees);

namespace Diagnostic {
inline const QString nomFichier = QStringLiteral("Infos_Nuvaldo.txt");
// The maker, as the built-in French table names the author of its texts.
inline const QString adresseContact = Messages::infosFrancaises().emailAuteur;
inline const QString nomAuteur = Messages::infosFrancaises().auteur;
} // namespace Diagnostic

struct Programme;

// At each load, before the first-use records: the system facts, the
// preferences file made when new, and the records refreshed at every load.
void getMoreInfos(Programme& p);

// The regional check at each load; false when the user chose to stop.
bool getInfosUser(Programme& p);

// Writes Infos_Nuvaldo.txt and asks the desktop to open it; false, and
// `erreur` set, when the report could not be written.
bool ecritRapportDiagnostic(Programme& p, FichierTexte::Erreur* erreur = nullptr);

// The report the user asks for (the about window): the system facts as
// they are now, written and opened; a report that cannot be written is said.
void rapportALaDemande(Programme& p);
