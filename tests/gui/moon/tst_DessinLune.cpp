// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/moon/DessinLune.h"

#include <QTest>

#include <cmath>

class TestDessinLune : public QObject
{
    Q_OBJECT

private slots:
    void forme_data();
    void forme();
    void images();
    void grandeLune_data();
    void grandeLune();
};

namespace {

// One pixel per twip: the disc is centred on (280, 280) with radius 250.
constexpr int kCote = kCotePicLune;
const QColor kFond(0xf0, 0xe0, 0xd0);
const QColor kEclaire(0x00, 0x00, 0x40);

bool estEclaire(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == kEclaire;
}

bool estFond(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == kFond;
}

// The lit share of the disc inside its outline, pixels on the terminator
// counted for their share of the lit colour.
double partEclairee(const QImage& image)
{
    double dedans = 0;
    double eclaire = 0;
    for (int y = 0; y < kCote; ++y)
        for (int x = 0; x < kCote; ++x)
            if (std::hypot(x + 0.5 - 280, y + 0.5 - 280) < 248) {
                dedans += 1;
                eclaire += double(kFond.red() - image.pixelColor(x, y).red()) /
                           (kFond.red() - kEclaire.red());
            }
    return eclaire / dedans;
}

} // namespace

void TestDessinLune::forme_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("estALEst");
    QTest::addColumn<QList<QPoint>>("eclaires");
    QTest::addColumn<QList<QPoint>>("sombres");

    // 25 % east: a crescent on the right, from the terminator at about
    // x = 280 + 125 to the rim at 530.
    QTest::newRow("25 % east") << 0.25 << true
                               << QList<QPoint>{{480, 280}, {440, 280}, {430, 150}, {430, 410}}
                               << QList<QPoint>{{100, 280}, {250, 280}, {370, 280}, {300, 60}};
    // 75 % west: the left half and a central ellipse of half-axis about 125.
    QTest::newRow("75 % west") << 0.75 << false
                               << QList<QPoint>{{80, 280}, {250, 280}, {370, 280}, {300, 60}}
                               << QList<QPoint>{{420, 280}, {500, 280}, {430, 150}, {430, 410}};
    QTest::newRow("25 % west") << 0.25 << false << QList<QPoint>{{80, 280}, {120, 280}, {130, 150}}
                               << QList<QPoint>{{160, 280}, {310, 280}, {460, 280}};
    QTest::newRow("50 % east") << 0.5 << true << QList<QPoint>{{300, 280}, {500, 280}}
                               << QList<QPoint>{{260, 280}, {60, 280}};
}

void TestDessinLune::forme()
{
    QFETCH(double, f);
    QFETCH(bool, estALEst);
    QFETCH(QList<QPoint>, eclaires);
    QFETCH(QList<QPoint>, sombres);
    const QImage image = imageIconeLune(f, estALEst, kFond, kCote);
    QCOMPARE(image.size(), QSize(kCote, kCote));
    for (const QPoint& p : eclaires)
        QVERIFY2(estEclaire(image, p.x(), p.y()),
                 qPrintable(QStringLiteral("lit at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : sombres)
        QVERIFY2(estFond(image, p.x(), p.y()),
                 qPrintable(QStringLiteral("dark at %1,%2").arg(p.x()).arg(p.y())));
    // Outside the disc: the window's background, the corners included.
    QVERIFY(estFond(image, 0, 0));
    QVERIFY(estFond(image, kCote - 1, kCote - 1));
    QVERIFY(estFond(image, 560, 280));
    // An outline marks the rim on the dark side too.
    const int xBord = estALEst ? 30 : 530;
    bool bord = false;
    for (int x = xBord - 3; x <= xBord + 3; ++x)
        bord |= !estFond(image, x, 280) && !estEclaire(image, x, 280);
    QVERIFY(bord);
    // The lit area is the lit fraction of the disc.
    QVERIFY2(qAbs(partEclairee(image) - f) < 0.01,
             qPrintable(QString::number(partEclairee(image))));
}

void TestDessinLune::images()
{
    for (ImageLune quelle :
         {ImageLune::PleineLune, ImageLune::NouvelleLune, ImageLune::Generique}) {
        const QImage image = imageLune(quelle, 32);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(16, 16).alpha(), 255);
    }
    QVERIFY(imageLune(ImageLune::PleineLune, 32) != imageLune(ImageLune::NouvelleLune, 32));
}

// The moon window at one pixel for ten twips: the disc is centred on
// (265, 185) with radius 179, pale yellow (&H63E9FC) on dark blue (&H400000).
void TestDessinLune::grandeLune_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("estALEst");
    QTest::addColumn<QList<QPoint>>("eclaires");
    QTest::addColumn<QList<QPoint>>("sombres");

    // 25 % east: a crescent on the right, the terminator about 90 px right
    // of the centre on the middle line and 64 px at 125 px above it.
    QTest::newRow("25 % east") << 0.25 << true
                               << QList<QPoint>{{400, 185}, {430, 185}, {380, 60}, {380, 310}}
                               << QList<QPoint>{{100, 185}, {265, 185}, {340, 185}, {265, 30}};
    // 50 %: the terminator is a vertical line through the centre.
    QTest::newRow("50 % east") << 0.5 << true
                               << QList<QPoint>{{270, 185}, {420, 185}, {300, 20}, {300, 350}}
                               << QList<QPoint>{{260, 185}, {110, 185}, {230, 20}, {230, 350}};
    QTest::newRow("50 % west") << 0.5 << false << QList<QPoint>{{260, 185}, {110, 185}, {230, 20}}
                               << QList<QPoint>{{270, 185}, {420, 185}, {300, 20}};
    // 75 % west: the left half and a central ellipse of half-axis about 90.
    QTest::newRow("75 % west") << 0.75 << false
                               << QList<QPoint>{{100, 185}, {265, 185}, {340, 185}, {265, 30}}
                               << QList<QPoint>{{380, 185}, {430, 185}, {380, 60}, {380, 310}};
}

void TestDessinLune::grandeLune()
{
    QFETCH(double, f);
    QFETCH(bool, estALEst);
    QFETCH(QList<QPoint>, eclaires);
    QFETCH(QList<QPoint>, sombres);
    const QColor eclaire(0xfc, 0xe9, 0x63);
    const QColor sombre(0x00, 0x00, 0x40);
    const QImage image = imageBigLune(f, estALEst, 0.1);
    QCOMPARE(image.size(), QSize(515, 375));
    for (const QPoint& p : eclaires)
        QVERIFY2(image.pixelColor(p) == eclaire,
                 qPrintable(QStringLiteral("lit at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : sombres)
        QVERIFY2(image.pixelColor(p) == sombre,
                 qPrintable(QStringLiteral("dark at %1,%2").arg(p.x()).arg(p.y())));
    // Around the disc: dark blue to the band's edges.
    for (const QPoint& p : {QPoint(0, 0), QPoint(514, 374), QPoint(470, 185), QPoint(60, 185)})
        QCOMPARE(image.pixelColor(p), sombre);
    // The lit share of the disc is the lit fraction.
    double dedans = 0;
    double eclaires_ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x + 0.5 - 265, y + 0.5 - 185) < 177) {
                dedans += 1;
                eclaires_ += double(image.pixelColor(x, y).red()) / eclaire.red();
            }
    QVERIFY2(qAbs(eclaires_ / dedans - f) < 0.01, qPrintable(QString::number(eclaires_ / dedans)));
}

QTEST_MAIN(TestDessinLune)
#include "tst_DessinLune.moc"
