// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parabola's plot heard: a cobweb's steps in order, or, with only the
// parabola, a glide along it.

#include "melody.h"

namespace attractor_sound {

constexpr double cobwebNoteSeconds = 0.125;
constexpr double parabolaSeconds = 2.0;
// Points of the glide along the parabola, from x = 0 to 1.
constexpr int parabolaPoints = 101;

// The values of the first `steps` steps of the cobweb for r from the start
// point, as the search computes them, one note each.
sound::Melody cobwebMelody(double r, float from, int steps);
// y = r·x·(1 − x) from x = 0 to 1.
sound::Melody parabolaMelody(double r);

} // namespace attractor_sound
