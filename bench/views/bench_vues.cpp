// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar views' own work with many reminders, each with the reading
// of the reminder file it does: the quarter grid's content, the 8-day list,
// and the quarter view from the click on its icon to the view painted.
#include "../main/BancFenetre.h"
#include "gui/views/frmTrimestre.h"
#include "gui/widgets/IconeSurvol.h"
#include "views/SeptJours.h"
#include "views/Trimestre.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using BancFenetre::Banc;
using BancFenetre::kAujourdhui;

// The 93 cells of the busiest quarter, the file read included.
void BM_grilleTrimestre(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    Programme& p = *banc.programme;
    for (auto _ : state) {
        const QList<Rappel> rappels = p.rappels->litRappels();
        benchmark::DoNotOptimize(
            Trimestre::afficheTrimestre(rappels, 2014, 0, kAujourdhui, p.locale, p.messages));
    }
}
BENCHMARK(BM_grilleTrimestre)->Arg(10000)->Unit(benchmark::kMillisecond);

// The 8-day list's lines, the file read included.
void BM_getNext7(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    Programme& p = *banc.programme;
    ContexteSeptJours c;
    c.aujourdhui = kAujourdhui;
    c.indexProchainAuDemarrage = p.navigation.indexProchainAuDemarrage;
    c.changementHeure = p.fetesAnneeCourante.changementHeure;
    c.feteDesMeres = p.fetesAnneeCourante.feteDesMeres;
    c.estFrancais = true;
    for (auto _ : state) {
        const QList<Rappel> rappels = p.rappels->litRappels();
        benchmark::DoNotOptimize(getNext7(rappels, c, p.locale, p.messages));
    }
}
BENCHMARK(BM_getNext7)->Arg(10000)->Unit(benchmark::kMillisecond);

frmTrimestre* vueOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = qobject_cast<frmTrimestre*>(w); v && v->isVisible())
            return v;
    }
    return nullptr;
}

// From the click on the quarter icon to the view painted whole; closing
// it, which reloads the main window, is not counted.
void BM_clicTrimestre(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    banc.fenetre->show();
    auto* icone = banc.fenetre->findChild<IconeSurvol*>(QStringLiteral("imaTrim_0"));
    for (auto _ : state) {
        Q_EMIT icone->clicked();
        frmTrimestre* vue = vueOuverte();
        if (!vue) {
            state.SkipWithError("no quarter view");
            break;
        }
        vue->repaint();
        state.PauseTiming();
        vue->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_clicTrimestre)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BancFenetre::lance(argc, argv);
}
