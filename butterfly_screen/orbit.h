// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The orbit of the logistic map at R = 4, computed in closed form from the
// start point: step i has the value sin²(2^(i−1) · arccos(1 − 2·x0)).

#include "melody.h"
#include "orbit_value.h"
#include "surface.h"

#include <optional>

#include <cstdint>

// Steps drawn, and pixels between two steps: the last step must end inside
// the plot (tst_frm4 checks it against the plot's width).
using logistic::orbitSteps;
constexpr std::int16_t orbitStepWidth = 8;

// Draws the orbitSteps segments of the orbit from x0 in the surface's ForeColor,
// each from the new point back to the previous one, over what is drawn.
// Start points outside [0, 1] give no finite value, so nothing is drawn.
void drawOrbit(canvas::Surface& surface, double x0);

// The last two orbits heard step by step, 4 steps a second: the older from
// the start point in the left channel, the newer in the right; with one
// orbit, it alone in both.
constexpr double orbitStepSeconds = 0.25;
sound::Melody orbitsMelody(std::optional<double> olderFrom, double newerFrom);
