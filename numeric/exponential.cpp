// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-FileCopyrightText: 2018-2022 Free Software Foundation, Inc.
// SPDX-License-Identifier: GPL-3.0-or-later

// The exponential of the GNU C Library 2.36 (e_exp.c, LGPL-2.1 or later, used
// here under the GPL-3.0-or-later as its section 3 allows), as its FMA build
// computes it: each multiply-add that the compiler fused there is a
// fusedMultiplyAdd here. exp(x) = 2^(k/128) · exp(r), |r| ≤ ln 2/256.

#include "double_bits.h"
#include "elementary.h"
#include "elementary_tables.h"
#include "fused_multiply_add.h"

#include <cmath>
#include <cstdint>

namespace {

using numeric::bitsOf;
using numeric::fromBits;
using numeric::fusedMultiplyAdd;

constexpr int tableSize = 128;
constexpr double invLn2N = 0x1.71547652b82fep+7; // 128/ln 2
constexpr double shift = 0x1.8p+52;
constexpr double negLn2HiN = -0x1.62e42fefap-8; // −ln 2/128, high part
constexpr double negLn2LoN = -0x1.cf79abc9e3b3ap-47;
constexpr double c2 = 0x1.ffffffffffdbdp-2;
constexpr double c3 = 0x1.555555555543cp-3;
constexpr double c4 = 0x1.55555cf172b91p-5;
constexpr double c5 = 0x1.1111167a4d017p-7;

std::uint32_t top12(double x) {
    return static_cast<std::uint32_t>(bitsOf(x) >> 52);
}

// scale·(1 + tmp) where the exponent of scale may lie outside the Doubles:
// sbits carries it with k, whose sign says which way.
double outsideScale(double tmp, std::uint64_t sbits, std::uint64_t ki) {
    if ((ki & 0x80000000) == 0) {
        sbits -= 1009ull << 52;
        const double scale = fromBits(sbits);
        return 0x1p1009 * fusedMultiplyAdd(scale, tmp, scale);
    }
    sbits += 1022ull << 52;
    const double scale = fromBits(sbits);
    // Not fused: the product has a use in the branch below as well.
    const double product = scale * tmp;
    double y = scale + product;
    if (y < 1.0) {
        // Rounded to the subnormal precision first, so that the scaling
        // below does not round a second time.
        double lo = scale - y + product;
        const double hi = 1.0 + y;
        lo = 1.0 - hi + y + lo;
        y = (hi + lo) - 1.0;
        if (y == 0.0)
            y = 0.0;
    }
    return 0x1p-1022 * y;
}

} // namespace

namespace numeric {

double exponential(double x) noexcept {
    std::uint32_t abstop = top12(x) & 0x7ff;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000) // |x| < 2^−54
            return 1.0 + x;
        if (abstop >= top12(1024.0)) {
            if (bitsOf(x) == bitsOf(-HUGE_VAL))
                return 0.0;
            if (abstop >= top12(HUGE_VAL))
                return 1.0 + x;
            return (bitsOf(x) >> 63) ? 0.0 : HUGE_VAL;
        }
        abstop = 0; // 512 ≤ |x| < 1024: the scale may leave the Doubles
    }
    double kd = fusedMultiplyAdd(invLn2N, x, shift);
    const std::uint64_t ki = bitsOf(kd);
    kd -= shift;
    const double r = fusedMultiplyAdd(kd, negLn2LoN, fusedMultiplyAdd(kd, negLn2HiN, x));
    const std::uint64_t idx = 2 * (ki % tableSize);
    const std::uint64_t top = ki << (52 - 7);
    const double tail = fromBits(detail::exponentialTable[idx]);
    const std::uint64_t sbits = detail::exponentialTable[idx + 1] + top;
    const double r2 = r * r;
    const double tmp =
        fusedMultiplyAdd(r2 * r2, fusedMultiplyAdd(r, c5, c4),
                         fusedMultiplyAdd(r2, fusedMultiplyAdd(r, c3, c2), tail + r));
    if (abstop == 0)
        return outsideScale(tmp, sbits, ki);
    const double scale = fromBits(sbits);
    return fusedMultiplyAdd(scale, tmp, scale);
}

} // namespace numeric
