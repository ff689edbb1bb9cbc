// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Ui {
class frmMain;
}
class MemoPrincipal;
class NavigationPrincipale;
class QKeyEvent;
class frmMain;
struct Programme;

// The main window's keys, whichever of its controls has the focus: Ctrl+Q,
// Ctrl+Z in the memo, the default and cancel buttons, the steps among the
// reminders, Delete, F1, F2 and the screen saver.
class ClavierPrincipal
{
public:
    ClavierPrincipal(Programme& programme, frmMain& fenetre, Ui::frmMain& ui, MemoPrincipal& memo,
                     NavigationPrincipale& navigation);

    // True when the key was used.
    bool touche(QKeyEvent* touche);

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    MemoPrincipal& memo_;
    NavigationPrincipale& navigation_;
};
