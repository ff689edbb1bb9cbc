// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LunePrincipale.h"

#include "DispositionPrincipale.h"
#include "frmMain.h"
#include "gui/moon/DessinLune.h"
#include "gui/moon/frmLune.h"
#include "gui/widgets/IconeSurvol.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

LunePrincipale::LunePrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui)
    : p_(programme), fenetre_(fenetre), ui_(ui)
{
}

void LunePrincipale::affiche()
{
    // The Moon state is brought up to today before the icon is chosen.
    const IconeLune& icone = p_.lune.actualiseLune();
    QString nom = QStringLiteral("lune");
    // Full and new moon have their own image names; every other day uses the plain "lune" one.
    if (icone.image == ImageLune::PleineLune)
        nom = QStringLiteral("lune-pleine");
    else if (icone.image == ImageLune::NouvelleLune)
        nom = QStringLiteral("lune-nouvelle");
    const QString& dossier = p_.chemins.dossierAppli;
    const qreal ratio = fenetre_.devicePixelRatioF();
    // The hover image is given as a function, capturing the folder, the name and the ratio by
    // value.
    ui_.imaLune_0->definitImages(
        Images::image(dossier, nom, kCoteIcone, ratio), [dossier, nom, ratio] {
            return Images::image(dossier, nom + QStringLiteral("-survol"), kCoteIcone, ratio);
        });
    ui_.imaLune_0->setToolTip(icone.infobulle);
    // Read by `montre`: on a full-moon or new-moon day the drawn shape stays hidden.
    iconeSpeciale_ = !icone.afficherForme;
    if (icone.afficherForme) {
        // The shape is drawn in device pixels: a 40-pixel-wide label at ratio 1.5 gives a 60-pixel
        // image, which the ratio set next shows at 40 logical pixels.
        const int cote = int(ui_.picLune->width() * ratio);
        QImage forme =
            imageIconeLune(icone.fraction, icone.estALEst,
                           couleurReelle(p_.couleurs.couleurFond, fenetre_.palette()), cote);
        forme.setDevicePixelRatio(ratio);
        ui_.picLune->setPixmap(QPixmap::fromImage(forme));
    }
    // Shown only while the main window is enabled.
    montre(fenetre_.isEnabled());
}

void LunePrincipale::montre(bool actif)
{
    const Options& o = p_.options;
    ui_.imaLune_0->setVisible(actif && o.afficherLune);
    // The shape needs all four conditions; the icon needs only the first two.
    ui_.picLune->setVisible(actif && o.afficherLune && o.iconeFormeLune && !iconeSpeciale_);
}

void LunePrincipale::retire()
{
    ui_.picLune->hide();
    // Empty pixmaps clear both the icon's image and its hover image.
    ui_.imaLune_0->definitImages(QPixmap(), QPixmap());
}

// A new window is made at each opening and no pointer to it is kept; it opens at the main window's
// top-left corner.
void LunePrincipale::ouvre()
{
    (new frmLune(p_, fenetre_, fenetre_.frameGeometry().topLeft()))->ouvre();
}
