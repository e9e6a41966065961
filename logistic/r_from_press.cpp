// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "r_from_press.h"

#include "numeric.h"

#include <cstdint>

namespace logistic {
namespace {

// A press picks c = 2 + 2·(X / W2), rounded to hundredths.
constexpr float lowestCoefficient = 2.0f;
constexpr float coefficientSpan = 2.0f;
constexpr float hundredths = 100.0f;

} // namespace

double chosenR(float x, float w2) {
    float v = x / w2;
    v = v * coefficientSpan + lowestCoefficient;
    const std::int16_t n = numeric::toInteger(numeric::roundHalfEven(v * hundredths));
    return n / static_cast<double>(hundredths);
}

} // namespace logistic
