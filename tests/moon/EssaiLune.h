// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "moon/Lune.h"
#include "platform/test/HorlogeTest.h"
#include "prefs/Preferences.h"

#include <QTimeZone>

// The Moon module on a set clock, French messages and locale.
struct EssaiLune
{
    explicit EssaiLune(QLocale l = QLocale(QLocale::French, QLocale::France)) : locale(l)
    {
        // As at start: the table read through a (here missing) language file.
        messages.getVariablesLangue(EtatLangue());
    }

    void regleUtc(QDate date, QTime heure)
    {
        horloge.regle(QDateTime(date, heure, QTimeZone::utc()));
    }
    void regleParis(QDate date, QTime heure)
    {
        horloge.regle(QDateTime(date, heure, QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    }
    // The input instant, whole seconds.
    QDateTime instantLu() const
    {
        const InstantUT& i = lune.instant;
        return QDateTime(QDate(i.anneeUT, i.moisUT, i.jourUT),
                         QTime(i.heureUT, i.minuteUT, int(i.secondeUT)), QTimeZone::utc());
    }
    // The position at an instant of universal time.
    const PositionLune& calcule(QDate date, QTime heure)
    {
        regleUtc(date, heure);
        lune.lireHeureUT();
        lune.calculePositionLune();
        return lune.position;
    }

    HorlogeTest horloge;
    Messages messages;
    ReglagesRegionaux regional;
    QLocale locale;
    Options options;
    Lune lune{horloge, messages, regional, locale, options};
};

constexpr double kDegres = 180 / 3.14159265358979323846;
