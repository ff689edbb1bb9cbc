#pragma once

#include "platform/Regional.h"

class RegionalTest : public Regional
{
public:
    explicit RegionalTest(QLocale locale = QLocale(QLocale::French, QLocale::France))
        : locale_(std::move(locale))
    {
    }

    QLocale locale() const override { return locale_; }
    void regle(const QLocale& locale) { locale_ = locale; }

private:
    QLocale locale_;
};
