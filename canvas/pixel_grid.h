// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A grid of 32-bit pixels that a drawing may store into directly, and where a
// coordinate lands on it when a dot is one pixel.

#include <QRgb>

#include <cmath>
#include <cstddef>

namespace canvas {

struct PixelGrid {
    QRgb* pixels = nullptr;
    std::ptrdiff_t stride = 0; // in pixels
    int width = 0;
    int height = 0;
};

// The pixel that a coordinate v of the pixel scale lands on along an axis of
// size pixels, or -1 when a one-pixel dot there is skipped. Inside the first
// test (which NaN fails) lrintf is roundHalfEven.
inline long pixelIndex(float v, int size) {
    if (!(v > -1.0f && v < static_cast<float>(size) + 1.0f))
        return -1;
    const long i = std::lrintf(v);
    return i >= 0 && i < size ? i : -1;
}

} // namespace canvas
