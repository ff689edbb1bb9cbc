// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <functional>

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

// The font of `controle` made smaller, half a point at a time down to
// `tailleMini` points, while `place` (the room its text has, with that
// font) is narrower than the widest of `textes`.
inline void reduitPoliceJusquA(QWidget& controle, const QStringList& textes, qreal tailleMini,
                               const std::function<int()>& place)
{
    QFont police = controle.font();
    if (police.pointSizeF() <= 0)
        return;
    const auto largeur = [&] {
        const QFontMetrics mesure(police);
        int plusLarge = 0;
        for (const QString& t : textes)
            plusLarge = std::max(plusLarge, mesure.horizontalAdvance(t));
        return plusLarge;
    };
    for (qreal taille = police.pointSizeF(); largeur() > place() && taille - 0.5 >= tailleMini;) {
        taille -= 0.5;
        police.setPointSizeF(taille);
        controle.setFont(police);
    }
}

// A caption as a button shows it: "&" marks the access key, "&&" is one "&".
inline QString legendeAffichee(QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(u'&');
    texte.replace(u'\x01', u'&');
    return texte;
}

// A button, check box or radio button whose caption would be cut at its
// edges takes a smaller font instead (the caption as set now).
inline void ajustePoliceBouton(QAbstractButton& bouton, qreal tailleMini = 7)
{
    const auto* poussoir = qobject_cast<const QPushButton*>(&bouton);
    QStyle::SubElement contenu = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&bouton))
        contenu = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&bouton))
        contenu = QStyle::SE_RadioButtonContents;
    else if (!poussoir)
        return;
    reduitPoliceJusquA(bouton, {legendeAffichee(bouton.text())}, tailleMini, [&] {
        QStyleOptionButton o;
        o.initFrom(&bouton);
        o.text = bouton.text();
        if (poussoir && poussoir->isFlat())
            o.features |= QStyleOptionButton::Flat;
        if (poussoir && (poussoir->autoDefault() || poussoir->isDefault()))
            o.features |= QStyleOptionButton::AutoDefaultButton;
        return bouton.style()->subElementRect(contenu, &o, &bouton).width();
    });
}

// Every button of `fenetre` as above, once its captions are set.
inline void ajustePolicesBoutons(QWidget& fenetre, qreal tailleMini = 7)
{
    for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>())
        ajustePoliceBouton(*b, tailleMini);
}

// A drop-down list whose longest item would be cut in its box takes a
// smaller font instead (the items it holds now).
inline void ajustePoliceListe(QComboBox& liste, qreal tailleMini = 7)
{
    QStringList textes;
    for (int i = 0; i < liste.count(); ++i)
        textes.append(liste.itemText(i));
    reduitPoliceJusquA(liste, textes, tailleMini, [&] {
        QStyleOptionComboBox o;
        o.initFrom(&liste);
        o.editable = liste.isEditable();
        o.frame = liste.hasFrame();
        // The text stands one pixel in from each side of the field.
        return liste.style()
                   ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &liste)
                   .width() -
               2;
    });
}
