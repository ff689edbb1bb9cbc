// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "moon/Lune.h"
#include "platform/Horloge.h"
#include "prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

namespace {

class HorlogeFixe : public Horloge
{
public:
    QDateTime maintenant() const override { return maintenantUtc(); }
    QDateTime maintenantUtc() const override
    {
        return QDateTime(QDate(2024, 3, 24), QTime(12, 0), QTimeZone::utc());
    }
    qint64 msDepuisDemarrage() const override { return 0; }
};

struct Banc
{
    HorlogeFixe horloge;
    Messages messages;
    ReglagesRegionaux regional;
    QLocale locale{QLocale::French, QLocale::France};
    Options options;
    Lune lune{horloge, messages, regional, locale, options};
};

// One position with its texts, one instant after another.
void BM_calculePositionLune(benchmark::State& state)
{
    Banc b;
    b.lune.lireHeureUT();
    int jour = 0;
    for (auto _ : state) {
        b.lune.instant.jourUT = qint16(1 + jour++ % 28);
        b.lune.calculePositionLune();
        benchmark::DoNotOptimize(b.lune.position.pourcentageEclaire);
    }
}
BENCHMARK(BM_calculePositionLune)->Unit(benchmark::kMicrosecond);

// The numbers alone, without the texts.
void BM_calculeNombres(benchmark::State& state)
{
    InstantUT instant{2024, 3, 24, 12, 0, 0};
    PositionLune position;
    for (auto _ : state) {
        instant.jourUT = qint16(1 + instant.jourUT % 28);
        TheorieLune::calculeNombres(instant, position);
        benchmark::DoNotOptimize(position.pourcentageEclaire);
    }
}
BENCHMARK(BM_calculeNombres)->Unit(benchmark::kMicrosecond);

// The whole search as the refresh runs it: 31 days, no full or new moon
// found before the end (a day just after a full moon).
void BM_chercheProchainesLunes(benchmark::State& state)
{
    Banc b;
    b.lune.lireHeureUT();
    b.lune.instant.heureUT = 11;
    for (auto _ : state) {
        b.lune.estPleineLune = false;
        b.lune.estNouvelleLune = false;
        b.lune.chercheProchainesLunes();
        benchmark::DoNotOptimize(b.lune.datePleineLune);
    }
}
BENCHMARK(BM_chercheProchainesLunes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
