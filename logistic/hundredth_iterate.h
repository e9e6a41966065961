// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value after one hundred steps of x' = R·x·(1 − x) from x0, in Double.

#include <cstdint>

namespace logistic {

constexpr std::int16_t hundredthIterations = 100;

inline double hundredthIterate(double r, double x0) {
    double x = x0;
    for (std::int16_t n = 1; n <= hundredthIterations; ++n)
        x = (r * x) * (1.0 - x);
    return x;
}

} // namespace logistic
