#pragma once

#include "Apparences.h"

#include <QColor>
#include <QPalette>

// The colour a skin colour stands for on this desktop: system colours come
// from the application palette, so the "Windows" skin follows the theme.
QColor couleurReelle(CouleurApparence couleur, const QPalette& palette);
