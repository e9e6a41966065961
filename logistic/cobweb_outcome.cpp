// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cobweb_outcome.h"

#include <algorithm>
#include <cmath>

namespace logistic {

namespace {

// The last 2·period values are one round repeated.
bool repeats(const std::vector<double>& values, std::size_t period) {
    const std::size_t n = values.size();
    // With fewer than two rounds, the unsigned subtractions below would wrap.
    if (n < 2 * period)
        return false;
    // The negated test also rejects NaN, including the difference of two equal infinities.
    for (std::size_t i = n - period; i < n; ++i)
        if (!(std::fabs(values[i] - values[i - period]) < sameValue))
            return false;
    return true;
}

} // namespace

CobwebOutcome cobwebOutcome(const std::vector<double>& values) {
    // Shortest first, since a settled value also repeats at 2, 4 and 8: 0.5, 0.8, 0.5, 0.8 fails
    // at 1 and matches at 2.
    for (const std::size_t period : {1u, 2u, 4u, 8u}) {
        if (!repeats(values, period))
            continue;
        CobwebOutcome outcome;
        outcome.kind = period == 1 ? CobwebOutcome::Kind::settled : CobwebOutcome::Kind::cycle;
        outcome.values.assign(values.end() - static_cast<std::ptrdiff_t>(period), values.end());
        // Sorting drops the order in which the cycle visits its values.
        std::sort(outcome.values.begin(), outcome.values.end());
        return outcome;
    }
    return {};
}

} // namespace logistic
