// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/widgets/ClicClavier.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

// The controls of `fenetre` a person uses (buttons, boxes, lists, labels
// that answer a click or a key), shown or not, that a screen reader could not name.
inline QStringList controlesSansNom(const QWidget& fenetre)
{
    QStringList sansNom;
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        const bool clicable =
            (qobject_cast<QLabel*>(w) && w->cursor().shape() == Qt::PointingHandCursor) ||
            // Such a label hidden shows nothing to name (a day a month has not).
            (ClicClavier::estClicable(w) && !w->isHidden());
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                              qobject_cast<QAbstractItemView*>(w) ||
                              qobject_cast<QAbstractSpinBox*>(w) || clicable;
        // A list's header, a combo box's own list, a spin box's text: named
        // through their owner.
        if (!controle || qobject_cast<QHeaderView*>(w) ||
            qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
            (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()->parentWidget())))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << w->objectName();
    }
    return sansNom;
}

inline QStringList controlesSansNom(const QWidget* fenetre)
{
    return controlesSansNom(*fenetre);
}
