// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RenvoiDialogue.h"
#include "prefs/HoteConfig.h"

namespace Ui {
class frmMain;
}
class LunePrincipale;
class MemoPrincipal;
class frmMain;
struct Programme;

// The configuration window as the main window opens it, and the options on
// the main window: shown at each load, and at once when the user changes one.
class ConfigPrincipale : public HoteConfig, public RenvoiDialogue
{
public:
    ConfigPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui, MemoPrincipal& memo,
                     LunePrincipale& lune);

    void ouvre();
    // Shows on the window option `numero` (4 to 9): as loaded, or as the user
    // just stored it (`memoriser`).
    void applique(int numero, bool memoriser);
    // A double click on the date: the saint line hidden or shown again.
    void basculeSaint();

    void montreOption(int numero) override;
    void rechargeFenetres() override;
    void annonceNouveautes() override;

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    MemoPrincipal& memo_;
    LunePrincipale& lune_;
};
