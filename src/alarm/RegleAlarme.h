// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

class Messages;

// What the alarm dialog decides from the two boxes, without the window.
namespace RegleAlarme {

// The box that gets the focus.
enum class Boite
{
    Heure,
    Minute
};

struct Saisie
{
    bool accepte = false;
    // Accepted: the texts kept for the next opening, and the time.
    QString heure;
    QString minute;
    QTime temps;
    // Refused: which value is out of range and where the focus goes.
    bool heureHorsLimites = false;
    bool minuteHorsLimites = false;
    Boite focus = Boite::Heure;
};

// cmdOK on the two texts at `maintenant`: empty counts as 0, 0:00 becomes
// 23:59, and the present hour and minute become one minute earlier, so
// that the alarm rings tomorrow.
Saisie valideSaisie(const QString& heure, const QString& minute, QTime maintenant);

// The incorrect-time message with the range line of each value out of range.
QString messageHeureIncorrecte(const Messages& messages, const Saisie& saisie);

// "Il est actuellement 14:05:30 " with the user's time separator.
QString texteHeureActuelle(const Messages& messages, QTime maintenant, const QString& sepHeure);

// The time left: "4' 07''" under an hour, else "2 h 05'".
QString texteTempsRestant(qint64 secondes);

// `instant` cut to the whole second. The instant is cut, not its reading:
// when the clock moves back, one reading stands for two instants.
QDateTime aLaSeconde(const QDateTime& instant);

// The first moment, from `maintenant` on, at which the clock of
// `maintenant`'s time zone reads `heure`: today or tomorrow. A time the clock
// skips when it moves forward falls at the moment it jumps past it; a time it
// reads twice when it moves back falls at the first reading still to come.
QDateTime prochaineSonnerie(const QDateTime& maintenant, QTime heure);

} // namespace RegleAlarme
