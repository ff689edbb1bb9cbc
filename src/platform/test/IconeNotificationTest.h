// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/IconeNotification.h"

#include <QStringList>

// A tray icon that records what the program does with it, with public fields the test sets and
// reads.
class IconeNotificationTest : public IconeNotification
{
    Q_OBJECT
public:
    using IconeNotification::IconeNotification;

    bool zoneDisponible() const override { return disponible; }
    void affiche(const QIcon&, const QString& texte) override
    {
        affichee = true;
        infobulle = texte;
        // Counts each call to affiche, even when the icon is already shown, so a test can see
        // repeated additions.
        ++ajouts;
    }
    void retire() override { affichee = false; }
    bool estAffichee() const override { return affichee; }
    void definitMenu(QMenu* m) override { menu = m; }
    bool afficheMessage(const QString& titre, const QString& texte) override
    {
        // A message needs the icon shown and avecMessages true; otherwise nothing is recorded and
        // false is returned.
        if (!affichee || !avecMessages)
            return false;
        messages.append(titre + u'|' + texte);
        return true;
    }

    // Whether the test desktop has a notification area; zoneDisponible returns it.
    bool disponible = true;
    bool affichee = false;
    QString infobulle;
    QMenu* menu = nullptr;
    int ajouts = 0;
    bool avecMessages = true;
    // "title|text" of each message shown.
    QStringList messages;
};
