// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class Messages;
struct Programme;

// The birthdays of an address book added to the reminders after one
// confirmation; the reminder file is kept in a dated copy first, and
// nothing changes when the file is no address book or a card's date does
// not exist.
namespace ImportVCard {

// The summary shown before adding: the file's name, the count and the
// first 10 reminders to add, the cards without a birthday and the
// birthdays already there.
QString resume(const QString& nomFichier, const QStringList& apercu, int aAjouter, int sansDate,
               int dejaLa, const Messages& messages);

// Reads `chemin`, asks, adds. True when reminders were added.
bool importe(Programme& p, const QString& chemin);

} // namespace ImportVCard
