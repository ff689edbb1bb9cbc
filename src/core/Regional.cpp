// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Regional.h"

#include <QDate>
#include <QRegularExpression>

ReglagesRegionaux reglagesDepuisLocale(const QLocale& locale)
{
    ReglagesRegionaux r;
    r.sepDecimal = locale.decimalPoint();
    r.sepDecimalAutre = r.sepDecimal == u"," ? QStringLiteral(".") : QStringLiteral(",");

    const QString formatCourt = locale.dateFormat(QLocale::ShortFormat);
    r.sepDate.clear();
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

    const QString exemple = locale.toString(QDate(2002, 12, 31), QLocale::ShortFormat);
    const qsizetype p31 = exemple.indexOf(u"31");
    const qsizetype p12 = exemple.indexOf(u"12");
    r.jourAvantMois = p31 < 0 || p12 < 0 || p31 < p12;
    return r;
}

QString formatHeureSansFuseau(const QLocale& locale)
{
    QString format;
    bool entreGuillemets = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            entreGuillemets = !entreGuillemets;
        else if (c == u't' && !entreGuillemets)
            continue;
        format.append(c);
    }
    // The brackets or the comma that only set the zone apart.
    static const QRegularExpression cadreVide(QStringLiteral(R"(\(\s*\)|\[\s*\]|\{\s*\})"));
    static const QRegularExpression ponctuationFinale(QStringLiteral(R"([\s,;]+$|^[\s,;]+)"));
    format.remove(cadreVide);
    format.remove(ponctuationFinale);
    return format.simplified();
}
