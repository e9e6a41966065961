// Runs the benchmarks, then prints the ratio of medians of each registered
// pair and the processor cost of one real cobweb wait.

#include "ratios.h"
#include "wait_cpu.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr double waitSeconds = 5.0;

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

} // namespace

int main(int argc, char* argv[]) {
    // The boxes draw into images; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const std::string& line : bench::formatRatios(reporter.medians))
        std::cout << line << '\n';

    std::cout.imbue(std::locale::classic());
    std::cout << "wait cpu = " << std::fixed << std::setprecision(2)
              << bench::waitCpuPercent(waitSeconds) << " %" << std::endl;
    return 0;
}
