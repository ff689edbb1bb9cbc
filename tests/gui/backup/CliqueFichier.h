// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <QTest>

// A click on the file of that name in the import window's file list.
inline void cliqueFichier(QListWidget* liste, const QString& nom)
{
    const QList<QListWidgetItem*> items = liste->findItems(nom, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(items.first()).center());
}
