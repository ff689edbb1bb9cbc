// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QAction;
class QMenu;
class VuesPrincipales;
class frmMain;
struct Programme;

// The program's icon in the notification area with its menu (cancel, screen
// saver, about, quit, show or hide), and the main window hidden to that
// area and shown again.
class IconePrincipale
{
public:
    IconePrincipale(Programme& programme, frmMain& fenetre, VuesPrincipales& vues);

    // Read once a load: the area is given it again in the first minutes,
    // and an icon made anew would read its files again.
    const QIcon& litIcone();
    // The icon put in the area, with its menu.
    void affiche();
    // The menu's entry reads "hide": the window is shown.
    void regleTexteAffiche();

    // Hidden to the area, or minimised where the options or the desktop
    // want it.
    void masque();
    // The menu's show-or-hide entry.
    void bascule();
    void montreFenetre();

private:
    Programme& p_;
    frmMain& fenetre_;
    VuesPrincipales& vues_;
    QMenu* menu_ = nullptr;
    QAction* mnuAffiche_ = nullptr;
    QIcon icone_;
};
