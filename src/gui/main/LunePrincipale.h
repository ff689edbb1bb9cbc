// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Ui {
class frmMain;
}
class frmMain;
struct Programme;

// The Moon on the main window: its icon, and its drawn shape on the days
// that are neither full nor new moon; a click opens the Moon window.
class LunePrincipale
{
public:
    LunePrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui);

    // Today's Moon: the icon, its tooltip and the shape.
    void affiche();
    // Icon and shape shown as the options and the window's state ask.
    void montre(bool actif);
    // The option turned off: no icon, no shape.
    void retire();
    void ouvre();

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    // On a full-moon or new-moon day an icon stands in place of the shape.
    bool iconeSpeciale_ = false;
};
