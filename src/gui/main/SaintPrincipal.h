// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Ui {
class frmMain;
}
struct Programme;

// The saint line under the date: today's saints and feasts, fitted to its
// width; a click lists the feasts to come.
class SaintPrincipal
{
public:
    SaintPrincipal(Programme& programme, Ui::frmMain& ui);

    // Always run at a load: it also finds this year's movable dates for
    // the other views.
    void affiche();
    // The text fitted again to the width the line was just given.
    void ajuste();
    void ouvreListe();

private:
    Programme& p_;
    Ui::frmMain& ui_;
    QString texte_;
};
