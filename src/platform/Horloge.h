// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

class Horloge
{
public:
    virtual ~Horloge() = default;

    virtual QDateTime maintenant() const = 0;
    virtual QDateTime maintenantUtc() const = 0;
    // Milliseconds since the computer started.
    virtual qint64 msDepuisDemarrage() const = 0;

    QDate aujourdhui() const { return maintenant().date(); }
};
