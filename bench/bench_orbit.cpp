// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// "VAI" of the butterfly screen: the orbit drawn, its orbitSteps values
// through the program's own elementary functions, and the same values through
// the C library's, which the orbit used before they gave different values on
// Windows and in the browser.

#include "colour.h"
#include "orbit.h"
#include "orbit_value.h"
#include "plot_boxes.h"
#include "ratios.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int repetitions = 9;
constexpr double startPoint = 0.123;
constexpr int pic1WidthTwips = 7655;
constexpr int pic1HeightTwips = 5175;

// The former orbitValue, on the C library's functions.
double libraryOrbitValue(double x0, std::int16_t i) {
    const double multiplier = std::exp(static_cast<double>(i - 1) * std::log(2.0));
    const double b = 1.0 - 2.0 * x0;
    const double theta = std::atan(-b / std::sqrt(-b * b + 1.0)) + 2.0 * std::atan(1.0);
    const double angle = theta * multiplier;
    return std::sin(angle) * std::sin(angle);
}

template <double (*value)(double, std::int16_t)> void orbitValues(benchmark::State& state) {
    double x0 = startPoint;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x0);
        double sum = 0;
        for (std::int16_t i = 1; i <= orbitSteps; ++i)
            sum += value(x0, i);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_OrbitValues(benchmark::State& state) {
    orbitValues<logistic::orbitValue>(state);
}

void BM_OrbitValuesLibrary(benchmark::State& state) {
    orbitValues<libraryOrbitValue>(state);
}

// What the button draws: orbitSteps segments two pixels wide over the plot.
void BM_OrbitDraw(benchmark::State& state) {
    bench::PlotBox pic1(pic1WidthTwips, pic1HeightTwips);
    pic1.box->setDrawWidth(2);
    pic1.box->setForeColor(canvas::rgb(255, 0, 0));
    for (auto _ : state) {
        drawOrbit(*pic1.box, startPoint);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_OrbitValues)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_OrbitValuesLibrary)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_OrbitDraw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
const bench::RegisterRatio orbitValuesRatio{
    {"orbit-values/library-orbit-values", "BM_OrbitValues", "BM_OrbitValuesLibrary", 10}};
const bench::RegisterRatio orbitDrawRatio{
    {"orbit-values/orbit-draw", "BM_OrbitValues", "BM_OrbitDraw", 11}};
} // namespace
