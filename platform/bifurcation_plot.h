#pragma once
// Drawing the last steps of each coefficient of the bifurcation sweep.
//
// Any call made inside the chain of dependent map steps holds the chain up
// (the running value has to be saved and reloaded around it). So the points
// of one coefficient are gathered while it runs, which costs the chain
// nothing, and drawn with one call when it ends. The points are drawn in the
// order of the steps all the same.

#include "bifurcation_sweep.h"
#include "surface.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// PSets pointOf(c, x, xn) for every step from FirstPlottedStep on of every
// coefficient of sweepBifurcation.
template <std::int16_t FirstPlottedStep, typename PointOf>
void plotBifurcation(Surface& surface, PointOf&& pointOf) {
    constexpr std::size_t perCoefficient = bifurcationStepsPerCoefficient - FirstPlottedStep + 1;
    std::array<PlotPoint, perCoefficient> points{};
    std::size_t gathered = 0;
    sweepBifurcation(
        FirstPlottedStep,
        [&](float c, float x, float xn) { points[gathered++] = pointOf(c, x, xn); },
        [&](float) {
            surface.PSetMany(points.data(), gathered);
            gathered = 0;
        });
}

} // namespace platform
