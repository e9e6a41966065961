// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chain.h"

#include "bifurcation_sweep.h"
#include "vector_state.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Times the map iteration with no drawing around it. For each run chainSeconds clears the upper
// vector state, calls bareChain between two steady-clock readings and keeps the duration; the
// middle one is returned.
float bareChain() {
    float last = 0.0f;
    logistic::sweepBifurcation(logistic::bifurcationStepsPerCoefficient,
                               [&](float, float, float xn) { last = xn; });
    return last;
}

double chainSeconds(int runs) {
    std::vector<double> times;
    volatile float sink = 0.0f;
    for (int i = 0; i < std::max(1, runs); ++i) {
        canvas::clearUpperVectorState();
        const auto start = std::chrono::steady_clock::now();
        sink = bareChain();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    (void)sink;
    // Only the middle element needs its sorted place. With an even count it is the upper of the
    // middle pair: index 2 of 4.
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
}

} // namespace bench
