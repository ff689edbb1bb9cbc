// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Dialogues;
class Messages;
namespace FichierTexte {
struct Erreur;
}

// The program-wide report of an unexpected failure: the description under
// the title "Erreur n°" followed at once by the number.
void afficheErreur(Dialogues& dialogues, const Messages& messages, int numero,
                   const QString& description);

// Why a file could not be read, in the user's language where the program
// itself refused the file (not a regular file, far too large).
QString descriptionErreur(const Messages& messages, const FichierTexte::Erreur& erreur,
                          const QString& chemin);
void afficheErreur(Dialogues& dialogues, const Messages& messages,
                   const FichierTexte::Erreur& erreur, const QString& chemin);
