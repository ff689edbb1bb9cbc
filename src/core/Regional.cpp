#include "Regional.h"

#include <QDate>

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
