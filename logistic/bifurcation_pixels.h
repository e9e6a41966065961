// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bifurcation diagrams' column and row on a grid of one-pixel dots, in
// whole numbers: the same pixel as pixelIndex(bifurcationColumn(W, c), W) and
// pixelIndex(bifurcationRow(H, x), H) for every Single, without their float
// rounding, float tests and round trips between float and integer. The
// sweep computes the row at every drawn step, in the shadow of the chain of
// map steps; the fewer instructions, the more of it hides there.
//
// Both rest on lrintf: within long's range it is the rounding, halves to
// even; NaN, infinities and larger magnitudes give a value outside every
// range tested here (the conversion's "indefinite" value on x86-64,
// saturation elsewhere). The exhaustive test of these rules holds them to
// the float rules over all 2^32 Singles.

#include <cmath>

namespace logistic {

// bifurcationColumn is roundHalfEven(W·c/2) − W + 1, stored from 0 to W − 1:
// the rounded product from W − 1 to 2W − 2.
inline long bifurcationPixelColumn(int width, float c) {
    const long r = std::lrintf(static_cast<float>(width) * c / 2.0f);
    const unsigned long column =
        static_cast<unsigned long>(r) - static_cast<unsigned long>(width - 1);
    return column < static_cast<unsigned long>(width) ? static_cast<long>(column) : -1;
}

// bifurcationRow is H − roundHalfEven(H·x), stored from 0 to H − 1: the
// rounded product from 1 to H.
inline long bifurcationPixelRow(int height, float x) {
    const long r = std::lrintf(static_cast<float>(height) * x);
    return static_cast<unsigned long>(r) - 1ul < static_cast<unsigned long>(height) ? height - r
                                                                                    : -1;
}

} // namespace logistic
