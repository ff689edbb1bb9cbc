#include "Erreurs.h"

#include "Messages.h"
#include "platform/Dialogues.h"

void afficheErreur(Dialogues& dialogues, const Messages& messages, int numero,
                   const QString& description)
{
    dialogues.message(description, messages.texte(u"Erreur/1") + QString::number(numero),
                      Dialogues::Icone::Critique);
}
