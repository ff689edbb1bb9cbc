// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmePrincipale.h"

#include "frmMain.h"
#include "gui/alarm/ControleAlarme.h"
#include "gui/widgets/IconeSurvol.h"
#include "i18n/Messages.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

// The control is given this object as its HoteAlarme, so it calls back into montreAlarme and
// retireAlarme.
AlarmePrincipale::AlarmePrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui)
    : RenvoiDialogue(fenetre), p_(programme), fenetre_(fenetre), ui_(ui),
      controle_(std::make_unique<ControleAlarme>(programme, *this))
{
}

AlarmePrincipale::~AlarmePrincipale() = default;

void AlarmePrincipale::ouvre()
{
    // The seven-days panel is closed before the alarm opens.
    fenetre_.fermeSeptJours();
    controle_->ouvre();
}

void AlarmePrincipale::fin()
{
    controle_->finAlarme();
}

void AlarmePrincipale::relance()
{
    controle_->relance();
}

void AlarmePrincipale::montreAlarme(const QString& tempsRestant, bool clignote)
{
    const Messages& m = p_.messages;
    // Both tooltips are set again at each call.
    ui_.imaAlarme_0->setToolTip(infobulle(m(u"Alarme/2")));
    ui_.etiAlarme->setToolTip(infobulle(m(u"Alarme/3")));
    ui_.etiAlarme->setText(tempsRestant);
    ui_.etiAlarme->setVisible(true);
    // Exactly one dot is visible: imaRond_0 when `clignote` is true, imaRond_1 otherwise.
    ui_.imaRond_0->setVisible(clignote);
    ui_.imaRond_1->setVisible(!clignote);
    ui_.etiRond->setVisible(true);
}

void AlarmePrincipale::retireAlarme()
{
    ui_.etiAlarme->hide();
    ui_.etiAlarme->clear();
    ui_.etiAlarme->setToolTip(QString());
    // The icon's idle tooltip, set as plain text.
    ui_.imaAlarme_0->setToolTip(p_.messages(u"Tooltip/11"));
    for (QWidget* w : {ui_.imaRond_0, ui_.imaRond_1, ui_.etiRond})
        w->hide();
    // The focus leaves the hidden label for cmdMask.
    ui_.cmdMask->setFocus();
}
