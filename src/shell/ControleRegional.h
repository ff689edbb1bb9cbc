#pragma once

#include <QString>

class Dialogues;
class FichierPreferences;
class Messages;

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
// Asks whether to go on with an unknown separator; Yes stores it as accepted.
bool SepDateInconnu(Dialogues& dialogues, const Messages& messages, FichierPreferences& prefs,
                    const QString& sepDate);

// True once the user has accepted an unknown separator.
bool separateurAccepte(FichierPreferences& prefs);

// The system's short date has no separator a reminder line can hold, so
// "/" is used: says so the first time only (a mark in record 6).
void signaleSeparateurRemplace(Dialogues& dialogues, const Messages& messages,
                               FichierPreferences& prefs);

// The order check: stores the order on first use, warns when it changed.
// False when the user chose to stop.
bool verifieOrdre(Dialogues& dialogues, const Messages& messages, FichierPreferences& prefs,
                  bool jourAvantMois);

} // namespace ControleRegional
