#pragma once
// The value after one hundred iterations of x' = R·x·(1 − x) as a function of
// the start point, one pixel column at a time, each column joined to the
// previous one by a segment in a new random colour.

#include "surface.h"

#include <cstdint>

// The screen's own values that the trace iterates in. lastValue carries from
// one trace to the next: a trace's first segment starts where the previous
// one ended.
struct TraceValues {
    double& lastValue;
    double& iterate;
    std::int16_t& red;
    std::int16_t& green;
    std::int16_t& blue;
};

// Draws the trace for r with Line in ForeColor, which it sets before each
// segment; neither clears nor refreshes. Start points run from 1e-6 in steps
// of 1 ÷ ScaleWidth while below 1: one segment per column.
//
// A column whose value cannot be placed (not finite, or a row beyond the
// Single range, as R outside [0, 4] gives) draws no segment but still takes
// its three random numbers, and lastValue goes back to the previous column's
// value, so that the next segment, and the next trace, start from the last
// value drawn.
void drawHundredthTrace(platform::Surface& picture1, double r, TraceValues values);
