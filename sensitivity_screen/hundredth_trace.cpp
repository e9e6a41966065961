// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hundredth_trace.h"

#include "colour.h"
#include "hundredth_iterate.h"
#include "numeric.h"
#include "plot_rows.h"

#include <vector>

namespace {

constexpr double firstStartPoint = 1e-6;
// A Single times this Single constant: the product stays a Single.
constexpr float componentRange = 255.0f;

std::int16_t randomComponent(numeric::RandomUnits& random) {
    return numeric::toInteger(random.next() * componentRange);
}

} // namespace

TraceState drawHundredthTrace(canvas::Surface& picture1, double r, TraceState values,
                              numeric::RandomUnits& random) {
    double x0 = firstStartPoint;
    values.drawn = {};
    do {
        const double previousValue = values.lastValue;
        values.iterate = logistic::hundredthIterate(r, x0);
        values.lastValue = values.iterate;

        values.red = randomComponent(random);
        values.green = randomComponent(random);
        values.blue = randomComponent(random);
        picture1.setForeColor(canvas::rgb(values.red, values.green, values.blue));

        const double w = picture1.ScaleWidth();
        const double h = picture1.ScaleHeight();
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A value that cannot be placed leaves its segment out; the next one
        // starts from the last value drawn.
        if (numeric::toSingle(logistic::traceColumn(w, x0), x1) &&
            numeric::toSingle(logistic::valueRow(h, previousValue), y1) &&
            numeric::toSingle(logistic::traceColumn(w, 1.0 / w + x0), x2) &&
            numeric::toSingle(logistic::valueRow(h, values.iterate), y2)) {
            picture1.Line(x1, y1, x2, y2);
            values.drawn.add(values.iterate);
        } else
            values.lastValue = previousValue;

        x0 = x0 + 1.0 / static_cast<double>(picture1.ScaleWidth());
    } while (x0 < 1.0);
    return values;
}

sound::Melody hundredthTraceMelody(double r, float width) {
    std::vector<double> values;
    // The start points of drawHundredthTrace, one per unit across.
    double x0 = firstStartPoint;
    if (width >= 1.0f) {
        do {
            values.push_back(logistic::hundredthIterate(r, x0));
            x0 = x0 + 1.0 / static_cast<double>(width);
        } while (x0 < 1.0);
    }
    return sound::glideThrough(values, traceSeconds);
}
