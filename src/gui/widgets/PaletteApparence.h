// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "prefs/Apparences.h"

#include <QColor>
#include <QPalette>

class QWidget;

// The colour a skin colour stands for on this desktop: system colours come
// from the application palette, so the "Windows" skin follows the theme.
QColor couleurReelle(CouleurApparence couleur, const QPalette& palette);

// Paints a widget with a skin colour as this desktop shows it; a background
// is filled.
void peintCouleur(QWidget* w, QPalette::ColorRole role, CouleurApparence couleur);
