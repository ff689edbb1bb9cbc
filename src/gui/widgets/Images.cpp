// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Images.h"

#include "ImagesRendues.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <optional>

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

// The picture drawn at build time, when there is one for this size.
std::optional<QPixmap> dejaRendue(QStringView nom, int cote, qreal ratio)
{
    if (ratio != 1.0)
        return std::nullopt;
    for (const ImageRendue& rendue : imagesRendues()) {
        if (rendue.cote == cote && nom == QStringView(rendue.nom))
            return QPixmap::fromImage(
                QImage(rendue.pixels, cote, cote, 4 * cote, QImage::Format_ARGB32_Premultiplied));
    }
    return std::nullopt;
}

} // namespace

QPixmap image(const QString& dossierAppli, const QString& nom, int cote, qreal ratio)
{
    const QString fichier = chemin(dossierAppli, nom);
    // A missing file shows nothing, drawn at build time or not.
    if (!QFileInfo::exists(fichier)) {
        QSvgRenderer aucun;
        return dessine(aucun, cote, ratio);
    }
    if (std::optional<QPixmap> rendue = dejaRendue(nom, cote, ratio))
        return *rendue;
    QSvgRenderer rendu(fichier);
    return dessine(rendu, cote, ratio);
}

QIcon icone(const QString& dossierAppli, const QString& nom)
{
    const QString fichier = chemin(dossierAppli, nom);
    const bool present = QFileInfo::exists(fichier);
    // The file is read once for every size it was not drawn at in advance.
    std::optional<QSvgRenderer> rendu;
    QIcon resultat;
    for (const int cote : {16, 22, 24, 32, 48, 64}) {
        std::optional<QPixmap> rendue = present ? dejaRendue(nom, cote, 1.0) : std::nullopt;
        if (!rendue) {
            if (!rendu && present)
                rendu.emplace(fichier);
            else if (!rendu)
                rendu.emplace();
            rendue = dessine(*rendu, cote, 1.0);
        }
        resultat.addPixmap(*rendue);
    }
    return resultat;
}

} // namespace Images
