// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a value lands on a plot: every value-to-pixel rule of the program,
// one per kind of plot, each taking the plot's size in pixels (the band's,
// for bandRow) first and the value last. Rows are measured down from the top
// edge. They differ in the precision they round in, in what they round and in
// the band they fill, because each keeps the precision of the values it
// draws, and a Single rounding of a Double value (or the reverse) moves a
// point by a pixel where H·v lies near a half.
//
// - The bifurcation diagrams (bifurcationRow, bifurcationColumn): the sweep's
//   values and coefficients are Singles, so H·v and W·c are Single products,
//   and the row is H − roundHalfEven(H·v). Their whole-number forms for
//   one-pixel dots are in bifurcation_pixels.h.
// - The parabola (parabolaColumn, parabolaRow): Doubles, and the row rounds
//   H − H·v as a whole, so a tie falls the other way from valueRow's: at
//   H = 223 and v = 0.5 the parabola's point is on row 112, valueRow's 111.
// - The cobweb on its own plot (cobwebStartColumn, cobwebLevel): the start
//   point's column is a Single product; each value is a height above the
//   bottom edge, roundHalfEven(H·v), which is the row H − height on the way
//   up and, across the diagonal, the column of the next step.
// - The cobweb's step on the diagram beside it (cobwebDiagramColumn,
//   valueRow): in Double, as R is typed. It cannot call bifurcationColumn: a
//   typed R is a Double, and rounding it to a Single first changes the column
//   for some of them (R = 2.17757 on the plot of 321 pixels: column 29 in
//   Double, 30 through a Single).
// - The hundredth-iterate trace (traceColumn, valueRow): Doubles; each
//   segment runs from the column of x0 to that of the next start point.
// - The orbits of the butterfly screen (bandRow): the values fill a band 200
//   pixels high, not the plot, and its bottom edge is a Single.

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
inline double cobwebDiagramColumn(double w, double r) {
    return numeric::roundHalfEven(r * w / 2.0) - w + 1.0;
}

// The column of the parabola's abscissa x of [0, 1] on a plot W pixels wide.
inline double parabolaColumn(double w, double x) {
    return numeric::roundHalfEven(x * w);
}

// The row of the parabola's value y on a plot H pixels high: H − H·y rounded
// as one Double.
inline double parabolaRow(double h, double y) {
    return numeric::roundHalfEven(h - h * y);
}

// The column of the cobweb's start point x0 on a plot W pixels wide: W·x0 is
// a Single product.
inline float cobwebStartColumn(float w, float x0) {
    return numeric::roundHalfEven(w * x0);
}

// The height in pixels of a cobweb value v above the bottom edge of a plot H
// pixels high: its row is H minus it, and it is the column of the next step.
inline double cobwebLevel(double h, double v) {
    return numeric::roundHalfEven(h * v);
}

// The column of a trace's start point x0 on a plot W pixels wide.
inline double traceColumn(double w, double x0) {
    return numeric::roundHalfEven(w * x0);
}

// The row of a value v of [0, 1] in a band bandHeight pixels high whose
// bottom edge (v = 0) is at row bottom.
inline double bandRow(float bottom, double bandHeight, double v) {
    return static_cast<double>(bottom) - numeric::roundHalfEven(v * bandHeight);
}

} // namespace logistic
