// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DispositionPrincipale.h"

#include "gui/widgets/Twips.h"
#include "ui_frmMain.h"

#include <QStringList>

#include <algorithm>

void disposeControles(Ui::frmMain& u, QWidget& fenetre, bool saint, int lignesDuJour)
{
    const int l = fenetre.width();
    const int h = fenetre.height();
    auto t = [&fenetre](int valeur) { return twips(valeur, fenetre); };
    // Left and top as designed, as far from the right edge as from the left.
    auto centre = [&](QWidget* w, int gauche, int haut, int hauteur) {
        w->setGeometry(t(gauche), t(haut), l - 2 * t(gauche), t(hauteur));
    };
    u.etiDate->setGeometry(0, 0, l, t(450));
    centre(u.etiSaint, 630, 495, 300);
    u.etiNbCarac->setGeometry(t(90), t(510), t(510), t(270));
    u.etiX->setGeometry(l - t(90) - t(390), t(510), t(390), t(270));
    centre(u.etiToday, 225, saint ? 840 : 600, 300);
    centre(u.txtMemo, 240, 870, 2775);

    // The list is made as high as a full day needs, down to the icons.
    const int hautIcones = t(3840);
    const int hautListe = t(saint ? 1200 : 1000);
    // Measured as the label lays its lines out, which may set them further
    // apart than the font's line spacing.
    QStringList lignes;
    for (int i = 1; i < lignesDuJour; ++i)
        lignes.append(QString::number(i));
    const int besoin = u.etiRappel->fontMetrics()
                           .boundingRect(QRect(0, 0, l, h), Qt::AlignLeft | Qt::TextWordWrap,
                                         u'\n' + lignes.join(u'\n'))
                           .height() +
                       2 * (u.etiRappel->margin() + u.etiRappel->frameWidth());
    const int hauteurListe =
        std::min(std::max(t(saint ? 2175 : 2400), besoin), hautIcones - t(60) - hautListe);
    u.etiRappel->setGeometry(t(240), hautListe, l - 2 * t(240), hauteurListe);

    // The icons spread evenly from one side to the other.
    const int cote = t(480);
    const QList<QWidget*> rangee{u.imaLune_0,  u.imaFerie_0, u.imaAlarme_0, u.imaTrim_0,
                                 u.imaLoupe_0, u.imaMemo_0,  u.imaConfig_0, u.imaApropos_0};
    const int etendue = l - 2 * t(120) - cote;
    for (int i = 0; i < rangee.size(); ++i)
        rangee[i]->setGeometry(t(120) + etendue * i / int(rangee.size() - 1), hautIcones, cote,
                               cote);
    u.imaLoupe_1->setGeometry(u.imaLoupe_0->geometry());
    u.imaEfface->setGeometry(u.imaMemo_0->geometry());
    u.picLune->setGeometry(u.imaLune_0->x(), hautIcones, t(600), t(600));

    centre(u.etiNext, 120, 4440, 240);
    centre(u.etiRappel2, 60, 4680, 1095);
    const int largeurPas = t(840);
    u.cmdPrev->setGeometry(t(120), t(5820), largeurPas, t(375));
    u.cmdNext->setGeometry(l - t(120) - largeurPas, t(5820), largeurPas, t(375));
    u.cmdRefresh->setGeometry((l - t(2325)) / 2, t(5820), t(2325), t(375));
    centre(u.cmdAjout, 120, 6255, 375);
    centre(u.etiNum, 1200, 6900, 300);
    for (QWidget* w : {static_cast<QWidget*>(u.imaRond_0), static_cast<QWidget*>(u.imaRond_1),
                       static_cast<QWidget*>(u.etiRond)})
        w->setGeometry(t(150), t(6960), t(240), t(240));
    u.etiAlarme->setGeometry(t(420), t(6900), t(780), t(300));
    u.imaVeille->setGeometry(l - t(120) - cote, t(6690), cote, cote);

    // The last row stands at the bottom, whatever height the frame leaves.
    const int ecart = t(90);
    const int largeurBouton = (l - 2 * t(120) - 2 * ecart) / 3;
    const int hautBoutons = h - t(60) - t(375);
    QPushButton* bas[] = {u.cmdGestion, u.cmdMask, u.cmdFin};
    for (int i = 0; i < 3; ++i)
        bas[i]->setGeometry(t(120) + i * (largeurBouton + ecart), hautBoutons, largeurBouton,
                            t(375));
}
