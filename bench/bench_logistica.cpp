// "Disegna Logistica" against the bare chain of map steps it is made of.

#include "background_picture.h"
#include "bifurcation.h"
#include "bifurcation_sweep.h"
#include "picture_box.h"
#include "ratios.h"
#include "runtime.h"
#include "shown_box.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int repetitions = 9;

// The diagram as the button draws it, on a shown box over the real background.
void BM_Logistica(benchmark::State& state) {
    ShownBox shown(pic2WidthTwips, pic2HeightTwips);
    platform::PictureBox* pic2 = shown.box;
    pic2->setPicture(QImage(QStringLiteral(":/pic2_background.jpg"), "JPG"));
    shown.show();
    const QRgb orange = platform::rgb(255, 180, 0);
    for (auto _ : state) {
        pic2->Refresh();
        pic2->setDrawWidth(1);
        drawBifurcation(*pic2, orange);
        benchmark::ClobberMemory();
    }
}

// The 700,000 dependent steps alone: only the last value of each coefficient
// leaves the loop, so none of the chain can be dropped.
void BM_Chain(benchmark::State& state) {
    for (auto _ : state) {
        float last = 0.0f;
        platform::sweepBifurcation(platform::bifurcationStepsPerCoefficient,
                                   [&](float, float, float xn) { last = xn; });
        benchmark::DoNotOptimize(last);
    }
}

} // namespace

BENCHMARK(BM_Logistica)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Chain)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
const bench::RegisterRatio logisticaRatio{{"logistica/chain", "BM_Logistica", "BM_Chain"}};
}
