// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The orbit of the logistic map at R = 4 in closed form: step i from x0 has
// the value sin²(2^(i−1) · arccos(1 − 2·x0)).
//
// The chaotic orbit doubles any difference in the last bit at every step, so
// it goes through the program's own elementary functions (numeric/
// elementary.h), which give the same values on every target: the last steps
// drawn would otherwise differ between Linux, Windows and the browser.

#include "elementary.h"

#include <cmath>
#include <cstdint>

namespace logistic {

// The steps the butterfly screen draws.
constexpr std::int16_t orbitSteps = 63;

inline double orbitValue(double x0, std::int16_t i) {
    // The factor 2^(i−1) through exp and the logarithm, not as an exact
    // power of two: the last steps depend on its rounding.
    const double multiplier =
        numeric::exponential(static_cast<double>(i - 1) * numeric::naturalLogarithm(2.0));
    const double b = 1.0 - 2.0 * x0;
    // arccos(b) written with the arctangent. At b = ±1 the division gives an
    // infinity whose arctangent is exact, so 0 and 1 map to 0; beyond them the
    // square root of a negative makes every value NaN.
    const double theta =
        numeric::arctangent(-b / std::sqrt(-b * b + 1.0)) + 2.0 * numeric::arctangent(1.0);
    const double angle = theta * multiplier;
    return numeric::sine(angle) * numeric::sine(angle);
}

} // namespace logistic
