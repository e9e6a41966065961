// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-FileCopyrightText: 2001-2022 Free Software Foundation, Inc.
// SPDX-License-Identifier: GPL-3.0-or-later

// The arctangent of the GNU C Library 2.36 (IBM Accurate Mathematical Library,
// written by International Business Machines Corp.: s_atan.c, LGPL-2.1 or later, used
// here under the GPL-3.0-or-later as its section 3 allows), as its FMA build
// computes it: each multiply-add that the compiler fused there is a
// fusedMultiplyAdd here, and every other operation rounds on its own.

#include "elementary.h"
#include "elementary_tables.h"
#include "fused_multiply_add.h"

#include <cmath>

namespace {

using numeric::fusedMultiplyAdd;
using numeric::detail::arctangentTable;

// The odd series of the arctangent, from x³ on.
constexpr double d3 = -0x1.5555555555555p-2;
constexpr double d5 = 0x1.99999999997fdp-3;
constexpr double d7 = -0x1.24924923f7603p-3;
constexpr double d9 = 0x1.c71c6e5129a3bp-4;
constexpr double d11 = -0x1.7458022b13c25p-4;
constexpr double d13 = 0x1.375f08b31cbcep-4;
// The bounds of the four ways.
constexpr double boundA = 0x1.bb67ap-27;
constexpr double boundB = 0x1p-4;
constexpr double boundC = 1.0;
constexpr double boundD = 16.0;
constexpr double boundE = 0x1.49ff2p52;
constexpr double halfPi = 0x1.921fb54442d18p0;
constexpr double halfPiTail = 0x1.1a62633145c07p-54; // π/2 − halfPi
constexpr double two52 = 0x1.0p52;

// (d3 + v·d5 + … + v⁵·d13), Horner's way.
double oddSeries(double v) {
    double yy = fusedMultiplyAdd(v, d13, d11);
    yy = fusedMultiplyAdd(v, yy, d9);
    yy = fusedMultiplyAdd(v, yy, d7);
    yy = fusedMultiplyAdd(v, yy, d5);
    return fusedMultiplyAdd(v, yy, d3);
}

// The row of the table whose point lies nearest u, 1/16 ≤ u < 1.
const double* tableRow(double u) {
    const int i = static_cast<int>(fusedMultiplyAdd(256, u, two52) - two52) - 16;
    return arctangentTable[i];
}

// The expansion about the row's point, without its constant term, over z.
double expansion(const double* row, double z) {
    double yy = fusedMultiplyAdd(z, row[6], row[5]);
    yy = fusedMultiplyAdd(z, yy, row[4]);
    yy = fusedMultiplyAdd(z, yy, row[3]);
    return fusedMultiplyAdd(z, yy, row[2]);
}

} // namespace

namespace numeric {

double arctangent(double x) noexcept {
    if (std::isnan(x))
        return x + x;
    const double u = std::fabs(x);
    if (u < boundB) {
        if (u < boundA)
            return x;
        const double v = x * x;
        return fusedMultiplyAdd(oddSeries(v), x * v, x);
    }
    if (u < boundC) {
        const double* row = tableRow(u);
        const double z = u - row[0];
        return std::copysign(fusedMultiplyAdd(expansion(row, z), z, row[1]), x);
    }
    if (u < boundD) {
        // π/2 − atan(1/u), with 1/u carried to twice the precision.
        const double w = 1 / u;
        const double t1 = w * u;
        const double t2 = fusedMultiplyAdd(w, u, -t1);
        const double* row = tableRow(w);
        const double z = fusedMultiplyAdd(w, (1 - t1) - t2, w - row[0]);
        const double yy = fusedMultiplyAdd(-z, expansion(row, z), halfPiTail);
        return std::copysign((halfPi - row[1]) + yy, x);
    }
    if (u < boundE) {
        const double w = 1 / u;
        const double v = w * w;
        const double t1 = w * u;
        const double t2 = fusedMultiplyAdd(w, u, -t1);
        // No step is fused here: the products and the sums that take them
        // lie on either side of the branch of the exact difference.
        const double yy = oddSeries(v) * (w * v);
        const double ww = w * ((1 - t1) - t2);
        // halfPi − w exactly as t3 + cor.
        const double t3 = halfPi - w;
        const double cor = (halfPi > std::fabs(w)) ? ((halfPi - t3) - w) : (halfPi - (w + t3));
        const double tail = ((halfPiTail + cor) - ww) - yy;
        return std::copysign(t3 + tail, x);
    }
    return x > 0 ? halfPi : -halfPi;
}

} // namespace numeric
