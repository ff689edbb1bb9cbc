// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"

// Qt reads LC_ALL, LC_TIME and LANG itself, and TZ before the system's zone.
class RegionalReel : public Regional
{
public:
    QLocale locale() const override { return QLocale::system(); }
    QTimeZone fuseauHoraire() const override { return QTimeZone::systemTimeZone(); }
};
