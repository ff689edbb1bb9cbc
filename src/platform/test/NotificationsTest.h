// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Notifications.h"

#include <QList>

// Records every notification; `serveur` false plays a desktop without a
// notification server.
class NotificationsTest : public Notifications
{
public:
    struct Notification
    {
        Sorte sorte;
        QString titre;
        QString corps;
    };

    bool notifie(Sorte sorte, const QString& titre, const QString& corps) override
    {
        if (!serveur)
            return false;
        montrees.append({sorte, titre, corps});
        return true;
    }

    bool serveur = true;
    QList<Notification> montrees;
};
