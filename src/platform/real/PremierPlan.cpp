// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PremierPlan.h"

#include <QWidget>

void fenetreAuPremierPlan(QWidget& fenetre, int mode)
{
    const bool auDessus = mode == 1;
    if (fenetre.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == auDessus)
        return;
    // Changing the flags hides the window: it is shown again where it was.
    const bool visible = fenetre.isVisible();
    const QRect place = fenetre.geometry();
    fenetre.setWindowFlag(Qt::WindowStaysOnTopHint, auDessus);
    fenetre.setGeometry(place);
    if (visible)
        fenetre.show();
}
