#pragma once

#include "platform/Regional.h"

// Qt reads LC_ALL, LC_TIME and LANG itself.
class RegionalReel : public Regional
{
public:
    QLocale locale() const override { return QLocale::system(); }
};
