// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the whole-number pixel rules of the diagrams to the float rules they
// replace, over all 2^32 Singles: the column and the row (on the widths and
// heights of both plots) and the colour of the coloured diagram.
//   exhaustive_pixel_rules [THREADS]     (default: 4)
// Prints, for each rule, how many Singles it places (or colours) and the first
// Single on which the two rules part, if any; ends with status 1 if one does.

#include "bifurcation_pixels.h"
#include "bifurcation_sweep.h"
#include "coloured_bifurcation.h"
#include "pixel_grid.h"
#include "plot_rows.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int defaultThreads = 4;
constexpr std::uint64_t allSingles = std::uint64_t{1} << 32;

float singleOf(std::uint32_t bits) {
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

struct Outcome {
    std::uint64_t placed = 0;                 // Singles with a stored pixel
    std::uint64_t firstMismatch = allSingles; // bits, or allSingles for none
};

// Runs agree(v, placed) over every Single on the given number of threads;
// agree returns whether the two rules give the same result for v and sets
// placed when that result stores a pixel.
template <typename Agree> Outcome overAllSingles(int threads, const Agree& agree) {
    std::vector<Outcome> parts(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    const std::uint64_t share = allSingles / static_cast<std::uint64_t>(threads) + 1;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const std::uint64_t begin = share * static_cast<std::uint64_t>(t);
            const std::uint64_t end = std::min(allSingles, begin + share);
            Outcome& part = parts[static_cast<std::size_t>(t)];
            for (std::uint64_t bits = begin; bits < end; ++bits) {
                bool placed = false;
                if (!agree(singleOf(static_cast<std::uint32_t>(bits)), placed) &&
                    part.firstMismatch == allSingles)
                    part.firstMismatch = bits;
                part.placed += placed ? 1 : 0;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    Outcome all;
    for (const Outcome& part : parts) {
        all.placed += part.placed;
        all.firstMismatch = std::min(all.firstMismatch, part.firstMismatch);
    }
    return all;
}

bool report(const std::string& rule, const Outcome& outcome, const char* what) {
    if (outcome.firstMismatch == allSingles) {
        std::printf("%-24s same for all 2^32 Singles; %llu %s\n", rule.c_str(),
                    static_cast<unsigned long long>(outcome.placed), what);
        return true;
    }
    const auto bits = static_cast<std::uint32_t>(outcome.firstMismatch);
    std::printf("%-24s PARTS at 0x%08x (%.9g)\n", rule.c_str(), static_cast<unsigned>(bits),
                static_cast<double>(singleOf(bits)));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    constexpr long mostThreads = 1024;
    constexpr int decimal = 10;
    char* end = nullptr;
    const long threadsAsked = argc > 1 ? std::strtol(argv[1], &end, decimal) : defaultThreads;
    if ((argc > 1 && *end != '\0') || threadsAsked < 1 || threadsAsked > mostThreads) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("usage: exhaustive_pixel_rules [THREADS]\n", stderr);
        return 2;
    }
    const int threads = static_cast<int>(threadsAsked);
    const auto start = std::chrono::steady_clock::now();
    bool same = true;
    // Pic2 is 321 × 263 pixels, Picture1 569 × 369.
    for (const int width : {321, 569}) {
        const Outcome column = overAllSingles(threads, [width](float c, bool& placed) {
            const long expected = canvas::pixelIndex(
                logistic::bifurcationColumn(static_cast<float>(width), c), width);
            placed = expected >= 0;
            return logistic::bifurcationPixelColumn(width, c) == expected;
        });
        same = report("column, width " + std::to_string(width), column, "placed") && same;
    }
    for (const int height : {263, 369}) {
        const Outcome row = overAllSingles(threads, [height](float x, bool& placed) {
            const long expected =
                canvas::pixelIndex(logistic::bifurcationRow(static_cast<float>(height), x), height);
            placed = expected >= 0;
            return logistic::bifurcationPixelRow(height, x) == expected;
        });
        same = report("row, height " + std::to_string(height), row, "placed") && same;
    }
    const Outcome colour = overAllSingles(threads, [](float xn, bool& placed) {
        const QRgb expected = colourOfNextValue(xn);
        placed = expected != qRgb(0, 255, 0); // a colour other than that of xn = 0
        return pixelColourOfNextValue(xn) == expected;
    });
    same = report("colour of the next value", colour, "not pure green") && same;

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d threads, %.1f s\n", threads, seconds);
    return same ? 0 : 1;
}
