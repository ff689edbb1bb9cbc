// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own work with many reminders: its load within the
// process (start-up and filling), and the refresh after a change.
#include "BancFenetre.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using BancFenetre::Banc;

void BM_chargeFenetre(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    for (auto _ : state)
        banc.charge();
}
BENCHMARK(BM_chargeFenetre)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_rafraichitRappels(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    for (auto _ : state)
        banc.fenetre->rafraichitRappels();
}
BENCHMARK(BM_rafraichitRappels)->Arg(10000)->Unit(benchmark::kMillisecond);

// Deleting the framed reminder, file rewrite and window refresh included;
// the reminder is put back outside the timing.
void BM_effaceRappelAffiche(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    Programme& p = *banc.programme;
    for (auto _ : state) {
        state.PauseTiming();
        const Rappel r = p.rappels->litRappels().at(p.navigation.indexAffiche - 1);
        state.ResumeTiming();
        banc.fenetre->effaceRappelAffiche();
        state.PauseTiming();
        p.rappels->ajouteRappel(QStringLiteral("%1").arg(r.jour, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(r.mois, 2, 10, QLatin1Char('0')), r.texte);
        banc.fenetre->rafraichitRappels();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_effaceRappelAffiche)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BancFenetre::lance(argc, argv);
}
