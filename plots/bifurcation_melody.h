// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bifurcation diagram heard: the values its own sweep plots in a column,
// from the steps it draws, one note each.

#include "melody.h"

#include <cstdint>

namespace plots {

// A column is heard for two seconds, eight notes a second: one repeated
// tone for a fixed point, two alternating for a 2-cycle, four for a
// 4-cycle, no pattern in chaos.
constexpr int columnNotes = 16;
constexpr double columnNoteSeconds = 0.125;
// A sweep from the left edge to the right lasts this long, a few notes per
// column.
constexpr double sweepSeconds = 20.0;
constexpr int sweepNotesPerColumn = 3;

// The last columnNotes values that a diagram plotting from firstPlottedStep
// on, on a grid width pixels wide, plots in the column, in step order; none
// for a column outside the grid.
sound::Melody bifurcationColumnMelody(int width, long column, std::int16_t firstPlottedStep);
// The columns from the one given to the right edge, each its last
// sweepNotesPerColumn values, every note marked with its column.
sound::Melody bifurcationSweepMelody(int width, long fromColumn, std::int16_t firstPlottedStep);

} // namespace plots
