// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// What the calendar views ask of the main window, in the user's terms.
class HoteVues
{
public:
    virtual ~HoteVues() = default;

    // Busy (false) while a view that changes reminders is open, normal
    // (true) after: what the main window does while a dialog is open.
    virtual void activeFenetrePrincipale(bool actif) = 0;
    // The program's help (F1).
    virtual void ouvreAide() = 0;
    // Where the main window stands on the screen, its frame included.
    virtual QRect geometriePrincipale() const = 0;
    // The 8-day list was shown (true) or closed (false).
    virtual void septJoursChange(bool affiche) = 0;
    // A reminder was added, changed or deleted.
    virtual void marqueRappelsModifies() = 0;
    // The quarter view closed: the main window back up to date, with the
    // 8-day list when `rouvrirSeptJours`.
    virtual void trimestreFerme(bool rouvrirSeptJours) = 0;
};
