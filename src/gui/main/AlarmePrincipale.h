// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RenvoiDialogue.h"
#include "alarm/HoteAlarme.h"

#include <memory>

namespace Ui {
class frmMain;
}
class ControleAlarme;
class frmMain;
struct Programme;

// The alarm as the main window shows it: its icon's tooltip, the countdown
// and the two blinking dots. The alarm itself lives as long as the window,
// reloads included.
class AlarmePrincipale : public HoteAlarme, public RenvoiDialogue
{
public:
    AlarmePrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui);
    ~AlarmePrincipale() override;

    // A click on the alarm icon.
    void ouvre();
    // A click on the dots: the pending alarm is cancelled.
    void fin();
    // After a reload: the alarm timer started again when an alarm is set.
    void relance();

    void montreAlarme(const QString& tempsRestant, bool clignote) override;
    void retireAlarme() override;

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    std::unique_ptr<ControleAlarme> controle_;
};
