// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class Messages;
class Notifications;
struct Programme;

// A notification's title and plain-text body.
struct Annonce
{
    QString titre;
    QString corps;
};

// What one announcement is made of.
struct ContexteAnnonce
{
    QDate aujourdhui;
    // The reminders of the next N days join today's (0: none).
    int joursAvance = 0;
    // Birthdays show the age reached on their day.
    bool ages = true;
    // The last day the program ran before this one; null on the first run.
    QDate dernierJour;
    // What was already announced today (see identite()).
    QStringList dejaAnnonces;
};

// Everything to announce now.
struct Annonces
{
    // Titled with today's date as the main window writes it: today's
    // reminders in file order, then those of the next days with their date;
    // an empty body when there is nothing new to say.
    Annonce duJour;
    // What was announced in `duJour`, to be remembered for the rest of the day.
    QStringList identites;
    // The reminders of the days missed since the last run (at most the last
    // kJoursManquesMaxi days, today excluded), each with its date.
    Annonce depuisDerniereVisite;
};

constexpr int kJoursManquesMaxi = 31;

// A reminder falling on `date`, as remembered once it has been announced
// that day.
QString identite(QDate date, const QString& texte);

Annonces prepareAnnonces(const QList<Rappel>& rappels, const ContexteAnnonce& contexte,
                         const QLocale& locale, bool estFrancais, const Messages& messages);

// Where an announcement went.
enum class VoieAnnonce
{
    // Nothing to say, or nowhere to say it: the window shows the reminders.
    Aucune,
    Notification,
    // No notification server answered: the tray icon's message.
    Icone,
};

// Shows a title and text as the tray icon's message; false when there is no
// icon to show it.
using MessageIcone = std::function<bool(const QString& titre, const QString& corps)>;

// Through the notification server, else through `messageIcone`; nothing for
// an empty body.
VoieAnnonce annonce(const Annonce& a, Notifications& notifications,
                    const MessageIcone& messageIcone);

// At start and after each day change, once a day: the days missed since the
// last run, then today's notification of `rappels` (the reminder file in its
// order), as the settings ask; remembers the
// day and what was announced. Nothing on a later call the same day. The days
// missed go to a box when no notification server answers.
void annonceLaJournee(Programme& p, const QList<Rappel>& rappels, const MessageIcone& messageIcone);
