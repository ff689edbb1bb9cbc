// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Dialogues;
class Messages;
namespace FichierTexte {
struct Erreur;
}

// What the user is told when a backup, an import or an export cannot read
// or write a file: one message from the message table, naming the file.
namespace EchecsFichiers {

QString lecture(const Messages& messages, const FichierTexte::Erreur& erreur,
                const QString& chemin);
QString ecriture(const Messages& messages, const FichierTexte::Erreur& erreur,
                 const QString& chemin);

// The message under the title "Erreur n°" and the error's number.
void signaleLecture(Dialogues& dialogues, const Messages& messages,
                    const FichierTexte::Erreur& erreur, const QString& chemin);
void signaleEcriture(Dialogues& dialogues, const Messages& messages,
                     const FichierTexte::Erreur& erreur, const QString& chemin);

} // namespace EchecsFichiers
