// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the sensitivity screen's plot shows, as plain values, and the words a
// screen reader reads for it.

#include "plot_description.h"
#include "value_range.h"

#include <QString>

struct TracePlotDrawing {
    bool colouredDiagram = false;
    int traces = 0; // drawn over each other since the plot was last cleared
    double lastR = 0;
    logistic::ValueRange lastRange; // of the values the last trace drew
};
QString describeTracePlot(const TracePlotDrawing& drawing);

// What the plot's keyboard cursor stands on, in words: the start point across
// and the height that a press would caption.
QString traceCursorWords(float startPoint, float level);

// The screen's record of its plot, kept by its handlers as they draw; each
// call words the plot anew for a screen reader.
class SensitivityPlotText {
public:
    explicit SensitivityPlotText(platform::PictureBox& picture1);

    void trace(double r, const logistic::ValueRange& drawn);
    void colouredDiagram();
    void cleared();
    // What the plot shows now.
    const TracePlotDrawing& drawing() const { return drawing_; }

private:
    TracePlotDrawing drawing_;
    platform::PlotDescription picture1_;
};
