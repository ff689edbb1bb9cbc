// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class Messages;
struct Programme;

// Every reminder as a yearly all-day event of an iCalendar file (RFC 5545)
// that other calendars open: UTF-8, CR LF, lines folded at 75 octets.
namespace ExportICalendar {

// Each event starts in this leap year, so that 29 February is a real first
// day; the year plays no other part.
constexpr int kAnneeDepart = 2000;

// SUMMARY's text: backslash, semicolon, comma and line breaks escaped.
QString echappe(const QString& texte);

// One content line ended by CR LF, cut into lines of at most 75 octets,
// each following one starting with a blank, never inside a UTF-8 character.
QByteArray plie(const QByteArray& ligne);

// The same for every export while the reminder (day, month, text) is the
// same; `rang` tells apart identical reminders (0 for the first).
QString uid(const Rappel& rappel, int rang);

// The whole calendar; `horodatage` (UTC) goes into each DTSTAMP.
// 29 February recurs on the 60th day of the year: 29 February in leap
// years, 1 March in the others, as the program shows it.
QByteArray texteICalendar(const QList<Rappel>& rappels, const QDateTime& horodatage);

// "Rappels.ics" in French, else "Reminders.ics".
QString nomFichierICalendar(bool estFrancais);

// Writes the calendar of `rappels` to `chemin` through the write helper, or
// into `sortie` for "-"; stamped `horodatage`. Returns an empty text on
// success, else the message to show.
QString exporteVers(const QList<Rappel>& rappels, const QDateTime& horodatage,
                    const QString& chemin, const Messages& messages, QByteArray& sortie);

// Writes the reminders of the reminder file to `chemin` without a question.
// Returns an empty text on success, else the message to show.
QString exporte(Programme& p, const QString& chemin);

// The management window's calendar export: asks, writes the file into the
// data folder and opens it with the desktop's calendar.
void exporteAvecQuestion(Programme& p, const std::function<void(bool)>& occupe = {});

} // namespace ExportICalendar
