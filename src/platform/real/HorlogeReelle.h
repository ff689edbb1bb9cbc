// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Horloge.h"

// The computer's own clock: local and UTC times from Qt, time since boot from the kernel.
class HorlogeReelle : public Horloge
{
public:
    QDateTime maintenant() const override { return QDateTime::currentDateTime(); }
    QDateTime maintenantUtc() const override { return QDateTime::currentDateTimeUtc(); }
    qint64 msDepuisDemarrage() const override;
};
