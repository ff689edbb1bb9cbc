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
