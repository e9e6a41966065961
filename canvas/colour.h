// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours as the screens and plots name them.

#include <QRgb>

#include <algorithm>

namespace canvas {

// Colour from components 0..256; above 255 counts as 255 (callers pass 256
// for a full component), below 0 as 0.
inline QRgb rgb(int r, int g, int b) {
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

} // namespace canvas
