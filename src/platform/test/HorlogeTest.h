// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Horloge.h"

// A clock that stands still until the test sets it with regle or moves it with avance. By default
// it stands at a fixed local time.
class HorlogeTest : public Horloge
{
public:
    explicit HorlogeTest(QDateTime instant = QDateTime(QDate(2014, 3, 1), QTime(10, 0)))
        : instant_(std::move(instant))
    {
    }

    QDateTime maintenant() const override { return instant_; }
    QDateTime maintenantUtc() const override { return instant_.toUTC(); }
    qint64 msDepuisDemarrage() const override { return msDemarrage; }

    void regle(const QDateTime& instant) { instant_ = instant; }
    void avance(qint64 secondes) { instant_ = instant_.addSecs(secondes); }

    // Time since boot, returned unchanged: 90 * 60 * 1000 is 5,400,000 ms, an hour and a half.
    qint64 msDemarrage = 90 * 60 * 1000;

private:
    QDateTime instant_;
};
