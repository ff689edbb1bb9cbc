#pragma once

#include "platform/Dialogues.h"

#include <QList>
#include <QString>

// Records every box shown and answers questions from a script.
class DialoguesTest : public Dialogues
{
public:
    struct Boite
    {
        QString texte;
        QString titre;
        Icone icone;
        bool estQuestion;
        bool ouiParDefaut;
    };

    void message(const QString& texte, const QString& titre, Icone icone) override
    {
        boites.append({texte, titre, icone, false, false});
    }

    // Takes the next scripted answer; with none left, the box's default button.
    bool question(const QString& texte, const QString& titre, Icone icone,
                  bool ouiParDefaut) override
    {
        boites.append({texte, titre, icone, true, ouiParDefaut});
        return reponses.isEmpty() ? ouiParDefaut : reponses.takeFirst();
    }

    QList<Boite> boites;
    QList<bool> reponses;
};
