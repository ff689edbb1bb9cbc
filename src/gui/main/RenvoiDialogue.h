// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HoteDialogue.h"

// What every dialog asks of the main window, handed on to it by the pieces
// that answer a subsystem's windows.
class RenvoiDialogue : public virtual HoteDialogue
{
public:
    explicit RenvoiDialogue(HoteDialogue& principale) : principale_(principale) {}

    void activeFenetrePrincipale(bool actif) override
    {
        principale_.activeFenetrePrincipale(actif);
    }
    void fenetrePrincipaleRendue() override { principale_.fenetrePrincipaleRendue(); }
    void etatSansRappel() override { principale_.etatSansRappel(); }
    void ouvreAide() override { principale_.ouvreAide(); }
    QRect geometriePrincipale() const override { return principale_.geometriePrincipale(); }

private:
    HoteDialogue& principale_;
};
