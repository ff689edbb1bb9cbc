// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControleAlarme.h"

#include "alarm/HoteAlarme.h"
#include "frmAlarme.h"
#include "frmTime.h"
#include "shell/Programme.h"

// alarme_ is built on the platform clock, sound and paths. Its signals go to the host: the
// remaining time with a blink flag to show, its clearing to remove the display, and its ring to
// the wake-up window.
ControleAlarme::ControleAlarme(Programme& programme, HoteAlarme& hote, QObject* parent)
    : QObject(parent), p_(programme), hote_(hote),
      alarme_(programme.plateforme.horloge, programme.plateforme.son, programme.chemins)
{
    connect(&alarme_, &Alarme::tempsRestant, this,
            [this](const QString& texte, bool clignote) { hote_.montreAlarme(texte, clignote); });
    connect(&alarme_, &Alarme::effacee, this, [this] { hote_.retireAlarme(); });
    connect(&alarme_, &Alarme::sonne, this, &ControleAlarme::sonne);
}

ControleAlarme::~ControleAlarme()
{
    // dialogue_ is a QPointer, so it reads null once the dialog has been deleted, and delete then
    // does nothing.
    delete dialogue_;
}

void ControleAlarme::ouvre()
{
    // A visible dialog is kept, so a second click on the icon does not stack another one;
    // otherwise a new dialog is made.
    if (dialogue_ && dialogue_->isVisible())
        return;
    dialogue_ = new frmAlarme(p_, alarme_, hote_);
    dialogue_->ouvre();
}

void ControleAlarme::relance()
{
    // Only a still-pending alarm re-sends its remaining time, so the reloaded main window shows it
    // again.
    alarme_.relance();
    if (alarme_.enAttente())
        alarme_.tempsRestantAlarme();
}

// Each ring makes a new frmTime. It deletes itself on close (WA_DeleteOnClose), so no pointer to
// it is kept.
void ControleAlarme::sonne(const QDateTime& prevue, bool enRetard)
{
    (new frmTime(p_, prevue, enRetard))->ouvre();
}
