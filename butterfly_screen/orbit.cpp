// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orbit.h"

#include "orbit_value.h"
#include "plot_rows.h"

#include <cmath>

namespace {

// The values 0 to 1 fill a band this many pixels high, centred on the plot.
constexpr double bandHeight = 200.0;
constexpr float bandHalfHeight = 100.0f;

// Row of a value in the band: its bottom (value 0) lies bandHalfHeight below
// the middle of the plot.
double bandRow(const canvas::Surface& surface, double value) {
    const float bottom = static_cast<float>(surface.ScaleHeight() / 2 + bandHalfHeight);
    return logistic::bandRow(bottom, bandHeight, value);
}

} // namespace

void drawOrbit(canvas::Surface& surface, double x0) {
    double value = 0;
    for (std::int16_t i = 1; i <= orbitSteps; ++i) {
        const double previousValue = value;
        value = logistic::orbitValue(x0, i);

        const auto x1 = static_cast<std::int16_t>(orbitStepWidth * i);
        const auto y1 = static_cast<float>(bandRow(surface, value));
        const auto x2 = static_cast<std::int16_t>(orbitStepWidth * (i - 1));
        const auto y2 = static_cast<float>(bandRow(surface, previousValue));
        // A point that has no place on the plot leaves its segment out.
        if (!std::isfinite(y1) || !std::isfinite(y2))
            continue;
        surface.Line(static_cast<float>(x1), y1, static_cast<float>(x2), y2);
    }
}

sound::Melody orbitsMelody(std::optional<double> olderFrom, double newerFrom) {
    sound::Melody melody;
    for (std::int16_t i = 1; i <= orbitSteps; ++i) {
        const double newer = logistic::orbitValue(newerFrom, i);
        const double older = olderFrom ? logistic::orbitValue(*olderFrom, i) : newer;
        melody.push_back(sound::stereoNote(older, newer, orbitStepSeconds));
    }
    return melody;
}
