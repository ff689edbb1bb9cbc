// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's SVG icon as the PNG sizes desktops look up in the
// hicolor theme: icones <icon.svg> <theme folder> <size>...
// Writes <theme folder>/<size>x<size>/apps/<name of the icon>.png.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // No window system needed: the drawing is on images only.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: icones <icon.svg> <theme folder> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icones: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString nom = QFileInfo(args.at(1)).completeBaseName() + QStringLiteral(".png");
    for (const QString& texte : args.mid(3)) {
        bool ok = false;
        const int cote = texte.toInt(&ok);
        if (!ok || cote <= 0) {
            std::fprintf(stderr, "icones: bad size %s\n", qPrintable(texte));
            return 2;
        }
        QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        svg.render(&peintre);
        peintre.end();
        const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(cote);
        if (!QDir().mkpath(dossier) || !image.save(dossier + u'/' + nom)) {
            std::fprintf(stderr, "icones: cannot write %s\n", qPrintable(dossier + u'/' + nom));
            return 1;
        }
    }
    return 0;
}
