// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

struct Programme;

// The automatic backup of the reminder file, Sauvegarde.txt or Save.txt in
// the data folder, and the heading it shares with the exported list.
namespace Sauvegarde {

// No backup for this many reminders or fewer.
constexpr int kRappelsSansSauvegarde = 5;
constexpr int kJoursEntreSauvegardes = 3;

QString nomFichierSauvegarde(bool estFrancais);

// "Sauvegarde du 11/12/2014 à 23:05:42": `modele` with "%%" the short date
// and "##" the time, as the user's settings write them.
QString enteteSauvegarde(const QString& modele, const QLocale& locale, const QDateTime& instant);

// The heading, a row of dashes two longer, then the lines, each followed
// by CR LF.
QString texteAvecEntete(const QString& entete, const QList<QStringView>& lignes);

enum class Issue
{
    // Too few reminders, or the last backup is recent.
    RienAFaire,
    Ecrite,
    // The last backup lay after today (the clock was set back): today instead.
    DateRemiseAJour,
    // Due, but the import window is open: the file it may be importing
    // stays as its summary showed it, and the next quarter of an hour
    // tries again.
    Differee,
    // The reminder file could not be read, or the backup could not be written:
    // the previous backup stays, and the next quarter of an hour tries again.
    Echec,
};

// Run every quarter of an hour by the main timer.
Issue sauvegardeAuto(Programme& p);

} // namespace Sauvegarde
