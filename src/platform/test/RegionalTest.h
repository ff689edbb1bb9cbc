// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Regional.h"

class RegionalTest : public Regional
{
public:
    // French as spoken in France unless the test gives another locale; regle changes it later.
    explicit RegionalTest(QLocale locale = QLocale(QLocale::French, QLocale::France))
        : locale_(std::move(locale))
    {
    }

    QLocale locale() const override { return locale_; }
    void regle(const QLocale& locale) { locale_ = locale; }

    // The zone does not follow the locale. Changing the locale with regle keeps Europe/Paris until
    // regleFuseau is called.
    QTimeZone fuseauHoraire() const override { return fuseau_; }
    void regleFuseau(const QTimeZone& fuseau) { fuseau_ = fuseau; }

private:
    QLocale locale_;
    // The zone of the default French user.
    QTimeZone fuseau_{QByteArrayLiteral("Europe/Paris")};
};
