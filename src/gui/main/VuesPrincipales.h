// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/EtatVues.h"
#include "views/HoteVues.h"

#include <memory>

namespace Ui {
class frmMain;
}
class frm7jours;
class frmMain;
class frmTrimestre;
struct Programme;

// The calendar views as the main window opens them: the 8-day list beside
// it with its two magnifier icons, and the quarter view in its place. Keeps
// what the views hold across reloads.
class VuesPrincipales : public HoteVues
{
public:
    VuesPrincipales(Programme& programme, frmMain& fenetre, Ui::frmMain& ui);
    ~VuesPrincipales() override;

    bool septJoursOuvert() const { return septJoursOuvert_; }
    // A freshly loaded window shows no 8-day list yet.
    void oublieSeptJours() { septJoursOuvert_ = false; }

    void ouvreSeptJours();
    void fermeSeptJours();
    void ouvreTrimestre();
    // The quarter view, hidden in the notification area, shown again.
    void montreTrimestre();
    // Before a reload: the views close without asking anything.
    void fermePourRechargement();

    void activeFenetrePrincipale(bool actif) override;
    void ouvreAide() override;
    QRect geometriePrincipale() const override;
    void septJoursChange(bool affiche) override;
    void marqueRappelsModifies() override;
    void trimestreFerme(bool rouvrirSeptJours) override;

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    EtatVues etat_;
    std::unique_ptr<frm7jours> septJours_;
    std::unique_ptr<frmTrimestre> trimestre_;
    bool septJoursOuvert_ = false;
};
