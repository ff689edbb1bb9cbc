// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HoteDialogue.h"

#include <QString>

// The main window as the alarm sees it: where the pending alarm shows.
class HoteAlarme : public virtual HoteDialogue
{
public:
    // A pending alarm: the time left, and which of the two dots shows.
    virtual void montreAlarme(const QString& tempsRestant, bool clignote) = 0;
    // No alarm any more.
    virtual void retireAlarme() = 0;
};
