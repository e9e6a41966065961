// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the benchmarks and prints, after the table, what they ran on, the ratio
// of medians of each registered pair, the coefficients that ran with a dirty
// vector state and the processor cost of one real cobweb wait.

#include "chain.h"
#include "dirty_coefficients.h"
#include "processor.h"
#include "ratios.h"
#include "wait_cpu.h"

#include <QApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#ifndef ATTRATTORI_BENCH_FLAGS
#define ATTRATTORI_BENCH_FLAGS "unknown"
#endif

namespace {

constexpr double waitSeconds = 5.0;
constexpr double stepsPerChain = 700000.0;
constexpr double secondsPerMillisecond = 1e-3;
constexpr double hertzPerGigahertz = 1e9;

// The console table, keeping the median real time of every benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
};

std::string compiler() {
#if defined(__clang__)
    return std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("g++ ") + __VERSION__;
#else
    return "unknown";
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    // The boxes draw into images; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The repetitions of all benchmarks in a random order rather than each
    // benchmark's in a row, so that a drift of the clock or of the machine's
    // load reaches a drawing and the chain alike; a flag given later wins.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout.imbue(std::locale::classic());
    for (const std::string& line : bench::processorLines())
        std::cout << line << '\n';
    const double clock = bench::measuredClockHz();
    std::cout << std::fixed << std::setprecision(2);
    if (clock > 0.0)
        std::cout << "measured clock: " << clock / hertzPerGigahertz << " GHz\n";
    const auto chain = reporter.medians.find("BM_Chain");
    if (clock > 0.0 && chain != reporter.medians.end())
        std::cout << "chain: " << chain->second * secondsPerMillisecond * clock / stepsPerChain
                  << " cycles per step\n";
    std::cout << "Qt " << qVersion() << ", " << compiler() << '\n'
              << "flags: " << ATTRATTORI_BENCH_FLAGS << '\n';

    for (const std::string& line : bench::formatRatios(reporter.medians))
        std::cout << line << '\n';

    const bench::DirtyCount dirty = bench::countDirtyCoefficients();
    if (!dirty.known)
        std::cout << "dirty coefficients = unknown (the processor does not report its state)\n";
    else if (!dirty.entryDirty)
        std::cout << "dirty coefficients = " << dirty.coefficients
                  << " (but the fill before the drawing left the state clean)\n";
    else
        std::cout << "dirty coefficients = " << dirty.coefficients << '\n';

    std::cout << "wait cpu = " << bench::waitCpuPercent(waitSeconds) << " %" << std::endl;
    return 0;
}
