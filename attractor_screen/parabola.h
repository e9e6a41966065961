// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The diagonal y = x and the parabola y = r·x·(1 − x) on the left plot.

#include "surface.h"

// Pic1's box, the plot of the parabola and the cobweb: 223 × 221 pixels
// inside its one-pixel border.
constexpr int pic1WidthTwips = 3375;
constexpr int pic1HeightTwips = 3345;

// Draws the 224 diagonal points in red, then the parabola's points in blue
// (x from 0 by 0.001 accumulated in Double while x < 1). Points whose
// coordinates leave the Single range are not drawn.
void drawDiagonalAndParabola(canvas::Surface& pic1, double r);
