#pragma once

#include <QString>

// Message boxes. Texts and titles arrive complete; an empty title shows the
// application title.
class Dialogues
{
public:
    enum class Icone
    {
        Aucune,
        Information,
        Question,
        Avertissement,
        Critique
    };

    virtual ~Dialogues() = default;

    // OK button only.
    virtual void message(const QString& texte, const QString& titre, Icone icone) = 0;
    // Yes and No buttons; returns true for Yes.
    virtual bool question(const QString& texte, const QString& titre, Icone icone,
                          bool ouiParDefaut) = 0;
};
