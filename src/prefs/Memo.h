// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class FichierPreferences;
class Messages;

// The memo kept in the text fields of preference records 7 and 8.
namespace Memo {

// The memo box shows line feeds; the records keep the CR LF pairs of the
// text as it was always stored.
QString versStockage(QString texte);
QString versAffichage(QString texte);

// Record 7's half, trimmed, then record 8's without its padding: blanks at
// the cut are the memo's.
QString litMemo(FichierPreferences& prefs);
// True when record 7 holds some text (the start rule asks it).
bool memoNonVide(FichierPreferences& prefs);
// Writes the two halves; record 8 is blanked when the memo fits in record 7.
void ecritMemo(FichierPreferences& prefs, const QString& texte);

// How much of `texte` the memo keeps: at most 300 characters, and no more
// than the two 150-byte fields hold, a character or a CR LF pair never cut.
qsizetype longueurAdmise(const QString& texte);

QString titreTropLong(const Messages& messages);
QString texteTropLong(const Messages& messages);
QString titreEfface(const Messages& messages);
QString texteEfface(const Messages& messages);

} // namespace Memo
