// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

struct Chemins;
namespace FichierTexte {
class Ecritures;
}

// The log of runs, Historic.txt, and its side file His-temp.txt holding the
// closing line of the present run, rewritten every minute.
namespace Historique {

QString ligneOuverture(const QLocale& locale, const QDateTime& maintenant);
QString ligneFermeture(const QLocale& locale, const QDateTime& maintenant,
                       qint64 msDepuisDemarrage);

// Once per process at start: moves the last closing line into the log (or
// starts the log afresh) and writes the opening line.
bool ecritFichierHistoric(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                          const QLocale& locale, const QDateTime& maintenant);
void MAJfichTempHistoric(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                         const QLocale& locale, const QDateTime& maintenant,
                         qint64 msDepuisDemarrage);

} // namespace Historique
