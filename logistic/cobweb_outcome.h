// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a cobweb came to, as a sighted student reads it off the plot: the
// value it settled on, the cycle of 2, 4 or 8 values it goes round, or none
// of these.

#include <cstddef>
#include <vector>

namespace logistic {

struct CobwebOutcome {
    enum class Kind {
        settled, // one value, repeated
        cycle,   // 2, 4 or 8 values, repeated in turn
        none,    // too few steps yet, or no such repetition
    };
    Kind kind = Kind::none;
    std::vector<double> values; // settled: the one value; cycle: from lowest to highest
};

// Two values closer than this are the same point of the plot (the plot has
// some hundred pixels).
constexpr double sameValue = 1e-6;
// The latest values that the outcome is read from: two rounds of the longest
// cycle.
constexpr std::size_t outcomeWindow = 16;

// From a cobweb's values in step order (only the last outcomeWindow count):
// the shortest of 1, 2, 4 or 8 values whose last two rounds agree, value by
// value, within sameValue. Values that are not finite give none.
CobwebOutcome cobwebOutcome(const std::vector<double>& values);

} // namespace logistic
