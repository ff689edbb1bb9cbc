#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QStringList>

// The visible controls of a window that a person uses (buttons, lists,
// labels that answer a click) whose accessible name is empty.
inline QStringList controlesSansNom(QWidget* fenetre)
{
    QStringList sansNom;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const bool clicable =
            qobject_cast<QLabel*>(w) && w->cursor().shape() == Qt::PointingHandCursor;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QAbstractItemView*>(w) && !clicable)
            continue;
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << w->objectName();
    }
    return sansNom;
}
