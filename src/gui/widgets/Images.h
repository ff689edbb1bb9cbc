// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's pictures: SVG files in the "icons" folder of the
// application folder, drawn at the size asked for the screen's pixel ratio.
// Those every start shows come drawn in advance (ImagesRendues.h).
namespace Images {

QString chemin(const QString& dossierAppli, const QString& nom);
// The file drawn at `pixels` by Qt's SVG image plugin, which is loaded on
// the first picture not drawn at build time; a null image when it cannot be.
QImage lit(const QString& fichier, QSize pixels);
// A transparent picture when the file is missing or unreadable.
QPixmap image(const QString& dossierAppli, const QString& nom, int cote, qreal ratio);
// The notification-area and window icon, drawn at the usual sizes.
QIcon icone(const QString& dossierAppli, const QString& nom);

} // namespace Images
