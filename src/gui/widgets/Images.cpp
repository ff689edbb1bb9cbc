// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Images.h"

#include "ImagesRendues.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace Images {

QString chemin(const QString& dossierAppli, const QString& nom)
{
    return dossierAppli + QStringLiteral("icons/") + nom + QStringLiteral(".svg");
}

QImage lit(const QString& fichier, QSize pixels)
{
    QImageReader lecteur(fichier, "svg");
    lecteur.setScaledSize(pixels);
    return lecteur.read();
}

namespace {

// The picture drawn at build time, when there is one for this size; it
// wraps the program's own pixels, which are never freed.
QImage dejaRendue(QStringView nom, int cote)
{
    for (const ImageRendue& rendue : imagesRendues()) {
        if (rendue.cote == cote && nom == QStringView(rendue.nom))
            return QImage(rendue.pixels, cote, cote, 4 * cote, QImage::Format_ARGB32_Premultiplied);
    }
    return QImage();
}

// A missing file shows nothing, drawn at build time or not.
QPixmap dessine(const QString& fichier, bool present, QStringView nom, int cote, qreal ratio)
{
    const int pixels = qRound(cote * ratio);
    QImage image;
    if (present && ratio == 1.0)
        image = dejaRendue(nom, cote);
    if (present && image.isNull())
        image = lit(fichier, QSize(pixels, pixels));
    QPixmap pixmap;
    if (image.isNull()) {
        pixmap = QPixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
    } else {
        pixmap = QPixmap::fromImage(image);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap image(const QString& dossierAppli, const QString& nom, int cote, qreal ratio)
{
    const QString fichier = chemin(dossierAppli, nom);
    return dessine(fichier, QFileInfo::exists(fichier), nom, cote, ratio);
}

QIcon icone(const QString& dossierAppli, const QString& nom)
{
    const QString fichier = chemin(dossierAppli, nom);
    const bool present = QFileInfo::exists(fichier);
    QIcon resultat;
    for (const int cote : {16, 22, 24, 32, 48, 64})
        resultat.addPixmap(dessine(fichier, present, nom, cote, 1.0));
    return resultat;
}

} // namespace Images
