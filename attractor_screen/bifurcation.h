// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bifurcation diagram of the right-hand plot (logistic::chosenR is the
// choice of R by a press on it).

#include "melody.h"
#include "surface.h"

#include <QRgb>

// The 200,000 points (steps 501 to 700 of each of the 1000 coefficients) in
// the given colour, in the surface's current DrawWidth. Neither refreshes
// nor sets DrawWidth: the caller does.
void drawBifurcation(canvas::Surface& pic2, QRgb colour);
// The same, with checkCoefficient() called at the start of every
// coefficient: a benchmark's probe of the processor state.
void drawBifurcation(canvas::Surface& pic2, QRgb colour, void (*checkCoefficient)());

// What the diagram plots in a column of a grid width pixels wide, heard; and
// the sweep from the column to the right edge (plots/bifurcation_melody.h).
sound::Melody bifurcationMelody(int width, long column);
sound::Melody bifurcationSweep(int width, long column);
