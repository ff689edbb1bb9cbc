// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QObject>

class QMenu;

// The icon in the desktop's notification area.
class IconeNotification : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool zoneDisponible() const = 0;
    virtual void affiche(const QIcon& icone, const QString& infobulle) = 0;
    virtual void retire() = 0;
    virtual bool estAffichee() const = 0;
    virtual void definitMenu(QMenu* menu) = 0;
    // The icon's own message, plain text; false when the icon is not shown
    // or cannot show one.
    virtual bool afficheMessage(const QString& titre, const QString& texte) = 0;

signals:
    void clicGauche();
    void clicDroit();
    // The desktop's notification area went away: the icon can no longer be
    // reached.
    void zonePerdue();
    // The user clicked the icon's message.
    void messageClique();
};
