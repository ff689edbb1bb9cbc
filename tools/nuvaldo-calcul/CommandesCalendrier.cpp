// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commandes.h"

#include "calendar/FetesMobiles.h"
#include "platform/real/RegionalReel.h"

#include <optional>
#include <utility>

namespace {

// Parses base-10 text into an int and gives nothing when the text is not a whole number that fits
// in an int, for instance "12a".
std::optional<int> entier(const QString& texte)
{
    bool ok = false;
    const int n = texte.toInt(&ok, 10);
    return ok ? std::optional(n) : std::nullopt;
}

// A year is accepted only from Calendrier::kAnneeMin to Calendrier::kAnneeMax, both bounds
// included; anything else, or text that is not a number, gives nothing.
std::optional<int> annee(const QString& texte)
{
    const auto n = entier(texte);
    if (!n || *n < Calendrier::kAnneeMin || *n > Calendrier::kAnneeMax)
        return std::nullopt;
    return n;
}

void ecrit(QTextStream& sortie, const QString& nom, QDate date)
{
    ecritLigne(sortie, nom, date.toString(Qt::ISODate));
}

} // namespace

// Takes exactly two arguments, a year and an LCID. An LCID of 0 is accepted, but a negative one is
// refused with status 2. January 1 of the requested year is passed as the current day.
int commandeFetes(const QStringList& arguments, QTextStream& sortie)
{
    if (arguments.size() != 2)
        return 2;
    const auto an = annee(arguments[0]);
    const auto lcid = entier(arguments[1]);
    if (!an || !lcid || *lcid < 0)
        return 2;
    // The clock changes are those of the system's zone (TZ first), as in
    // the program. The next one depends on today, not on the year: it is
    // left out.
    const FetesMobiles f = Calendrier::calculeFetesMobiles(*an, *lcid, QDate(*an, 1, 1),
                                                           RegionalReel().fuseauHoraire());
    // The order of this array is the order of the output lines. Maundy Thursday is not a field of
    // FetesMobiles, so it is computed separately from the year.
    const std::pair<const char*, QDate> champs[] = {
        {"paques", f.paques},
        {"vendrediSaint", f.vendrediSaint},
        {"lundiPaques", f.lundiPaques},
        {"ascension", f.ascension},
        {"pentecote", f.pentecote},
        {"lundiPentecote", f.lundiPentecote},
        {"feteDieu", f.feteDieu},
        {"feteDuTravail", f.feteDuTravail},
        {"thanksgiving", f.thanksgiving},
        {"journeePatriotes", f.journeePatriotes},
        {"feteDesMeres", f.feteDesMeres},
        {"heureEte", f.heureEte},
        {"heureHiver", f.heureHiver},
        {"jeudiSaint", Calendrier::getJeudiSaint(*an)},
    };
    for (const auto& [nom, date] : champs)
        ecrit(sortie, QString::fromLatin1(nom), date);
    return 0;
}

int commandePaques(const QStringList& arguments, QTextStream& sortie)
{
    if (arguments.size() != 2)
        return 2;
    const auto de = annee(arguments[0]);
    const auto a = annee(arguments[1]);
    // The range is inclusive. "paques 2024 2026" prints three lines keyed 2024, 2025 and 2026, and
    // equal years print one line. A start year after the end year is refused.
    if (!de || !a || *de > *a)
        return 2;
    for (int y = *de; y <= *a; ++y)
        ecrit(sortie, QString::number(y), Calendrier::getPaques(y));
    return 0;
}
