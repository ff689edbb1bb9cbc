// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Regional.h"

#include <QDate>

ReglagesRegionaux reglagesDepuisLocale(const QLocale& locale)
{
    ReglagesRegionaux r;
    r.sepDecimal = locale.decimalPoint();
    // The other separator a number may be typed with: "." when the locale uses ",", otherwise ",".
    r.sepDecimalAutre = r.sepDecimal == u"," ? QStringLiteral(".") : QStringLiteral(",");

    const QString formatCourt = locale.dateFormat(QLocale::ShortFormat);
    r.sepDate.clear();
    // Text between single quotes is literal in a Qt format, so nothing inside it is taken as the
    // separator.
    bool entreGuillemets = false;
    for (const QChar c : formatCourt) {
        if (c == u'\'') {
            entreGuillemets = !entreGuillemets;
            continue;
        }
        if (!entreGuillemets && !c.isLetterOrNumber()) {
            r.sepDate = c;
            break;
        }
    }
    // Only one visible, non-blank character is kept: "dd.MM.yy" keeps ".", while a format with no
    // separator, or a blank one, falls back to "/".
    const bool utilisable =
        r.sepDate.size() == 1 && r.sepDate[0].isPrint() && !r.sepDate[0].isSpace();
    if (!utilisable) {
        r.sepDateSysteme = r.sepDate;
        r.sepDate = QStringLiteral("/");
        r.sepDateRemplace = true;
    }

    const QString formatHeure = locale.timeFormat(QLocale::ShortFormat);
    r.sepHeure = QStringLiteral(":");
    for (const QChar c : formatHeure) {
        if (!c.isLetterOrNumber() && c != u'\'') {
            r.sepHeure = c;
            break;
        }
    }

    // 31 December 2002 has a day and a month that cannot be mixed up, and the year's digits hold
    // neither "31" nor "12".
    const QString exemple = locale.toString(QDate(2002, 12, 31), QLocale::ShortFormat);
    const qsizetype p31 = exemple.indexOf(u"31");
    const qsizetype p12 = exemple.indexOf(u"12");
    // When either number is missing, as with a month written out in words, day before month is
    // assumed.
    r.jourAvantMois = p31 < 0 || p12 < 0 || p31 < p12;
    return r;
}

QString formatHeureSansFuseau(const QLocale& locale)
{
    QString format;
    bool entreGuillemets = false;
    // The zone field "t" is dropped only outside quotes; the quotes themselves are copied.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            entreGuillemets = !entreGuillemets;
        else if (c == u't' && !entreGuillemets)
            continue;
        format.append(c);
    }
    // The brackets or the comma that only set the zone apart; scanned by
    // hand, as a regular expression would be compiled at each start.
    for (qsizetype i = 0; i < format.size();) {
        // An opener from "([{" is paired with the closer at the same index in ")]}"; a pair with
        // only blanks between, such as the "()" left from "(t)", is removed and the same index is
        // tested again.
        const qsizetype paire = QStringView(u"([{").indexOf(format.at(i));
        qsizetype j = i + 1;
        while (paire >= 0 && j < format.size() && format.at(j).isSpace())
            ++j;
        if (paire >= 0 && j < format.size() && format.at(j) == QStringView(u")]}").at(paire)) {
            format.remove(i, j - i + 1);
            continue;
        }
        ++i;
    }
    // Commas, semicolons and blanks left at either end once the zone is gone are cut; simplified()
    // then joins inner runs of blanks.
    const auto ponctuation = [](QChar c) { return c.isSpace() || c == u',' || c == u';'; };
    qsizetype debut = 0;
    qsizetype fin = format.size();
    while (debut < fin && ponctuation(format.at(debut)))
        ++debut;
    while (fin > debut && ponctuation(format.at(fin - 1)))
        --fin;
    return format.sliced(debut, fin - debut).simplified();
}
