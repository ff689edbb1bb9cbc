// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HoteDialogue.h"

// What the configuration dialog asks of the main window.
class HoteConfig : public virtual HoteDialogue
{
public:
    // An option just stored (1, 4 to 9) shows at once on the main window.
    virtual void montreOption(int numero) = 0;
    // A new skin or language: the windows are loaded again with it.
    virtual void rechargeFenetres() = 0;
    // The notification settings changed: today's notification says at once
    // what it has not said yet today.
    virtual void annonceNouveautes() = 0;
};
