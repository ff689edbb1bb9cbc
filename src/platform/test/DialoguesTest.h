// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogues.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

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
        const Ouverture ouverte(*this);
        boites.append({texte, titre, icone, false, false});
        attend();
    }

    // Takes the next scripted answer; with none left, the box's default button.
    bool question(const QString& texte, const QString& titre, Icone icone,
                  bool ouiParDefaut) override
    {
        const Ouverture ouverte(*this);
        boites.append({texte, titre, icone, true, ouiParDefaut});
        attend();
        return reponses.isEmpty() ? ouiParDefaut : reponses.takeFirst();
    }

    QList<Boite> boites;
    QList<bool> reponses;
    // Runs once, while the next box is open (as the user takes time to answer).
    std::function<void()> pendantLaProchaine;

private:
    void attend()
    {
        if (auto pendant = std::exchange(pendantLaProchaine, {}))
            pendant();
    }
};
