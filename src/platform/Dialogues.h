// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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

    // A box is open: whatever would delete the window under it (the reload
    // at the day change) waits until it is answered.
    bool boiteOuverte() const { return ouvertes_ > 0; }

protected:
    // Counts one box as open for as long as it lives.
    class Ouverture
    {
    public:
        explicit Ouverture(Dialogues& dialogues) : d_(dialogues) { ++d_.ouvertes_; }
        ~Ouverture() { --d_.ouvertes_; }
        Ouverture(const Ouverture&) = delete;
        Ouverture& operator=(const Ouverture&) = delete;

    private:
        Dialogues& d_;
    };

private:
    int ouvertes_ = 0;
};
