#pragma once

#include <QString>

class Dialogues;
class Messages;

// The program-wide report of an unexpected failure: the description under
// the title "Erreur n°" followed at once by the number.
void afficheErreur(Dialogues& dialogues, const Messages& messages, int numero,
                   const QString& description);
