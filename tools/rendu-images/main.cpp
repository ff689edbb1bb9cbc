// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's SVG pictures at the sizes the start shows them, and
// writes them as C++ arrays of premultiplied ARGB32 pixels, so that the
// main window and the tray icon need no SVG drawing at each start.
//   rendu-images OUT.cpp FILE.svg=SIDE[,SIDE...] ...
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // At least an output path and one picture specification are needed.
    if (args.size() < 3) {
        std::fputs("usage: rendu-images OUT.cpp FILE.svg=SIDE[,SIDE...] ...\n", stderr);
        return 2;
    }
    QString tableaux;
    QString table;
    int n = 0;
    for (const QString& arg : args.mid(2)) {
        // The last '=' is the split point, so a file path containing '=' still works. When there
        // is no '=', the error check below catches it.
        const qsizetype egal = arg.lastIndexOf(u'=');
        const QString fichier = arg.left(egal);
        QSvgRenderer rendu(fichier);
        if (egal < 0 || !rendu.isValid()) {
            std::fprintf(stderr, "rendu-images: cannot draw %s\n", qPrintable(arg));
            return 1;
        }
        const QString nom = QFileInfo(fichier).completeBaseName();
        // Each comma-separated side gives its own square image from the same SVG.
        for (const QString& texte : arg.mid(egal + 1).split(u',')) {
            const int cote = texte.toInt();
            QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter peintre(&image);
            // The renderer scales the SVG to fill the whole square image.
            rendu.render(&peintre);
            peintre.end();
            // Arrays are named k0, k1, … from a counter that runs across all files, so every name
            // is unique.
            tableaux += QStringLiteral("const unsigned char k%1[] = {").arg(n);
            const uchar* octets = image.constBits();
            // The raw bytes are written 24 per line, each followed by a comma; a trailing comma is
            // valid in a C++ initializer.
            for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
                tableaux += (i % 24 == 0 ? QStringLiteral("\n    ") : QString()) +
                            QString::number(octets[i]) + u',';
            tableaux += QStringLiteral("\n};\n");
            // Each table entry gives the file name without its last suffix, the side, and the
            // array. For example "icone.svg=16,32" yields two entries named icone.
            table += QStringLiteral("    {u\"%1\", %2, k%3},\n").arg(nom).arg(cote).arg(n);
            ++n;
        }
    }
    QFile sortie(args.at(1));
    // If the output file cannot be opened, the tool exits with status 1 and prints no message.
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // The generated file defines only imagesRendues() outside its anonymous namespace.
    QTextStream(&sortie) << "// Written by rendu-images from the SVG pictures; not to be edited.\n"
                            "#include \"gui/widgets/ImagesRendues.h\"\n\nnamespace {\n\n"
                         << tableaux << "\nconst ImageRendue kImages[] = {\n"
                         << table
                         << "};\n\n} // namespace\n\n"
                            "std::span<const ImageRendue> imagesRendues()\n{\n"
                            "    return kImages;\n}\n";
    return 0;
}
