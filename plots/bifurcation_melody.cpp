// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bifurcation_melody.h"

#include "bifurcation_pixels.h"
#include "bifurcation_sweep.h"

#include <vector>

namespace plots {

namespace {

// The last `keep` values plotted in each column from `from` to the right
// edge, in step order, from one run of the diagram's own sweep.
std::vector<std::vector<float>> lastValuesOfColumns(int width, long from, std::size_t keep,
                                                    std::int16_t firstPlottedStep) {
    std::vector<std::vector<float>> columns;
    if (width <= 0 || from < 0 || from >= width)
        return columns;
    columns.resize(static_cast<std::size_t>(width - from));
    long column = -1;
    logistic::sweepBifurcation(
        firstPlottedStep, [&](float c) { column = logistic::bifurcationPixelColumn(width, c); },
        [&](float, float x, float) {
            // The diagram plots each step at the value before it.
            if (column < from)
                return;
            std::vector<float>& values = columns[static_cast<std::size_t>(column - from)];
            if (values.size() == keep)
                values.erase(values.begin());
            values.push_back(x);
        },
        [](float) {});
    return columns;
}

} // namespace

sound::Melody bifurcationColumnMelody(int width, long column, std::int16_t firstPlottedStep) {
    sound::Melody melody;
    const auto columns = lastValuesOfColumns(width, column, columnNotes, firstPlottedStep);
    if (columns.empty())
        return melody;
    for (const float v : columns.front())
        melody.push_back(sound::heldNote(v, columnNoteSeconds));
    return melody;
}

sound::Melody bifurcationSweepMelody(int width, long fromColumn, std::int16_t firstPlottedStep) {
    sound::Melody melody;
    const auto columns =
        lastValuesOfColumns(width, fromColumn, sweepNotesPerColumn, firstPlottedStep);
    if (columns.empty())
        return melody;
    const double noteSeconds = sweepSeconds / width / sweepNotesPerColumn;
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const float v : columns[i])
            melody.push_back(sound::heldNote(v, noteSeconds,
                                             static_cast<int>(fromColumn) + static_cast<int>(i)));
    return melody;
}

} // namespace plots
