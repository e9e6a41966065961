// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where two orbits at R = 4 from nearby start points part, as a sighted
// student sees the two lines go their own ways.

#include "orbit_value.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace logistic {

// Two orbits part at a step whose values differ by more than this: a tenth of
// the band they are drawn in.
constexpr double partingGap = 0.1;

// The first of the drawn steps at which the two orbits differ by more than
// partingGap; none when they stay together over all the steps, or when a
// start point gives no finite value.
inline std::optional<std::int16_t> partingStep(double x0a, double x0b) {
    for (std::int16_t i = 1; i <= orbitSteps; ++i) {
        const double a = orbitValue(x0a, i);
        const double b = orbitValue(x0b, i);
        if (!std::isfinite(a) || !std::isfinite(b))
            return std::nullopt;
        if (std::fabs(a - b) > partingGap)
            return i;
    }
    return std::nullopt;
}

} // namespace logistic
