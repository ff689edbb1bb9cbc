// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where things live on this desktop. Every path ends with '/'.
class Dossiers
{
public:
    virtual ~Dossiers() = default;

    // Read-only data shipped with the program.
    virtual QString dossierApplication() const = 0;
    // Per-user writable data, without the program's own sub-folder; empty when unknown.
    virtual QString dossierDonneesUtilisateur() const = 0;
    // The user's configuration folder (XDG config home), without the
    // program's own sub-folder; empty when unknown.
    virtual QString dossierConfiguration() const = 0;
    // Folder of the desktop's autostart entries.
    virtual QString dossierDemarrage() const = 0;
    // The program itself, as an autostart entry starts it.
    virtual QString cheminExecutable() const = 0;
    // The places where the user keeps files (home, mounted media, the
    // root), each a folder; the import window lists them as drives.
    virtual QStringList lieuxFichiers() const = 0;
};
