// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value after one hundred iterations of x' = R·x·(1 − x) as a function of
// the start point, one pixel column at a time, each column joined to the
// previous one by a segment in a new random colour.

#include "melody.h"
#include "random_units.h"
#include "surface.h"
#include "value_range.h"

#include <cstdint>

// The values a trace iterates in, as the screen keeps them. lastValue carries
// from one trace to the next: a trace's first segment starts where the
// previous one ended.
struct TraceState {
    double lastValue = 0;
    double iterate = 0;
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    logistic::ValueRange drawn; // of the values this trace drew, set anew by each
};

// Draws the trace for r from the state a previous trace left, with Line in
// ForeColor, which it sets before each segment, the components taken from
// random; neither clears nor refreshes. Returns the state it leaves. Start points run from 1e-6 in
// steps of 1 ÷ ScaleWidth while below 1: one segment per column.
//
// A column whose value cannot be placed (not finite, or a row beyond the
// Single range, as R outside [0, 4] gives) draws no segment but still takes
// its three random numbers, and lastValue goes back to the previous column's
// value, so that the next segment, and the next trace, start from the last
// value drawn.
TraceState drawHundredthTrace(canvas::Surface& picture1, double r, TraceState values,
                              numeric::RandomUnits& random);

// The trace for r on a plot of the width heard: a glide from the left edge to
// the right through the hundredth iterate at each start point it draws, its
// height as pitch, in traceSeconds.
constexpr double traceSeconds = 4.0;
sound::Melody hundredthTraceMelody(double r, float width);
