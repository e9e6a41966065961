// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing the last steps of each coefficient of the bifurcation sweep.
//
// Where a dot is one pixel store (a picture box at the pixel scale with a
// one-pixel pen), each point is stored in its own step, in step order, so
// the last store wins as with PSet: the whole-number rules of
// bifurcation_pixels.h make that a handful of integer instructions, which
// the processor runs in the shadow of the chain of dependent map steps. On
// any other surface a call inside the chain would hold it up (the running
// value has to be saved and reloaded around it), so the points of one
// coefficient are gathered while it runs and drawn with one PSetMany when
// it ends, in the order of the steps all the same.
//
// The sweep is entered with the upper vector state cleared, after every
// call into Qt that the drawing needs, and the pixel path makes none while
// it runs.

#include "bifurcation_pixels.h"
#include "bifurcation_sweep.h"
#include "pixel_grid.h"
#include "plot_rows.h"
#include "surface.h"
#include "vector_state.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace plots {

// The probe a diagram runs at the start of every coefficient: none.
struct NoCoefficientCheck {
    void operator()() const {}
};

namespace detail {

// The pixel path; true when it stored any pixel.
template <std::int16_t FirstPlottedStep, typename PixelColourOf, typename Check>
bool storeBifurcation(const canvas::PixelGrid& grid, PixelColourOf& pixelColourOf,
                      Check& checkCoefficient) {
    // Locals, so that no store into the pixels can be taken to change them.
    QRgb* const pixels = grid.pixels;
    const std::ptrdiff_t stride = grid.stride;
    const int width = grid.width;
    const int height = grid.height;
    QRgb* column = nullptr; // the coefficient's column; null when it is clipped
    bool stored = false;
    canvas::clearUpperVectorState();
    logistic::sweepBifurcation(
        FirstPlottedStep,
        [&](float c) {
            checkCoefficient();
            const long i = logistic::bifurcationPixelColumn(width, c);
            column = i >= 0 ? pixels + i : nullptr;
        },
        [&](float, float x, float xn) {
            const long row = logistic::bifurcationPixelRow(height, x);
            if (row >= 0 && column != nullptr) {
                column[row * stride] = pixelColourOf(xn) | 0xff000000u;
                stored = true;
            }
        },
        [](float) {});
    return stored;
}

} // namespace detail

// PSets (bifurcationColumn(W, c), bifurcationRow(H, x)) in colourOf(xn) for
// every step from FirstPlottedStep on of every coefficient of
// sweepBifurcation, W and H the surface's scale. pixelColourOf must give
// the same colour as colourOf for every Single: the pixel path uses it.
// checkCoefficient() runs at the start of every coefficient, for a
// benchmark's probe of the processor state; the diagrams pass none, which
// costs nothing.
template <std::int16_t FirstPlottedStep, typename ColourOf, typename PixelColourOf,
          typename Check = NoCoefficientCheck>
void plotBifurcation(canvas::Surface& surface, ColourOf&& colourOf, PixelColourOf&& pixelColourOf,
                     Check&& checkCoefficient = {}) {
    canvas::PixelGrid grid;
    if (surface.beginPixelStores(grid)) {
        const bool stored =
            detail::storeBifurcation<FirstPlottedStep>(grid, pixelColourOf, checkCoefficient);
        surface.endPixelStores(stored);
        return;
    }
    // Nothing can resize the surface while the loop runs: no event is processed.
    const float w = surface.ScaleWidth();
    const float h = surface.ScaleHeight();
    constexpr std::size_t perCoefficient =
        logistic::bifurcationStepsPerCoefficient - FirstPlottedStep + 1;
    std::array<canvas::PlotPoint, perCoefficient> points{};
    std::size_t gathered = 0;
    canvas::clearUpperVectorState();
    logistic::sweepBifurcation(
        FirstPlottedStep, [&](float) { checkCoefficient(); },
        [&](float c, float x, float xn) {
            points[gathered++] = canvas::PlotPoint{logistic::bifurcationColumn(w, c),
                                                   logistic::bifurcationRow(h, x), colourOf(xn)};
        },
        [&](float) {
            surface.PSetMany(points.data(), gathered);
            gathered = 0;
        });
}

} // namespace plots
