// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaletteApparence.h"

#include <QApplication>
#include <QWidget>

QColor couleurReelle(CouleurApparence c, const QPalette& palette)
{
    // A colour that is not a system colour is built from its own red, green and blue values.
    if (!c.estSysteme())
        return QColor(c.rouge(), c.vert(), c.bleu());
    // System colours are read from the Active group, so they stay the same whatever state the
    // widget is in.
    switch (c.indexSysteme()) {
    case CouleurSysteme::kFaceBouton:
        return palette.color(QPalette::Active, QPalette::Button);
    case CouleurSysteme::kLumiere3D:
        return palette.color(QPalette::Active, QPalette::Light);
    case CouleurSysteme::kFondFenetre:
        return palette.color(QPalette::Active, QPalette::Base);
    case CouleurSysteme::kFondInfobulle:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case CouleurSysteme::kTexteBouton:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case CouleurSysteme::kEspaceTravail:
        return QColor(128, 128, 128);
    // The scroll bar and any unknown index fall back to a fixed light grey.
    case CouleurSysteme::kBarreDefilement:
    default:
        return QColor(200, 200, 200);
    }
}

void peintCouleur(QWidget* w, QPalette::ColorRole role, CouleurApparence couleur)
{
    QPalette pal = w->palette();
    // Resolved against the application palette rather than the widget's, so colours painted
    // earlier do not feed in.
    pal.setColor(role, couleurReelle(couleur, QApplication::palette()));
    w->setPalette(pal);
    // A Window colour shows only when the widget fills its background.
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}
