// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// What a dialog opened from the main window asks of it.
class HoteDialogue
{
public:
    virtual ~HoteDialogue() = default;

    // Busy (false) while the dialog is open, active again (true) after.
    virtual void activeFenetrePrincipale(bool actif) = 0;
    // The dialog closed: the main window as it was before (its empty state
    // when there is no reminder), with the focus.
    virtual void fenetrePrincipaleRendue() = 0;
    // The main window's state with no reminder at all.
    virtual void etatSansRappel() = 0;
    // The program's help (F1).
    virtual void ouvreAide() = 0;
    // Where the main window stands on the screen, its frame included.
    virtual QRect geometriePrincipale() const = 0;
};
