// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "left_plot_melody.h"

#include "cobweb_iteration.h"

#include <vector>

namespace attractor_sound {

sound::Melody cobwebMelody(double r, float from, int steps) {
    // The order of CobwebRun: the first value, the first segment across,
    // then each step's value drawn and taken on.
    logistic::CobwebIteration iteration(r, from);
    iteration.start();
    iteration.firstAcrossDone();
    std::vector<double> values;
    for (int step = 1; step <= steps; ++step) {
        iteration.advance();
        values.push_back(iteration.value());
        iteration.stepDone();
    }
    return sound::notesOf(values, cobwebNoteSeconds);
}

sound::Melody parabolaMelody(double r) {
    std::vector<double> values;
    for (int i = 0; i < parabolaPoints; ++i) {
        const double x = static_cast<double>(i) / (parabolaPoints - 1);
        values.push_back((r * x) * (1.0 - x));
    }
    return sound::glideThrough(values, parabolaSeconds);
}

} // namespace attractor_sound
