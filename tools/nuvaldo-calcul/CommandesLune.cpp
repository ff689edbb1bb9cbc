// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commandes.h"

#include "core/Regional.h"
#include "i18n/Messages.h"
#include "moon/Lune.h"
#include "platform/Horloge.h"
#include "platform/real/RegionalReel.h"
#include "prefs/Preferences.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// A clock stopped at the instant given on the command line, which stands for
// both universal and local time.
class HorlogeArretee : public Horloge
{
public:
    // The same instant is returned as both local and universal time, so the Moon module sees no
    // offset between them.
    explicit HorlogeArretee(QDateTime instant) : instant_(std::move(instant)) {}

    QDateTime maintenant() const override { return instant_; }
    QDateTime maintenantUtc() const override { return instant_; }
    // Time since start is always 0 because the clock never advances.
    qint64 msDepuisDemarrage() const override { return 0; }

private:
    QDateTime instant_;
};

// YYYY-MM-DDTHH:MM:SS in universal time, alone on the line.
QDateTime instantArgument(const QStringList& arguments)
{
    // Exactly one argument is required, and it is split at each 'T'. "2024-01-01T12:00:00" gives
    // two parts. Any other argument count, or a second 'T', gives a different part count and an
    // invalid result.
    const QStringList parties =
        arguments.size() == 1 ? arguments.first().split(u'T') : QStringList();
    if (parties.size() != 2)
        return {};
    const QDate jour = QDate::fromString(parties[0], QStringLiteral("yyyy-MM-dd"));
    // The formats are strict: "12:00" without seconds, or "2024-1-01" without a padded month,
    // fails to parse.
    const QTime heure = QTime::fromString(parties[1], QStringLiteral("HH:mm:ss"));
    if (!jour.isValid() || !heure.isValid())
        return {};
    // The parsed fields are taken as UTC, whatever the local zone is.
    return QDateTime(jour, heure, QTimeZone::utc());
}

// The Moon module as the program sets it up, on the environment's locale.
struct Contexte
{
    // Members are built in declaration order: horloge, messages, locale, regional, options, lune.
    // regional is built from locale, and lune from the five members above it. Moving lune or
    // locale earlier in the declarations would hand them members that are not yet constructed.
    explicit Contexte(const QDateTime& instant)
        : horloge(instant), locale(RegionalReel().locale()), regional(reglagesDepuisLocale(locale)),
          lune(horloge, messages, regional, locale, options)
    {
    }

    HorlogeArretee horloge;
    Messages messages;
    QLocale locale;
    ReglagesRegionaux regional;
    Options options;
    Lune lune;
};

QString nombre(double x)
{
    // Fixed notation with nine decimals, so 0.5 is printed as "0.500000000" and outputs line up
    // for comparison.
    return QString::number(x, 'f', 9);
}

QString booleen(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

QString degres(double radians)
{
    // Angle fields are turned from radians into degrees before formatting, so a value of π prints
    // as 180.000000000.
    return nombre(TheorieLune::degres(radians));
}

// Runs `travail` on the Moon module set up for the instant of the command
// line; 2 when the arguments are not one such instant.
template <typename Travail> int avecLune(const QStringList& arguments, Travail travail)
{
    const QDateTime instant = instantArgument(arguments);
    if (!instant.isValid())
        return 2;
    // A new context is built for each command, so nothing carries over between runs.
    Contexte c(instant);
    travail(c.lune);
    return 0;
}

} // namespace

int commandeLune(const QStringList& arguments, QTextStream& sortie)
{
    return avecLune(arguments, [&sortie](Lune& lune) {
        // The clock's instant is read before the position is computed. The fields below are then
        // read from lune.position.
        lune.lireHeureUT();
        lune.calculePositionLune();
        const PositionLune& p = lune.position;
        ecritLigne(sortie, u"jourJulien", nombre(p.jourJulien));
        ecritLigne(sortie, u"longitudeLune", degres(p.longitudeLune));
        ecritLigne(sortie, u"latitudeLune", degres(p.latitudeLune));
        ecritLigne(sortie, u"distanceLune", nombre(p.distanceLune));
        ecritLigne(sortie, u"longitudeSoleil", degres(p.longitudeSoleil));
        ecritLigne(sortie, u"obliquite", degres(p.obliquite));
        // Right ascension and declination are printed through nombre as they are stored, with no
        // degree conversion, unlike the angle fields.
        ecritLigne(sortie, u"ascensionDroite", nombre(p.ascensionDroite));
        ecritLigne(sortie, u"declinaison", nombre(p.declinaison));
        ecritLigne(sortie, u"elongation", degres(p.elongation));
        ecritLigne(sortie, u"angleDePhase", degres(p.angleDePhase));
        ecritLigne(sortie, u"estALEst", booleen(p.estALEst));
        ecritLigne(sortie, u"pourcentageEclaire", nombre(p.pourcentageEclaire));
        // The text fields are printed as the module formats them, using the locale of the
        // environment.
        ecritLigne(sortie, u"texteLongitude", p.texteLongitude);
        ecritLigne(sortie, u"texteLatitude", p.texteLatitude);
        ecritLigne(sortie, u"texteDistance", p.texteDistance);
        ecritLigne(sortie, u"texteParallaxe", p.texteParallaxe);
        ecritLigne(sortie, u"texteAscensionDroite", p.texteAscensionDroite);
        ecritLigne(sortie, u"texteDeclinaison", p.texteDeclinaison);
        ecritLigne(sortie, u"texteElongation", p.texteElongation);
        ecritLigne(sortie, u"textePhase", p.textePhase);
        ecritLigne(sortie, u"texteJourHeure", p.texteJourHeure);
    });
}

int commandeLunes(const QStringList& arguments, QTextStream& sortie)
{
    return avecLune(arguments, [&sortie](Lune& lune) {
        // The full-moon and new-moon flags and dates are read only after this update. The dates
        // are printed in ISO form.
        lune.actualiseLune();
        ecritLigne(sortie, u"estPleineLune", booleen(lune.estPleineLune));
        ecritLigne(sortie, u"estNouvelleLune", booleen(lune.estNouvelleLune));
        ecritLigne(sortie, u"datePleineLune", lune.datePleineLune.toString(Qt::ISODate));
        ecritLigne(sortie, u"dateNouvelleLune", lune.dateNouvelleLune.toString(Qt::ISODate));
    });
}
