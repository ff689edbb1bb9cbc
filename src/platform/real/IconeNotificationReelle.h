// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/IconeNotification.h"

class QSystemTrayIcon;

// Wraps one QSystemTrayIcon and reports when the desktop's tray goes away.
class IconeNotificationReelle : public IconeNotification
{
    Q_OBJECT
public:
    explicit IconeNotificationReelle(QObject* parent = nullptr);

    bool zoneDisponible() const override;
    void affiche(const QIcon& icone, const QString& infobulle) override;
    void retire() override;
    bool estAffichee() const override;
    void definitMenu(QMenu* menu) override;
    bool afficheMessage(const QString& titre, const QString& texte) override;

private slots:
    // Emits zonePerdue only while the icon is shown and no tray remains.
    void verifieZone();

private:
    QSystemTrayIcon* icone_;
    // Set by retire() until the deferred hide; meanwhile estAffichee() reports false.
    bool retraitEnAttente_ = false;
};
