// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// "Logistica" of the sensitivity screen against the same bare chain.

#include "coloured_bifurcation.h"
#include "entry.h"
#include "plot_boxes.h"
#include "ratios.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int repetitions = 9;

// The same kinds of work as "Disegna Logistica": the plot back to its
// background (the image goes), a one-pixel pen, and the diagram, which makes
// the image, fills it and draws.
void coloured(benchmark::State& state, bench::Entry entry) {
    bench::Picture1 picture1;
    for (auto _ : state) {
        picture1.box->Refresh();
        picture1.box->setDrawWidth(1);
        bench::enter(entry);
        drawColouredBifurcation(*picture1.box);
        benchmark::ClobberMemory();
    }
}

void BM_Coloured(benchmark::State& state) {
    coloured(state, bench::Entry::Clean);
}

void BM_ColouredDirty(benchmark::State& state) {
    coloured(state, bench::Entry::Dirty);
}

} // namespace

BENCHMARK(BM_Coloured)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_ColouredDirty)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
const bench::RegisterRatio colouredRatio{{"coloured/chain", "BM_Coloured", "BM_Chain", 2}};
const bench::RegisterRatio colouredDirtyRatio{
    {"coloured-dirty/chain", "BM_ColouredDirty", "BM_Chain", 4}};
} // namespace
