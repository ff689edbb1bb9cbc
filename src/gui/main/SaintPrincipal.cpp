// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaintPrincipal.h"

#include "DispositionPrincipale.h"
#include "calendar/Saints.h"
#include "gui/widgets/AjustePolice.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

namespace {
constexpr qreal kTaillePoliceSaint = 9;
} // namespace

SaintPrincipal::SaintPrincipal(Programme& programme, Ui::frmMain& ui) : p_(programme), ui_(ui) {}

void SaintPrincipal::affiche()
{
    const Saints saints(p_.chemins, p_.langue, p_.messages, p_.regional, p_.locale);
    const LigneSaint ligne =
        saints.affichageSaintsEtDatesDiverses(p_.dateDuJour, p_.fetesAnneeCourante);
    // Some days name several saints: the line shrinks, then ends early, but
    // always starts with the first name.
    texte_ = ligne.legende;
    ajustePoliceOuCoupe(*ui_.etiSaint, texte_, kTaillePoliceSaint, kTaillePoliceMini);
    ui_.etiSaint->setToolTip(ligne.infobulle);
}

void SaintPrincipal::ajuste()
{
    if (!texte_.isEmpty())
        ajustePoliceOuCoupe(*ui_.etiSaint, texte_, kTaillePoliceSaint, kTaillePoliceMini);
}

void SaintPrincipal::ouvreListe()
{
    const Saints saints(p_.chemins, p_.langue, p_.messages, p_.regional, p_.locale);
    saints.afficheFetesProches(p_.plateforme.horloge.aujourdhui(), p_.plateforme.dialogues);
}
