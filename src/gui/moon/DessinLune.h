// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "moon/Lune.h"

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

// A Moon drawn as a disc, in the painter's units.
struct FormeLune
{
    QPointF centre;
    qreal rayon = 0;
    QColor eclaire; // the lit part
    QColor sombre;  // the dark part, and what surrounds the disc
    QColor contour; // the outline drawn last
};

// The shape of a Moon lit at `f` (0 to 1): the half on the Sun's side lit
// (right when `estALEst`), then the terminator as an ellipse that widens
// the lit half into a gibbous Moon or narrows it into a crescent. The
// surroundings are the caller's.
void dessineFormeLune(QPainter& peintre, const FormeLune& forme, double f, bool estALEst);

// The main window's drawn moon (`picLune`): a box of 600 × 600 twips on the
// window's background `fond`, the lit part dark blue.
constexpr int kCotePicLune = 600;
// Onto a painter whose unit is the twip, origin at the box's corner.
void dessineIconeLune(QPainter& peintre, double f, bool estALEst, const QColor& fond);
// The whole box as an image of `cote` × `cote` pixels.
QImage imageIconeLune(double f, bool estALEst, const QColor& fond, int cote);

// The pictures of the moon icon (480 × 480 twips on the main window), on a
// transparent background, `cote` × `cote` pixels.
constexpr int kCoteImaLune = 480;
QImage imageLune(ImageLune image, int cote);

// The moon window's Moon: a disc of radius 1790 twips centred on
// (2650, 1850) of the window, pale yellow on dark blue, drawn over the band
// from the window's top down to 3750 twips.
constexpr int kLargeurFenetreLune = 5145;
constexpr int kHauteurDessinLune = 3750;
// Onto a painter whose unit is the twip, origin at the window's corner.
void dessineBigLune(QPainter& peintre, double f, bool estALEst);
// That band as an image, `pixelsParTwip` pixels a twip.
QImage imageBigLune(double f, bool estALEst, qreal pixelsParTwip);
