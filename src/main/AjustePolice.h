#pragma once

#include <QFontMetrics>
#include <QLabel>

// Shows `texte` on one line of `etiquette`, the font made smaller (down to
// `tailleMini` points) rather than the text cut; long names of some
// languages would not fit otherwise.
inline void ajustePolice(QLabel& etiquette, const QString& texte, qreal taille, qreal tailleMini)
{
    QFont police = etiquette.font();
    for (; taille >= tailleMini; taille -= 0.5) {
        police.setPointSizeF(taille);
        if (QFontMetrics(police).horizontalAdvance(texte) <= etiquette.contentsRect().width())
            break;
    }
    etiquette.setFont(police);
    etiquette.setText(texte);
}

// As ajustePolice; a text still too long at `tailleMini` is cut at its end,
// so that the line always starts with its first words.
inline void ajustePoliceOuCoupe(QLabel& etiquette, const QString& texte, qreal taille,
                                qreal tailleMini)
{
    ajustePolice(etiquette, texte, taille, tailleMini);
    const QFontMetrics mesure(etiquette.font());
    const int largeur = etiquette.contentsRect().width();
    if (mesure.horizontalAdvance(texte) > largeur)
        etiquette.setText(mesure.elidedText(texte, Qt::ElideRight, largeur));
}
