// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/Images.h"
#include "gui/widgets/ImagesRendues.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder is passed with a trailing slash, as the empty folder is in fichierAbsentTransparent.
const QString kDossier = QStringLiteral(NUVALDO_DATA_DIR "/");

QImage enImage(const QPixmap& pixmap)
{
    // Both sides are converted to one premultiplied ARGB format so that QImage comparison compares
    // pixels and does not fail on a format difference alone.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage dessinee(const QString& nom, int cote)
{
    // This builds the reference image by rendering the SVG file straight into a transparent square
    // of the given side. Every image produced through Images must match it pixel for pixel.
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer rendu(Images::chemin(kDossier, nom));
    QPainter peintre(&image);
    rendu.render(&peintre);
    return image;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void rendueCommeLeFichier();
    void autresTaillesDessinees();
    void fichierAbsentTransparent();
};

// The pictures drawn at build time are the ones the files give today.
void TestImages::rendueCommeLeFichier()
{
    // The table must not be empty, otherwise the loop below would pass without checking anything.
    QVERIFY(!imagesRendues().empty());
    for (const ImageRendue& rendue : imagesRendues()) {
        const QString nom = QString::fromUtf16(rendue.nom);
        const QImage image = enImage(Images::image(kDossier, nom, rendue.cote, 1.0));
        QVERIFY2(image == dessinee(nom, rendue.cote), qPrintable(nom));
    }
    // The application icon is checked at each of these sizes against the file rendered at that
    // side.
    const QIcon icone = Images::icone(kDossier, QStringLiteral("nuvaldo"));
    for (const int cote : {16, 22, 24, 32, 48, 64})
        QCOMPARE(enImage(icone.pixmap(cote)), dessinee(QStringLiteral("nuvaldo"), cote));
}

// A size or pixel ratio not drawn in advance is drawn from the file.
void TestImages::autresTaillesDessinees()
{
    QCOMPARE(enImage(Images::image(kDossier, QStringLiteral("alarme"), 20, 1.0)),
             dessinee(QStringLiteral("alarme"), 20));
    // At a pixel ratio of 2.0, a side of 32 gives 64 physical pixels. The copy's ratio is reset to
    // 1.0 so the comparison runs on raw pixels against a 64-pixel drawing.
    const QPixmap double_ = Images::image(kDossier, QStringLiteral("alarme"), 32, 2.0);
    QCOMPARE(double_.devicePixelRatio(), 2.0);
    QImage pixels = enImage(double_);
    pixels.setDevicePixelRatio(1.0);
    QCOMPARE(pixels, dessinee(QStringLiteral("alarme"), 64));
}

// Without its file, a picture drawn in advance is not shown either.
void TestImages::fichierAbsentTransparent()
{
    // The empty temporary folder holds no file for "alarme". The result must still keep the
    // requested 32×32 size and be fully transparent.
    QTemporaryDir vide;
    const QImage image =
        enImage(Images::image(vide.path() + u'/', QStringLiteral("alarme"), 32, 1.0));
    QCOMPARE(image.size(), QSize(32, 32));
    QImage transparente(32, 32, QImage::Format_ARGB32_Premultiplied);
    transparente.fill(Qt::transparent);
    QCOMPARE(image, transparente);
}

QTEST_MAIN(TestImages)
#include "tst_Images.moc"
