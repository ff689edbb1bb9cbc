#pragma once

#include "platform/Dialogues.h"

class DialoguesReel : public Dialogues
{
public:
    void message(const QString& texte, const QString& titre, Icone icone) override;
    bool question(const QString& texte, const QString& titre, Icone icone,
                  bool ouiParDefaut) override;
};
