// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the butterfly screen's plot shows, as plain values, and the words a
// screen reader reads for it.

#include "plot_description.h"

#include <QRgb>
#include <QString>

#include <deque>

struct DrawnOrbit {
    QRgb colour;
    double from;
};

struct OrbitPlotDrawing {
    int orbits = 0;              // drawn over each other since the plot was last cleared
    std::deque<DrawnOrbit> last; // the latest of them, at most orbitsNamed
};
// The orbits a description names one by one; of more, it names the latest.
constexpr int orbitsNamed = 4;
QString describeOrbitPlot(const OrbitPlotDrawing& drawing);

// The screen's record of its plot, kept by its handlers as they draw; each
// call words the plot anew for a screen reader.
class ButterflyPlotText {
public:
    explicit ButterflyPlotText(platform::PictureBox& pic1);

    // An orbit in the colour from the start point; one that has no finite
    // value (a start point outside [0, 1]) draws nothing and is not counted.
    void orbit(QRgb colour, double from);
    void cleared();
    // What the plot shows now.
    const OrbitPlotDrawing& drawing() const { return drawing_; }

private:
    OrbitPlotDrawing drawing_;
    platform::PlotDescription pic1_;
};
