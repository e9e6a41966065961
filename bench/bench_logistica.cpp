// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// "Disegna Logistica" against the bare chain of map steps it is made of.

#include "bifurcation.h"
#include "chain.h"
#include "entry.h"
#include "plot_boxes.h"
#include "ratios.h"
#include "vector_state.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int repetitions = 9;

// What the button does: the box back to its background picture (the image
// goes), a one-pixel pen, and the diagram, which makes the image, fills it
// with the background and draws.
void logistica(benchmark::State& state, bench::Entry entry) {
    bench::Pic2 pic2;
    const QRgb orange = canvas::rgb(255, 180, 0);
    for (auto _ : state) {
        pic2.box->Refresh();
        pic2.box->setDrawWidth(1);
        bench::enter(entry);
        drawBifurcation(*pic2.box, orange);
        benchmark::ClobberMemory();
    }
}

void BM_Logistica(benchmark::State& state) {
    logistica(state, bench::Entry::Clean);
}

void BM_LogisticaDirty(benchmark::State& state) {
    logistica(state, bench::Entry::Dirty);
}

// The 700,000 dependent steps alone, entered clean.
void BM_Chain(benchmark::State& state) {
    for (auto _ : state) {
        canvas::clearUpperVectorState();
        benchmark::DoNotOptimize(bench::bareChain());
    }
}

} // namespace

BENCHMARK(BM_Chain)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Logistica)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_LogisticaDirty)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
const bench::RegisterRatio logisticaRatio{{"logistica/chain", "BM_Logistica", "BM_Chain", 1}};
const bench::RegisterRatio logisticaDirtyRatio{
    {"logistica-dirty/chain", "BM_LogisticaDirty", "BM_Chain", 3}};
} // namespace
