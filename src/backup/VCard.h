// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FichierTexte.h"
#include "core/Rappel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Messages;

// Birthdays read from an address book (vCard 2.1, 3.0 and 4.0) and the
// reminders they make.
namespace VCard {

// Far above an address book of thousands of cards with their photos.
constexpr qint64 kTailleMaxi = 32 * 1024 * 1024;

struct Anniversaire
{
    QString nom;
    int jour = 0;
    int mois = 0;
    // 0 when the card gives no year.
    int annee = 0;
};

struct Carnet
{
    enum class Echec
    {
        Aucun,
        // Not a vCard at all: no card, bytes that are no text.
        PasUnCarnet,
        // A card whose birthday does not exist (31 February).
        DateImpossible
    };
    Echec echec = Echec::Aucun;
    // The name on the card whose date is impossible, and that date.
    QString detail;
    QList<Anniversaire> anniversaires;
    // Cards without a birthday, passed over.
    int sansDate = 0;
};

// Reads every card of the bytes of a .vcf file: lines folded (and, in 2.1,
// quoted-printable soft breaks), CHARSET and QUOTED-PRINTABLE, FN else N for
// the name, BDAY as 1985-03-05, 19850305, 1985-03-05T00:00:00Z, --0305 or
// --03-05; the year 1604 and X-APPLE-OMIT-YEAR mean no year.
Carnet litCarnet(const QByteArray& octets);

// "Anniversaire de Léa (1985)" in the user's language, the year only when
// the card has one.
QString texteRappel(const Anniversaire& a, const Messages& messages);

// The reminders to add: those of the birthdays not already in `existants`
// with the same day, month and text, each once.
QList<Rappel> nouveauxRappels(const Carnet& carnet, const QList<Rappel>& existants,
                              const Messages& messages);

} // namespace VCard
