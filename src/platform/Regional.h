// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTimeZone>

// The user's regional settings: the locale whose formats, names and
// separators the program follows, and the time zone whose clock changes it
// announces.
class Regional
{
public:
    virtual ~Regional() = default;

    virtual QLocale locale() const = 0;
    // The locale of the system as a whole (for the language choice).
    virtual QLocale localeSysteme() const { return locale(); }
    virtual QTimeZone fuseauHoraire() const = 0;
};
