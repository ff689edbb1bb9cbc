#pragma once

#include <QString>

// Where things live on this desktop. Every path ends with '/'.
class Dossiers
{
public:
    virtual ~Dossiers() = default;

    // Read-only data shipped with the program.
    virtual QString dossierApplication() const = 0;
    // Per-user writable data, without the program's own sub-folder; empty when unknown.
    virtual QString dossierDonneesUtilisateur() const = 0;
    // Folder of the desktop's autostart entries.
    virtual QString dossierDemarrage() const = 0;
    // The program itself, as an autostart entry starts it.
    virtual QString cheminExecutable() const = 0;
};
