// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coloured_bifurcation.h"

#include "bifurcation_melody.h"
#include "bifurcation_plot.h"

#include <cstdint>

namespace {

// Only the last hundred of the 700 steps of each coefficient are plotted.
constexpr std::int16_t firstPlottedStep = 601;

// The height comes from the value before the step, the colour from the one after it.
template <typename Check> void drawChecking(canvas::Surface& picture1, Check&& checkCoefficient) {
    plots::plotBifurcation<firstPlottedStep>(
        picture1, [](float xn) { return colourOfNextValue(xn); },
        [](float xn) { return pixelColourOfNextValue(xn); }, checkCoefficient);
}

} // namespace

void drawColouredBifurcation(canvas::Surface& picture1) {
    drawChecking(picture1, plots::NoCoefficientCheck{});
}

void drawColouredBifurcation(canvas::Surface& picture1, void (*checkCoefficient)()) {
    drawChecking(picture1, checkCoefficient);
}

sound::Melody colouredBifurcationMelody(int width, long column) {
    return plots::bifurcationColumnMelody(width, column, firstPlottedStep);
}

sound::Melody colouredBifurcationSweep(int width, long column) {
    return plots::bifurcationSweepMelody(width, column, firstPlottedStep);
}
