// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Images.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Images {

QString chemin(const QString& dossierAppli, const QString& nom)
{
    return dossierAppli + QStringLiteral("icons/") + nom + QStringLiteral(".svg");
}

namespace {

QPixmap dessine(QSvgRenderer& rendu, int cote, qreal ratio)
{
    const int pixels = qRound(cote * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    if (rendu.isValid()) {
        QPainter peintre(&pixmap);
        rendu.render(&peintre);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap image(const QString& dossierAppli, const QString& nom, int cote, qreal ratio)
{
    QSvgRenderer rendu(chemin(dossierAppli, nom));
    return dessine(rendu, cote, ratio);
}

QIcon icone(const QString& dossierAppli, const QString& nom)
{
    // The file read once for every size.
    QSvgRenderer rendu(chemin(dossierAppli, nom));
    QIcon resultat;
    for (const int cote : {16, 22, 24, 32, 48, 64})
        resultat.addPixmap(dessine(rendu, cote, 1.0));
    return resultat;
}

} // namespace Images
