// "Logistica" of the sensitivity screen against the same bare chain.

#include "coloured_bifurcation.h"
#include "picture_box.h"
#include "ratios.h"
#include "runtime.h"
#include "shown_box.h"

#include <benchmark/benchmark.h>

namespace {

// Picture1 as the screen places it: 569 × 369 pixels, no border.
constexpr int picture1WidthTwips = 8535;
constexpr int picture1HeightTwips = 5535;
constexpr int repetitions = 9;

// The diagram as the button draws it: over whatever the plot shows.
void BM_Coloured(benchmark::State& state) {
    ShownBox shown(picture1WidthTwips, picture1HeightTwips);
    platform::PictureBox* picture1 = shown.box;
    shown.show();
    for (auto _ : state) {
        picture1->setDrawWidth(1);
        drawColouredBifurcation(*picture1);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Coloured)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
const bench::RegisterRatio colouredRatio{{"coloured/chain", "BM_Coloured", "BM_Chain"}};
}
