// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Erreurs.h"

#include "Messages.h"
#include "core/FichierTexte.h"
#include "platform/Dialogues.h"

#include <QDir>

void afficheErreur(Dialogues& dialogues, const Messages& messages, int numero,
                   const QString& description)
{
    // The title is the text of Erreur/1 followed directly by the number; number 13 gives that text
    // then "13".
    dialogues.message(description, messages.texte(u"Erreur/1") + QString::number(numero),
                      Dialogues::Icone::Critique);
}

QString descriptionErreur(const Messages& messages, const FichierTexte::Erreur& erreur,
                          const QString& chemin)
{
    using Cause = FichierTexte::Erreur::Cause;
    // Failures reported by the system keep the system's own description.
    if (erreur.cause == Cause::Systeme)
        return erreur.description;
    // "Not a file" takes Nuvaldo/20 and every other program-side cause takes Nuvaldo/21. Its "%%"
    // is replaced by the path with native separators.
    QString texte =
        messages.texte(erreur.cause == Cause::PasUnFichier ? u"Nuvaldo/20" : u"Nuvaldo/21");
    return texte.replace(QStringLiteral("%%"), QDir::toNativeSeparators(chemin));
}

void afficheErreur(Dialogues& dialogues, const Messages& messages,
                   const FichierTexte::Erreur& erreur, const QString& chemin)
{
    afficheErreur(dialogues, messages, erreur.numero, descriptionErreur(messages, erreur, chemin));
}
