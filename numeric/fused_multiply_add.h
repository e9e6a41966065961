// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// a·b + c rounded once, in plain Double arithmetic, so that it is the same on
// every target: WebAssembly has no fused instruction, and the fma of
// mingw-w64's runtime rounds twice (it is wrong in about one case in eight
// where the product nearly cancels c). No Qt.
//
// The product is split exactly (Veltkamp and Dekker), c is added to its high
// part exactly, and the two low parts are summed with rounding to odd before
// the one rounding to nearest (Boldo and Melquiond, "Emulation of FMA and
// correctly rounded sums: proved algorithms using rounding to odd", 2008).
// Exact for every operand whose product and sum neither overflow nor fall
// below 2^−969; the elementary functions call it only inside that range.

#include "double_bits.h"

#include <cstdint>

namespace numeric {

namespace detail {

struct DoubleDouble {
    double high;
    double low;
};

// a·b = high + low exactly.
inline DoubleDouble exactProduct(double a, double b) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double p = a * b;
    const double ta = splitter * a;
    const double aHigh = ta - (ta - a);
    const double aLow = a - aHigh;
    const double tb = splitter * b;
    const double bHigh = tb - (tb - b);
    const double bLow = b - bHigh;
    return {p, ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// a + b = high + low exactly (Knuth's two-sum, for any order of magnitudes).
inline DoubleDouble exactSum(double a, double b) {
    const double s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

// a + b rounded to odd: truncated, with the last bit set when inexact.
inline double sumRoundedToOdd(double a, double b) {
    const DoubleDouble s = exactSum(a, b);
    const std::uint64_t bits = bitsOf(s.high);
    if (s.low != 0.0 && (bits & 1u) == 0) {
        // The nearest sum is even, so it is not the truncation's odd
        // neighbour: step one unit towards the low part.
        const bool sameSign = (s.low > 0.0) == (s.high > 0.0);
        return fromBits(sameSign ? bits + 1 : bits - 1);
    }
    return s.high;
}

} // namespace detail

inline double fusedMultiplyAdd(double a, double b, double c) {
    const detail::DoubleDouble product = detail::exactProduct(a, b);
    const detail::DoubleDouble sum = detail::exactSum(c, product.high);
    return sum.high + detail::sumRoundedToOdd(sum.low, product.low);
}

} // namespace numeric
