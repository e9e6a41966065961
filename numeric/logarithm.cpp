// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-FileCopyrightText: 2018-2022 Free Software Foundation, Inc.
// SPDX-License-Identifier: GPL-3.0-or-later

// The natural logarithm of the GNU C Library 2.36 (e_log.c, LGPL-2.1 or later,
// used here under the GPL-3.0-or-later as its section 3 allows), as its FMA
// build computes it: each multiply-add that the compiler fused there is a
// fusedMultiplyAdd here. log(x) = k·ln 2 + log(c) + log1p(z/c − 1).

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

constexpr double ln2Hi = 0x1.62e42fefa38p-1;
constexpr double ln2Lo = 0x1.ef35793c7673p-45;
// log1p(r) − r for |r| < 1/256.
constexpr double a0 = -0x1.0000000000001p-1;
constexpr double a1 = 0x1.555555551305bp-2;
constexpr double a2 = -0x1.fffffffeb459p-3;
constexpr double a3 = 0x1.999b324f10111p-3;
constexpr double a4 = -0x1.55575e506c89fp-3;
// log(1 + r) for 1 − 2^−4 ≤ x < 1 + 0x1.09p−4.
constexpr double b0 = -0x1p-1;
constexpr double b1 = 0x1.5555555555577p-2;
constexpr double b2 = -0x1.ffffffffffdcbp-3;
constexpr double b3 = 0x1.999999995dd0cp-3;
constexpr double b4 = -0x1.55555556745a7p-3;
constexpr double b5 = 0x1.24924a344de3p-3;
constexpr double b6 = -0x1.fffffa4423d65p-4;
constexpr double b7 = 0x1.c7184282ad6cap-4;
constexpr double b8 = -0x1.999eb43b068ffp-4;
constexpr double b9 = 0x1.78182f7afd085p-4;
constexpr double b10 = -0x1.5521375d145cdp-4;
constexpr std::uint64_t off = 0x3fe6000000000000;

double nearOne(double x) {
    const double r = x - 1.0;
    const double r2 = r * r;
    const double r3 = r * r2;
    const double inner =
        fusedMultiplyAdd(r3, b10, fusedMultiplyAdd(r2, b9, fusedMultiplyAdd(r, b8, b7)));
    const double middle =
        fusedMultiplyAdd(r3, inner, fusedMultiplyAdd(r2, b6, fusedMultiplyAdd(r, b5, b4)));
    const double outer =
        fusedMultiplyAdd(r3, middle, fusedMultiplyAdd(r2, b3, fusedMultiplyAdd(r, b2, b1)));
    // r split so that its square is exact.
    double w = r * 0x1p27;
    const double rhi = r + w - w;
    const double rlo = r - rhi;
    w = rhi * rhi * b0;
    const double hi = r + w;
    double lo = r - hi + w;
    lo = fusedMultiplyAdd(b0 * rlo, rhi + r, lo);
    double y = fusedMultiplyAdd(r3, outer, lo);
    y += hi;
    return y;
}

} // namespace

namespace numeric {

double naturalLogarithm(double x) noexcept {
    std::uint64_t ix = bitsOf(x);
    const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
    constexpr std::uint64_t low = 0x3fee000000000000;  // 1 − 2^−4
    constexpr std::uint64_t high = 0x3ff1090000000000; // 1 + 0x1.09p−4
    if (ix - low < high - low) {
        if (ix == bitsOf(1.0))
            return 0;
        return nearOne(x);
    }
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        if (ix * 2 == 0)
            return -HUGE_VAL;
        if (ix == bitsOf(HUGE_VAL))
            return x;
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0)
            return std::nan("");
        // Subnormal: normalised.
        ix = bitsOf(x * 0x1p52);
        ix -= 52ull << 52;
    }
    const std::uint64_t tmp = ix - off;
    const int i = static_cast<int>((tmp >> (52 - 7)) % 128);
    const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    const std::uint64_t iz = ix - (tmp & 0xfffull << 52);
    const double invc = detail::logarithmTable[i].invc;
    const double logc = detail::logarithmTable[i].logc;
    const double z = fromBits(iz);
    const double r = fusedMultiplyAdd(z, invc, -1.0);
    const double kd = static_cast<double>(k);
    const double w = fusedMultiplyAdd(kd, ln2Hi, logc);
    const double hi = w + r;
    const double lo = fusedMultiplyAdd(kd, ln2Lo, w - hi + r);
    const double r2 = r * r;
    const double series =
        fusedMultiplyAdd(r2, fusedMultiplyAdd(r, a4, a3), fusedMultiplyAdd(r, a2, a1));
    return fusedMultiplyAdd(r * r2, series, fusedMultiplyAdd(r2, a0, lo)) + hi;
}

} // namespace numeric
