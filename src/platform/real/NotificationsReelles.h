// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Notifications.h"

#include <QMap>
#include <QObject>

// org.freedesktop.Notifications on the session bus.
class NotificationsReelles : public QObject, public Notifications
{
    Q_OBJECT
public:
    // `icone`: the program's icon name in the desktop's theme; it names the
    // desktop entry too when the application has no desktop file name.
    explicit NotificationsReelles(QString icone, QObject* parent = nullptr);

    bool notifie(Sorte sorte, const QString& titre, const QString& corps) override;

private slots:
    void actionInvoquee(uint id, const QString& cle);

private:
    QString icone_;
    // The last notification of each kind, which the next one replaces.
    QMap<Sorte, uint> ids_;
    bool ecoute_ = false;
};
