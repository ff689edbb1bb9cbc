// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DessinLune.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor kBleuNuit(0x00, 0x00, 0x40);
const QColor kJaunePale(0xfc, 0xe9, 0x63);
const QColor kGrisContour(100, 100, 100);

// The pen has width 0, which is cosmetic in Qt: it stays one pixel wide whatever the painter's
// scale, and it takes the fill's colour so the edge does not show.
void remplitDisque(QPainter& peintre, QPointF centre, qreal rx, qreal ry, const QColor& couleur)
{
    peintre.setPen(QPen(couleur, 0));
    peintre.setBrush(couleur);
    peintre.drawEllipse(centre, rx, ry);
}

// Only the outline: the brush is turned off, and the circle uses `forme.rayon` on both axes, so it
// always traces the full disc, whatever was filled inside it.
void contour(QPainter& peintre, const FormeLune& forme, const QColor& couleur)
{
    peintre.setPen(QPen(couleur, 0));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(forme.centre, forme.rayon, forme.rayon);
}

// A square image filled with `fond`.
QImage imageVierge(int cote, const QColor& fond)
{
    // Premultiplied ARGB keeps an alpha channel, so the transparent fill that imageLune asks for
    // stays transparent under the antialiased drawing.
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    return image;
}

} // namespace

// `p` is the unlit fraction, since f runs from 0 to 1. The lit disc is painted first, then the
// dark half over it, then the terminator ellipse. That ellipse is lit when p < 0.5 and eats into
// the dark half. Otherwise it is dark and eats into the lit half.
void dessineFormeLune(QPainter& peintre, const FormeLune& forme, double f, bool estALEst)
{
    const double p = std::fabs(1 - f);
    const qreal r = forme.rayon;
    const QPointF c = forme.centre;

    remplitDisque(peintre, c, r, r, forme.eclaire);

    // The half away from the Sun goes dark, a hair wider than the disc so
    // that no lit rim is left at its edge.
    const qreal rs = r * 1.01;
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(forme.sombre);
    // Angles are in sixteenths of a degree. Starting at 90° (the top) and sweeping 180°
    // counter-clockwise darkens the left half, so the lit side is on the right when `estALEst`.
    // Starting at −90° darkens the right half instead.
    peintre.drawPie(QRectF(c.x() - rs, c.y() - rs, 2 * rs, 2 * rs), (estALEst ? 90 : -90) * 16,
                    180 * 16);
    contour(peintre, forme, forme.eclaire);

    // Terminator: an ellipse whose horizontal half-axis is r·|1 − 2p|.
    const double a = p < 0.5 ? 0.5 / (0.49999 - p) : 0.5 / (p - 0.49999);
    const qreal rx = a < 1 ? r : r / a;
    const qreal ry = a < 1 ? r * a : r;
    remplitDisque(peintre, c, rx, ry, p < 0.5 ? forme.eclaire : forme.sombre);

    // Drawn last, so that the terminator's edge does not leave a fringe where it meets the rim.
    contour(peintre, forme, forme.contour);
}

void dessineIconeLune(QPainter& peintre, double f, bool estALEst, const QColor& fond)
{
    peintre.fillRect(QRectF(-30, -30, 620, 620), fond);
    // The dark part takes the window's `fond`, so the shadowed side merges with the box's
    // background. Only the lit part stands out, in dark blue.
    dessineFormeLune(peintre, {QPointF(280, 280), 250, kBleuNuit, fond, kGrisContour}, f, estALEst);
}

QImage imageIconeLune(double f, bool estALEst, const QColor& fond, int cote)
{
    QImage image = imageVierge(cote, fond);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Maps the 600-twip box onto `cote` pixels. For example, cote 30 gives 0.05 pixel per twip.
    peintre.scale(qreal(cote) / kCotePicLune, qreal(cote) / kCotePicLune);
    dessineIconeLune(peintre, f, estALEst, fond);
    return image;
}

void dessineBigLune(QPainter& peintre, double f, bool estALEst)
{
    peintre.fillRect(QRectF(-650, -50, 6600, 3800), kBleuNuit);
    dessineFormeLune(peintre, {QPointF(2650, 1850), 1790, kJaunePale, kBleuNuit, kJaunePale}, f,
                     estALEst);
}

QImage imageBigLune(double f, bool estALEst, qreal pixelsParTwip)
{
    // Rounded up so a partial last pixel is kept. For example, 1/15 pixel per twip gives 343 ×
    // 250. The image is not filled here: dessineBigLune's dark-blue rectangle covers the whole
    // band.
    QImage image(int(std::ceil(kLargeurFenetreLune * pixelsParTwip)),
                 int(std::ceil(kHauteurDessinLune * pixelsParTwip)),
                 QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.scale(pixelsParTwip, pixelsParTwip);
    dessineBigLune(peintre, f, estALEst);
    return image;
}

QImage imageLune(ImageLune quelle, int cote)
{
    QImage image = imageVierge(cote, Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Same mapping for the 480-twip pictures: cote 24 gives 0.05 pixel per twip.
    peintre.scale(qreal(cote) / kCoteImaLune, qreal(cote) / kCoteImaLune);
    const QPointF centre(240, 240);
    const qreal rayon = 220;
    switch (quelle) {
    case ImageLune::PleineLune:
        remplitDisque(peintre, centre, rayon, rayon, kJaunePale);
        // A few seas, so that the full disc reads as the Moon.
        remplitDisque(peintre, {190, 180}, 55, 45, kJaunePale.darker(125));
        remplitDisque(peintre, {300, 210}, 40, 50, kJaunePale.darker(125));
        remplitDisque(peintre, {250, 320}, 35, 25, kJaunePale.darker(125));
        contour(peintre, {centre, rayon, {}, {}, {}}, kGrisContour);
        break;
    case ImageLune::NouvelleLune:
        remplitDisque(peintre, centre, rayon, rayon, kBleuNuit);
        contour(peintre, {centre, rayon, {}, {}, {}}, kGrisContour);
        break;
    case ImageLune::Generique:
        // The generic picture is fixed at 0.3 lit with the lit side on the right. That is p = 0.7,
        // so a dark ellipse narrows the lit half into a crescent.
        dessineFormeLune(peintre, {centre, rayon, kJaunePale, kBleuNuit, kGrisContour}, 0.3, true);
        break;
    }
    return image;
}
