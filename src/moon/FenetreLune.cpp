// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FenetreLune.h"

#include "Lune.h"
#include "i18n/Messages.h"

TextesFenetreLune textesFenetreLune(const Lune& lune, const Messages& m, const QLocale& locale)
{
    const QString pleine = locale.toUpper(m(u"Lune/3"));
    const QString nouvelle = locale.toUpper(m(u"Lune/4"));
    const QString format = QStringLiteral("dddd d MMMM yyyy");
    TextesFenetreLune t;
    // etiPhase stays empty on a day that is neither full nor new. The same upper-cased names label
    // both date lines, each followed by the weekday, day, month and year in the locale's words.
    if (lune.estPleineLune)
        t.etiPhase = pleine;
    else if (lune.estNouvelleLune)
        t.etiPhase = nouvelle;
    t.etiTxt = m(u"Lune/2");
    t.etiPL = pleine + QStringLiteral(" : ") + locale.toString(lune.datePleineLune, format);
    t.etiNL = nouvelle + QStringLiteral(" : ") + locale.toString(lune.dateNouvelleLune, format);
    return t;
}
