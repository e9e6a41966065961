// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bifurcation diagram coloured by the value that the iteration reaches
// next: green near 0, through olive and brown, to orange near 1.

#include "colour.h"
#include "melody.h"
#include "numeric.h"
#include "surface.h"

#include <QRgb>

#include <cmath>
#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

// Picture1's box, the plot the diagram is drawn on: 569 × 369 pixels, no border.
constexpr int picture1WidthTwips = 8535;
constexpr int picture1HeightTwips = 5535;

namespace colour_rule {
constexpr float redPerValue = 220.0f;
constexpr float greenLossPerValue = 160.0f;
constexpr int fullGreen = 255;
} // namespace colour_rule

// The colour of a point whose next value is xn: (220·xn, 255 − 160·xn, 0),
// with Single products, each component an Integer before composing. Inline:
// it runs inside the diagram's chain of map steps, where a call would slow
// every step.
inline QRgb colourOfNextValue(float xn) {
    using namespace colour_rule;
    const std::int16_t red = numeric::toInteger(numeric::roundHalfEven(redPerValue * xn));
    const std::int16_t greenLoss =
        numeric::toInteger(numeric::roundHalfEven(greenLossPerValue * xn));
    return canvas::rgb(red, fullGreen - greenLoss, 0);
}

// The same colour for every Single, for the pixel path, where it runs in the
// shadow of the chain: each product is clamped to 0..255 as a Single (NaN to
// 0) before it is rounded, where colourOfNextValue clamps after the
// rounding. On x86-64 both components go through one multiplication, clamp
// and conversion of two lanes and one move to an integer register; the
// conversion rounds as lrintf does, halves to even.
inline QRgb pixelColourOfNextValue(float xn) {
    using namespace colour_rule;
    constexpr float full = 255.0f;
#if defined(__x86_64__)
    const __m128 products =
        _mm_mul_ps(_mm_set1_ps(xn), _mm_setr_ps(redPerValue, greenLossPerValue, 0.0f, 0.0f));
    // max_ps gives its second operand when the first is NaN.
    const __m128 clamped = _mm_min_ps(_mm_max_ps(products, _mm_setzero_ps()), _mm_set1_ps(full));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_cvtps_epi32(clamped)));
    constexpr int laneBits = 32;
    const auto red = static_cast<QRgb>(both & 0xffu);
    const auto greenLoss = static_cast<QRgb>((both >> laneBits) & 0xffu);
#else
    const auto component = [](float product) {
        const float low = product > 0.0f ? product : 0.0f;
        return static_cast<QRgb>(std::lrintf(low < full ? low : full));
    };
    const QRgb red = component(redPerValue * xn);
    const QRgb greenLoss = component(greenLossPerValue * xn);
#endif
    return 0xff000000u | red << 16 | (static_cast<QRgb>(fullGreen) - greenLoss) << 8;
}

// The 100,000 points (steps 601 to 700 of each of the 1000 coefficients),
// each in the colour of the value that follows it, in the surface's current
// DrawWidth. Neither clears nor sets DrawWidth: the caller does.
void drawColouredBifurcation(canvas::Surface& picture1);
// The same, with checkCoefficient() called at the start of every
// coefficient: a benchmark's probe of the processor state.
void drawColouredBifurcation(canvas::Surface& picture1, void (*checkCoefficient)());

// What the diagram plots in a column of a grid width pixels wide, heard; and
// the sweep from the column to the right edge (plots/bifurcation_melody.h).
sound::Melody colouredBifurcationMelody(int width, long column);
sound::Melody colouredBifurcationSweep(int width, long column);
