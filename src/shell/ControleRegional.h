// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Dialogues;
class FichierPreferences;
class Messages;
class Reglages;

// The warnings given when the regional settings no longer match the
// reminder file.
namespace ControleRegional {

// Day and month order as stored in record 3: 1 day first, 2 month first.
int ordreCourant(bool jourAvantMois);
bool estSeparateurConnu(const QString& sepDate);

QString texteAlerteChgtSysteme(const Messages& messages);
QString titreAlerteChgtSysteme(const Messages& messages);
// Asks whether to go on after the order changed; Yes stores the new order.
bool alerteChgtSysteme(Dialogues& dialogues, const Messages& messages, FichierPreferences& prefs,
                       int ordre);

QString texteSepDateInconnu(const Messages& messages);
QString titreSepDateInconnu(const Messages& messages);
// Asks whether to go on with an unknown separator; Yes stores it as
// accepted, in record 6 and in the settings (a blank one reads back empty
// from the record).
bool SepDateInconnu(Dialogues& dialogues, const Messages& messages, FichierPreferences& prefs,
                    Reglages& reglages, const QString& sepDate);

// True once the user has accepted an unknown separator.
bool separateurAccepte(FichierPreferences& prefs, const Reglages& reglages);

// The system's short date has no separator a reminder line can hold, so
// "/" is used: says so the first time only.
void signaleSeparateurRemplace(Dialogues& dialogues, const Messages& messages, Reglages& reglages);

// The order check: stores the order on first use, warns when it changed.
// False when the user chose to stop.
bool verifieOrdre(Dialogues& dialogues, const Messages& messages, FichierPreferences& prefs,
                  bool jourAvantMois);

} // namespace ControleRegional
