// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The orbit of the logistic map at R = 4 in closed form: step i from x0 has
// the value sin²(2^(i−1) · arccos(1 − 2·x0)).

#include <cmath>
#include <cstdint>

namespace logistic {

// The steps the butterfly screen draws.
constexpr std::int16_t orbitSteps = 63;

inline double orbitValue(double x0, std::int16_t i) {
    // The factor 2^(i−1) through exp and the logarithm, not as an exact
    // power of two: the last steps depend on its rounding.
    const double multiplier = std::exp(static_cast<double>(i - 1) * std::log(2.0));
    const double b = 1.0 - 2.0 * x0;
    // arccos(b) written with the arctangent. At b = ±1 the division gives an
    // infinity whose arctangent is exact, so 0 and 1 map to 0; beyond them the
    // square root of a negative makes every value NaN.
    const double theta = std::atan(-b / std::sqrt(-b * b + 1.0)) + 2.0 * std::atan(1.0);
    const double angle = theta * multiplier;
    return std::sin(angle) * std::sin(angle);
}

} // namespace logistic
