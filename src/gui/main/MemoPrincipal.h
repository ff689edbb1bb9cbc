// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Ui {
class frmMain;
}
class QWidget;
struct Programme;

// The memo laid over today's list: its box, its character count, its
// erase icon and the text last erased (Ctrl+Z gives it back).
class MemoPrincipal
{
public:
    MemoPrincipal(Programme& programme, QWidget& fenetre, Ui::frmMain& ui);

    void ouvre();
    void ferme();
    // Open at start when today has no reminder and the option asks for it.
    void regleDemarrage();
    // The text typed: stored at once, cut to the length the file allows.
    void modifie();
    void efface();
    void restaure();

private:
    Programme& p_;
    QWidget& fenetre_;
    Ui::frmMain& ui_;
};
