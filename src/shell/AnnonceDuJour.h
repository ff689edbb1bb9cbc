// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

class Notifications;

// The day's notification: today's date as the main window writes it, then
// today's reminders in file order, one a line, as typed.
struct Annonce
{
    QString titre;
    QString corps;
};

Annonce annonceDuJour(const QList<Rappel>& rappels, QDate aujourdhui, const QLocale& locale,
                      bool estFrancais);

// Where an announcement went.
enum class VoieAnnonce
{
    // Nothing to say, or nowhere to say it: the window shows the reminders.
    Aucune,
    Notification,
    // No notification server answered: the tray icon's message.
    Icone,
};

// Through the notification server, else through `messageIcone` (false when
// there is no tray icon to show it); nothing for an empty body.
VoieAnnonce
annonce(const Annonce& a, Notifications& notifications,
        const std::function<bool(const QString& titre, const QString& corps)>& messageIcone);
