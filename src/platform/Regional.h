#pragma once

#include <QLocale>

// The user's regional settings: the locale whose formats, names and
// separators the program follows.
class Regional
{
public:
    virtual ~Regional() = default;

    virtual QLocale locale() const = 0;
    // The locale of the system as a whole (for the language choice).
    virtual QLocale localeSysteme() const { return locale(); }
};
