// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a value lands on a plot: one rule per kind of plot. Each is
// H − roundHalfEven(H·v), measured down from the top edge; they differ in
// the precision they round in and in the band they fill, because each keeps
// the precision of the values it draws, and a Single rounding of a Double
// value (or the reverse) moves a point by a pixel where H·v lies near a half.
//
// - The bifurcation diagrams (bifurcationRow, bifurcationColumn): the sweep's
//   values and coefficients are Singles, so H·v and W·c are Single products.
//   Their whole-number forms for one-pixel dots are in bifurcation_pixels.h.
// - The cobweb and the hundredth-iterate trace (valueRow): their values are
//   Doubles, and so is H·v.
// - The orbits of the butterfly screen (bandRow): the values fill a band 200
//   pixels high, not the plot, and its bottom edge is a Single.
//
// The cobweb also places each step on the diagram beside it, at the column
// of R (cobwebDiagramColumn): in Double, as R is typed. It cannot call
// bifurcationColumn: a typed R is a Double, and rounding it to a Single
// first changes the column for some of them (R = 2.17757 on the plot of
// 321 pixels: column 29 in Double, 30 through a Single).

#include "numeric.h"

namespace logistic {

// The column of coefficient c on a diagram W pixels wide: 2 at column 1, 4 at
// column W + 1. W·c is rounded to a Single before the rounding to integer.
inline float bifurcationColumn(float w, float c) {
    return numeric::roundHalfEven(w * c / 2.0f) - w + 1.0f;
}

// The row of a value v of [0, 1] on a diagram H pixels high: 1 at row 0, 0 at
// row H.
inline float bifurcationRow(float h, float v) {
    return h - numeric::roundHalfEven(h * v);
}

// The row of a Double value v of [0, 1] on a plot H pixels high.
inline double valueRow(double h, double v) {
    return h - numeric::roundHalfEven(h * v);
}

// The column of a Double R on the diagram W pixels wide, in Double.
inline double cobwebDiagramColumn(double r, double w) {
    return numeric::roundHalfEven(r * w / 2.0) - w + 1.0;
}

// The row of a value v of [0, 1] in a band bandHeight pixels high whose
// bottom edge (v = 0) is at row bottom.
inline double bandRow(float bottom, double bandHeight, double v) {
    return static_cast<double>(bottom) - numeric::roundHalfEven(v * bandHeight);
}

} // namespace logistic
