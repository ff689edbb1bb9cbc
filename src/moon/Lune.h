// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Dates.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class Horloge;
class Messages;
struct Options;
struct ReglagesRegionaux;

// The instant of a computation, in universal time.
struct InstantUT
{
    qint16 anneeUT = 2000;
    qint16 moisUT = 1;
    qint16 jourUT = 1;
    qint16 heureUT = 0;
    qint16 minuteUT = 0;
    float secondeUT = 0;
};

// Where the Moon stands at the instant and how much of it is lit; angles in
// radians unless said otherwise. A step that fails keeps its field as it was.
struct PositionLune
{
    double jourJulien = 0;
    double longitudeLune = 0;
    double latitudeLune = 0;
    double distanceLune = 0; // km
    double longitudeSoleil = 0;
    double obliquite = 0;
    double ascensionDroite = 0; // hours
    double declinaison = 0;     // degrees
    double elongation = 0;
    bool estALEst = false;
    double angleDePhase = 0;
    double pourcentageEclaire = 0; // one decimal

    QString texteLongitude;
    QString texteLatitude;
    QString texteDistance;
    QString texteParallaxe;
    QString texteAscensionDroite;
    QString texteDeclinaison;
    QString texteElongation;
    QString textePhase;
    QString texteJourHeure;
};

namespace TheorieLune {

// Fundamental arguments in radians at T centuries from J2000: Ω and M as
// they come, the others reduced to one turn but ζ.
struct Arguments
{
    double omega;
    double lPrime;
    double m;
    double f;
    double mPrime;
    double d;
    double zeta;
    double ve;
    double te;
    double ma;
    double ju;
};
Arguments arguments(double t);

// Nutation in longitude and obliquity, arcseconds.
struct Nutation
{
    double deltaPsi;
    double deltaEpsilon;
};
Nutation nutation(const Arguments& a, double t);

// Julian day of a calendar date and time (Gregorian from 15 October 1582).
double jourJulien(const InstantUT& instant);

// The numbers of a position (every field but the texts).
void calculeNombres(const InstantUT& instant, PositionLune& position);

// An angle in degrees, with the value of π the texts have always used.
double degres(double radians);

} // namespace TheorieLune

namespace PhasesLune {

struct LunesTrouvees
{
    std::optional<QDate> pleine;
    std::optional<QDate> nouvelle;
};

// The days of the next full and new moons among the `nbJours` days from
// `premier`, `fraction` giving a day's lit fraction at the hour searched.
// A full moon falls on the first day lit 99.6 % or more, or else on the
// most lit day of its lunation (lit more than the day before, no less than
// the day after), so a lunation whose hours all miss the threshold still
// has its day; a new moon likewise at 0.4 % or on the least lit day. The
// days just before and after the span are asked for too.
LunesTrouvees cherche(QDate premier, int nbJours, const std::function<double(QDate)>& fraction);

} // namespace PhasesLune

// What the main window's moon icon shows after a refresh.
enum class ImageLune
{
    Generique,
    PleineLune,
    NouvelleLune
};

struct IconeLune
{
    ImageLune image = ImageLune::Generique;
    QString infobulle;
    // The drawn shape stands over the picture (`picLune` shown), drawn for
    // `fraction` lit on the side `estALEst`.
    bool afficherForme = false;
    double fraction = 0;
    bool estALEst = false;
};

// The Moon module: the input instant, the last position computed with its
// texts, the full/new state of today and the dates of the next full and new
// moons. The texts follow the language of `messages`, the number and date
// formats of `locale` and the time separator of `regional`.
class Lune
{
public:
    Lune(const Horloge& horloge, const Messages& messages, const ReglagesRegionaux& regional,
         const QLocale& locale, const Options& options);

    InstantUT instant;
    PositionLune position;

    // The clock in universal time into `instant`, milliseconds dropped.
    void lireHeureUT();
    // `position` and all its texts for `instant`.
    void calculePositionLune();

    bool estPleineLune = false;
    bool estNouvelleLune = false;
    // Dates::origine() (the zero date) until a search has found one.
    QDate datePleineLune = Dates::origine();
    QDate dateNouvelleLune = Dates::origine();

    // The whole refresh: position now, icon, then the search at 11 h UT.
    const IconeLune& actualiseLune();
    // Full at 99.6 % lit or more, new at 0.4 % or less (single precision).
    const IconeLune& choisitIconeLune(double f);
    // Tests one day after another from tomorrow (a week later on a full or
    // new moon day), at the hour already in `instant`, for up to 31 days:
    // a full and a new moon always lie within them.
    void chercheProchainesLunes();

    // The last choice of `choisitIconeLune`.
    const IconeLune& icone() const { return icone_; }

private:
    void composeTextes();

    const Horloge& horloge_;
    const Messages& messages_;
    const ReglagesRegionaux& regional_;
    const QLocale& locale_;
    const Options& options_;
    IconeLune icone_;
};
