// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bifurcation.h"

#include "bifurcation_melody.h"
#include "bifurcation_plot.h"

#include <cstdint>

namespace {

// Steps 501 to 700 of each coefficient are drawn: the values it keeps visiting.
constexpr std::int16_t firstDrawnStep = 501;

// Both overloads of drawBifurcation meet here, so the probed diagram is drawn by the same code as
// the ordinary one and differs only in the check passed in.
template <typename Check>
void drawBifurcationChecking(canvas::Surface& pic2, QRgb colour, Check&& checkCoefficient) {
    // plotBifurcation takes two colour functions; giving it this one twice, with its argument
    // ignored, makes the diagram a single colour.
    const auto colourOf = [colour](float) { return colour; };
    plots::plotBifurcation<firstDrawnStep>(pic2, colourOf, colourOf, checkCoefficient);
}

} // namespace

void drawBifurcation(canvas::Surface& pic2, QRgb colour) {
    drawBifurcationChecking(pic2, colour, plots::NoCoefficientCheck{});
}

void drawBifurcation(canvas::Surface& pic2, QRgb colour, void (*checkCoefficient)()) {
    drawBifurcationChecking(pic2, colour, checkCoefficient);
}

// Passing the drawing's own firstDrawnStep ties sound to picture: change the constant and both
// follow.
sound::Melody bifurcationMelody(int width, long column) {
    return plots::bifurcationColumnMelody(width, column, firstDrawnStep);
}

sound::Melody bifurcationSweep(int width, long column) {
    return plots::bifurcationSweepMelody(width, column, firstDrawnStep);
}
