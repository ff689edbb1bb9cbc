// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// The desktop's notifications: a title and a plain-text body, with the
// program's icon and one action that shows the main window.
class Notifications
{
public:
    virtual ~Notifications() = default;

    // Each kind of notification has its own place: a new one replaces the
    // last one of its kind, and leaves the others.
    enum class Sorte
    {
        DuJour,
        DepuisDerniereVisite,
    };

    // Shows one notification in place of the last one of its kind; false
    // when no notification server answered, and nothing was shown.
    virtual bool notifie(Sorte sorte, const QString& titre, const QString& corps) = 0;

    // Run when the user picks the notification's action.
    std::function<void()> actionChoisie;
};
