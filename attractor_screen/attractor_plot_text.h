// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the attractor screen's plots show, as plain values, and the words a
// screen reader reads for it.

#include "cobweb_outcome.h"
#include "plot_description.h"

#include <QString>

#include <vector>

// The left plot: the parabola, the start point marked on it, the cobweb.
struct LeftPlotDrawing {
    bool parabola = false;
    double r = 0; // the parabola's
    bool startMarked = false;
    float startPoint = 0; // the latest marked
    bool cobweb = false;
    float cobwebFrom = 0;
    double cobwebR = 0;
    int cobwebSteps = 0;              // 0: only its first two segments
    std::vector<double> cobwebValues; // the latest steps', at most logistic::outcomeWindow
};
QString describeLeftPlot(const LeftPlotDrawing& drawing);

// The values of a cobweb search marked above the column of its R.
struct CobwebPoints {
    double r;
    int count;
};
// The right plot: the grey picture, the diagram over it, the cobweb's points,
// the ring of a chosen R.
struct RightPlotDrawing {
    bool diagram = false;
    std::vector<CobwebPoints> cobwebPoints; // one entry per R, in the order first drawn
    bool chosen = false;
    double chosenR = 0;
};
QString describeRightPlot(const RightPlotDrawing& drawing);

// A value of the cobweb, spoken: four decimals, the system's separator.
QString spokenValue(double value);
// What the cobweb came to: "si è fermata su …", "alterna 2 valori: … e …",
// "nessun ciclo trovato".
QString describeOutcome(const logistic::CobwebOutcome& outcome);
// What a press at a plot's keyboard cursor would choose, in words: the start
// point as "x iniziale" shows it, the R as the label on the diagram.
QString startPointWords(float x0);
QString chosenRWords(double r);

// The screen's record of both plots, kept by its handlers as they draw; each
// call words the plot anew for a screen reader.
class AttractorPlotText {
public:
    AttractorPlotText(platform::PictureBox& pic1, platform::PictureBox& pic2);

    // Pic1 cleared, then the diagonal and the parabola for r.
    void parabola(double r);
    void startPoint(float x0);
    // Step 0: a search's first two segments; from step 1 a point on Pic2 too,
    // at the step's value.
    void cobwebStep(double r, float from, int step, double value);
    // What the cobweb drawn last came to.
    logistic::CobwebOutcome cobwebOutcome() const;
    // What the left plot shows now.
    const LeftPlotDrawing& left() const { return left_; }
    // Pic2 back to its picture, then the diagram over it.
    void diagram();
    void chosenR(double r);

private:
    LeftPlotDrawing left_;
    RightPlotDrawing right_;
    platform::PlotDescription pic1_;
    platform::PlotDescription pic2_;
};
