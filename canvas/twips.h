// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Layout is stored in twips; at run time the screens measure in pixels.

#include "numeric.h"

#include <QPoint>
#include <QRect>

namespace canvas {

constexpr double twipsPerPixel = 15.0;

inline int twipsToPixels(int twips) {
    return numeric::toLong(twips / twipsPerPixel);
}

inline QPoint twipsToPixels(QPoint twips) {
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}

// Each of the four converted on its own, the width and height too, as the
// screens were laid out.
inline QRect twipsToPixels(const QRect& twips) {
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
            twipsToPixels(twips.height())};
}

} // namespace canvas
