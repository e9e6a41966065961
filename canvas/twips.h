// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Layout is stored in twips; at run time the screens measure in pixels.

#include "numeric.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace canvas {

constexpr double twipsPerPixel = 15.0;

inline int twipsToPixels(int twips) {
    return numeric::toLong(twips / twipsPerPixel);
}

inline QPoint twipsToPixels(QPoint twips) {
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}

inline QSize twipsToPixels(QSize twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

// The corner and the size each converted on their own, as the screens were
// laid out, not the two corners.
inline QRect twipsToPixels(const QRect& twips) {
    return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())};
}

} // namespace canvas
