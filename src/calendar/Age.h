// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

class Messages;

// A reminder whose text ends with a year in brackets, "(1985)", is shown
// with the age reached on the day it is shown for: "(41 ans)". The stored
// text keeps the year.
namespace Age {

// The first year counted: the Gregorian calendar's first whole year.
constexpr int kPremiereAnnee = 1583;

// The four-digit year in brackets ending `texte` (blanks after it allowed),
// or 0 when there is none.
int anneeFinale(QStringView texte);

// `texte` as shown for `jour`: the year in brackets replaced by the age on
// that day when `actif`; a year after `jour`'s or before kPremiereAnnee is
// left as typed.
QString texteAffiche(const QString& texte, QDate jour, const Messages& messages, bool actif = true);

} // namespace Age
