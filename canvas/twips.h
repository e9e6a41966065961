// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Layout is stored in twips; at run time the screens measure in pixels.

#include "numeric.h"

#include <QRect>

namespace canvas {

constexpr double twipsPerPixel = 15.0;

inline int twipsToPixels(int twips) {
    return numeric::toLong(twips / twipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace canvas
