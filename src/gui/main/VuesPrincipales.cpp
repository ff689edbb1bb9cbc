// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VuesPrincipales.h"

#include "frmMain.h"
#include "gui/views/frm7jours.h"
#include "gui/views/frmTrimestre.h"
#include "gui/widgets/IconeSurvol.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

VuesPrincipales::VuesPrincipales(Programme& programme, frmMain& fenetre, Ui::frmMain& ui)
    : p_(programme), fenetre_(fenetre), ui_(ui)
{
}

VuesPrincipales::~VuesPrincipales() = default;

void VuesPrincipales::ouvreSeptJours()
{
    // Built on first open and kept afterwards; each open reuses the same list and the shared
    // etat_.
    if (!septJours_)
        septJours_ = std::make_unique<frm7jours>(p_, etat_, *this);
    septJours_->ouvre();
}

void VuesPrincipales::fermeSeptJours()
{
    // reject is called only while the list reports itself loaded; septJoursChange(false) runs in
    // every case, so the flag and the magnifier icons are reset even when nothing was shown.
    if (septJours_ && etat_.septJoursCharge)
        septJours_->reject();
    septJoursChange(false);
}

void VuesPrincipales::ouvreTrimestre()
{
    // Read before fermeSeptJours clears it; the quarter view receives it and hands it back to
    // trimestreFerme.
    const bool septJoursAffiche = septJoursOuvert_;
    fermeSeptJours();
    fenetre_.hide();
    // A view closed by its own gesture is deleted once it has returned.
    if (trimestre_)
        trimestre_.release()->deleteLater();
    trimestre_ = std::make_unique<frmTrimestre>(p_, etat_, *this);
    trimestre_->ouvre(septJoursAffiche);
}

void VuesPrincipales::montreTrimestre()
{
    if (!trimestre_)
        return;
    trimestre_->showNormal();
    trimestre_->raise();
    trimestre_->activateWindow();
}

void VuesPrincipales::fermePourRechargement()
{
    fermeSeptJours();
    if (trimestre_) {
        trimestre_->fermePourRechargement();
        // Released, then deleted later, so the view is not destroyed while the current event may
        // still be inside it.
        trimestre_.release()->deleteLater();
    }
}

void VuesPrincipales::activeFenetrePrincipale(bool actif)
{
    fenetre_.activeFenetrePrincipale(actif);
}

void VuesPrincipales::ouvreAide()
{
    fenetre_.ouvreAide();
}

QRect VuesPrincipales::geometriePrincipale() const
{
    return fenetre_.geometriePrincipale();
}

void VuesPrincipales::septJoursChange(bool affiche)
{
    const bool etaitAffiche = septJoursOuvert_;
    septJoursOuvert_ = affiche;
    // imaLoupe_0 offers opening and imaLoupe_1 closing; for example, affiche false, an enabled
    // window and 3 reminders show imaLoupe_0 and hide imaLoupe_1.
    ui_.imaLoupe_0->setVisible(fenetre_.isEnabled() && !affiche && p_.nbRappels() > 0);
    ui_.imaLoupe_1->setVisible(fenetre_.isEnabled() && affiche);
    // Focus goes back to the main window only on a shown-to-hidden change, and only while that
    // window is visible and enabled.
    if (etaitAffiche && !affiche && fenetre_.isVisible() && fenetre_.isEnabled())
        fenetre_.activateWindow();
}

void VuesPrincipales::marqueRappelsModifies()
{
    p_.navigation.rappelsModifies = true;
}

void VuesPrincipales::trimestreFerme(bool rouvrirSeptJours)
{
    if (trimestre_)
        trimestre_.release()->deleteLater();
    fenetre_.rechargeFenetres();
    // The reload may have opened it already, as its option asks.
    if (!rouvrirSeptJours || p_.nbRappels() == 0)
        fermeSeptJours();
    else if (!etat_.septJoursCharge)
        ouvreSeptJours();
}
