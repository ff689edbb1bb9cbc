// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// What the import window asks of the window it was opened from.
class HoteImport
{
public:
    virtual ~HoteImport() = default;

    // The window the import was asked from waits while it is open (true)
    // and comes back when it closes (false).
    virtual void attendImport(bool enAttente) = 0;
    // The program's help (F1).
    virtual void ouvreAide() = 0;
    // The reminder file was replaced: every window shows the new reminders,
    // then the user is told, with where the replaced files were kept.
    virtual void sauvegardeImportee(const QStringList& copies) = 0;
    // Reminders were added (an address book's birthdays): every window
    // shows them.
    virtual void rappelsAjoutes() = 0;
};
