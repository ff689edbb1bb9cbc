#pragma once

#include "prefs/PaletteApparence.h"

#include <QApplication>
#include <QWidget>

// Paints a widget with a skin colour as this desktop shows it.
inline void peintCouleur(QWidget* w, QPalette::ColorRole role, CouleurApparence couleur)
{
    QPalette pal = w->palette();
    pal.setColor(role, couleurReelle(couleur, QApplication::palette()));
    w->setPalette(pal);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

// A tooltip shows with one blank before and after its text.
inline QString infobulle(const QString& texte)
{
    return u' ' + texte + u' ';
}
