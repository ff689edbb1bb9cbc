// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lcid.h"

#include <array>

namespace Lcid {

namespace {

// One row of the table: a Windows locale identifier, the Qt language and territory it stands for,
// and the number that codePays returns for that territory.
struct Correspondance
{
    qint32 lcid;
    QLocale::Language langue;
    QLocale::Territory territoire;
    // Rows that share a territory carry the same value here (Switzerland 41 in three rows, Canada
    // 1 in two), so codePays gives the same answer whichever row it reaches first.
    int indicatif;
};

// The first row of a language is the one used when only the language matches.
constexpr std::array kTable{
    Correspondance{1036, QLocale::French, QLocale::France, 33},
    Correspondance{2060, QLocale::French, QLocale::Belgium, 32},
    Correspondance{3084, QLocale::French, QLocale::Canada, 1},
    Correspondance{4108, QLocale::French, QLocale::Switzerland, 41},
    Correspondance{5132, QLocale::French, QLocale::Luxembourg, 352},
    Correspondance{6156, QLocale::French, QLocale::Monaco, 377},
    Correspondance{1033, QLocale::English, QLocale::UnitedStates, 1},
    Correspondance{2057, QLocale::English, QLocale::UnitedKingdom, 44},
    Correspondance{3081, QLocale::English, QLocale::Australia, 61},
    Correspondance{4105, QLocale::English, QLocale::Canada, 1},
    Correspondance{5129, QLocale::English, QLocale::NewZealand, 64},
    Correspondance{6153, QLocale::English, QLocale::Ireland, 353},
    Correspondance{7177, QLocale::English, QLocale::SouthAfrica, 27},
    Correspondance{1031, QLocale::German, QLocale::Germany, 49},
    Correspondance{2055, QLocale::German, QLocale::Switzerland, 41},
    Correspondance{3079, QLocale::German, QLocale::Austria, 43},
    Correspondance{4103, QLocale::German, QLocale::Luxembourg, 352},
    Correspondance{3082, QLocale::Spanish, QLocale::Spain, 34},
    Correspondance{2058, QLocale::Spanish, QLocale::Mexico, 52},
    Correspondance{11274, QLocale::Spanish, QLocale::Argentina, 54},
    Correspondance{1040, QLocale::Italian, QLocale::Italy, 39},
    Correspondance{2064, QLocale::Italian, QLocale::Switzerland, 41},
    Correspondance{1043, QLocale::Dutch, QLocale::Netherlands, 31},
    Correspondance{2067, QLocale::Dutch, QLocale::Belgium, 32},
    Correspondance{1030, QLocale::Danish, QLocale::Denmark, 45},
    Correspondance{1053, QLocale::Swedish, QLocale::Sweden, 46},
    Correspondance{2077, QLocale::Swedish, QLocale::Finland, 358},
    Correspondance{1035, QLocale::Finnish, QLocale::Finland, 358},
    Correspondance{1044, QLocale::NorwegianBokmal, QLocale::Norway, 47},
    Correspondance{2070, QLocale::Portuguese, QLocale::Portugal, 351},
    Correspondance{1046, QLocale::Portuguese, QLocale::Brazil, 55},
    Correspondance{1055, QLocale::Turkish, QLocale::Turkey, 90},
    Correspondance{1045, QLocale::Polish, QLocale::Poland, 48},
    Correspondance{1029, QLocale::Czech, QLocale::CzechRepublic, 420},
    Correspondance{1038, QLocale::Hungarian, QLocale::Hungary, 36},
    Correspondance{1032, QLocale::Greek, QLocale::Greece, 30},
    Correspondance{1049, QLocale::Russian, QLocale::Russia, 7},
    Correspondance{1041, QLocale::Japanese, QLocale::Japan, 81},
    Correspondance{2052, QLocale::Chinese, QLocale::China, 86},
};

// A language's own name without the regional variant the locale data adds
// ("español de España", "British English"), as the system names it.
QString nomNatif(const QLocale& locale)
{
    // Seven languages get a fixed name; any other takes Qt's native language name with its first
    // letter raised, and an empty name stays empty because of the isEmpty test.
    switch (locale.language()) {
    case QLocale::French:
        return QStringLiteral("Français");
    case QLocale::English:
        return QStringLiteral("English");
    case QLocale::German:
        return QStringLiteral("Deutsch");
    case QLocale::Spanish:
        return QStringLiteral("Español");
    case QLocale::Italian:
        return QStringLiteral("Italiano");
    case QLocale::Dutch:
        return QStringLiteral("Nederlands");
    case QLocale::Portuguese:
        return QStringLiteral("Português");
    default: {
        QString nom = locale.nativeLanguageName();
        if (!nom.isEmpty())
            nom[0] = nom.at(0).toUpper();
        return nom;
    }
    }
}

} // namespace

// An exact language and territory match returns at once; otherwise the first row of that language
// is kept. French in Switzerland gives 4108, while French in Senegal matches no territory and
// falls back to 1036.
qint32 depuisLocale(const QLocale& locale)
{
    const Correspondance* memeLangue = nullptr;
    for (const auto& c : kTable) {
        if (c.langue != locale.language())
            continue;
        if (c.territoire == locale.territory())
            return c.lcid;
        if (!memeLangue)
            memeLangue = &c;
    }
    // 0 when no row has the locale's language.
    return memeLangue ? memeLangue->lcid : 0;
}

// The first row with this identifier wins, with 1034 accepted as a second name for Spanish
// (Spain).
QLocale versLocale(qint32 lcid)
{
    for (const auto& c : kTable) {
        if (c.lcid == lcid)
            return QLocale(c.langue, c.territoire);
    }
    // The older identifier of Spanish (Spain).
    if (lcid == 1034)
        return QLocale(QLocale::Spanish, QLocale::Spain);
    // Any identifier not known here gives the C locale, which nomLangue turns into an empty name.
    return QLocale::c();
}

// 1036 gives the fixed "Français" followed by Qt's native name for France in parentheses.
QString nomLangue(qint32 lcid)
{
    const QLocale locale = versLocale(lcid);
    if (locale.language() == QLocale::C)
        return {};
    return nomNatif(locale) + QStringLiteral(" (") + locale.nativeTerritoryName() + u')';
}

// Only the territory is compared, whatever the language, and the first matching row wins; a
// territory with no row gives 0.
int codePays(const QLocale& locale)
{
    for (const auto& c : kTable) {
        if (c.territoire == locale.territory())
            return c.indicatif;
    }
    return 0;
}

} // namespace Lcid
