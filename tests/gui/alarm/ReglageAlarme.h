// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/alarm/frmAlarme.h"
#include "gui/main/EssaiFenetre.h"

#include <QApplication>
#include <QLineEdit>

// The first visible top-level window of type T.
template <typename T> T* fenetreVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Sets the alarm through the main window's icon and the dialog.
inline void regleAlarme(EssaiFenetre& e, const QString& heure, const QString& minute)
{
    e.clicIcone("imaAlarme_0");
    frmAlarme* dialogue = fenetreVisible<frmAlarme>();
    QVERIFY(dialogue);
    QVERIFY(!e.fenetre->isEnabled());
    dialogue->findChild<QLineEdit*>(u"txtA_0"_qs)->setText(heure);
    dialogue->findChild<QLineEdit*>(u"txtA_1"_qs)->setText(minute);
    QTest::mouseClick(dialogue->findChild<QPushButton*>(u"cmdOK"_qs), Qt::LeftButton);
    QVERIFY(!dialogue->isVisible());
}
