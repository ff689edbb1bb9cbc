// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimeZone>

// Folders fixed at start; each ends with '/'.
struct Chemins
{
    QString dossierAppli;
    QString dossierDonnees;
    QString dossierLangues;
    QString dossierFetes;

    QString fichierRappels() const { return dossierDonnees + QStringLiteral("NUVALDO.NVD"); }
    QString fichierPreferences() const { return dossierDonnees + QStringLiteral("NUVALDO.NV2"); }
    QString fichierHistorique() const { return dossierDonnees + QStringLiteral("Historic.txt"); }
    QString fichierHistoriqueTemp() const
    {
        return dossierDonnees + QStringLiteral("His-temp.txt");
    }
    QString fichierSaintsFrancais() const
    {
        return dossierDonnees + QStringLiteral("fetes/FETES_FR.LNG");
    }
};

// The user's short-date and number settings on which the reminder file
// depends, and the time zone.
struct ReglagesRegionaux
{
    QString sepDecimal;
    QString sepDecimalAutre;
    QString sepDate = QStringLiteral("/");
    QString sepHeure = QStringLiteral(":");
    bool jourAvantMois = true;
    // The short date had no separator the reminder file can hold (a blank,
    // none at all): sepDate is then "/", and sepDateSysteme the system's own
    // (empty when it has none).
    bool sepDateRemplace = false;
    QString sepDateSysteme;
    // The separator the system's short date uses, whether or not it serves.
    QString separateurSysteme() const { return sepDateRemplace ? sepDateSysteme : sepDate; }
    // Whose clock changes the calendars show; none while it is not valid.
    QTimeZone fuseauHoraire;
};

// The language chosen at start and what depends on it.
struct EtatLangue
{
    qint32 lcidSysteme = 0;
    QString langueSysteme;
    QString suffixeRegion = QStringLiteral(" ");
    qint32 lcidLangue = 0;
    QString codeLangue;
    QString nomLangue;
    bool estFrancais = false;
    bool estEspagnol = false;
    QString cheminFichierLangue;
    QString cheminFichierFetes;
};

namespace Appli {
// The memo holds at most this many characters.
constexpr int kMaxiMemo = 300;
inline const QString titre = QStringLiteral("Nuvaldo");
inline const QString versionTexte = QStringLiteral("1.0.0");
inline QString titreFenetre()
{
    return titre + u' ' + versionTexte;
}
} // namespace Appli
