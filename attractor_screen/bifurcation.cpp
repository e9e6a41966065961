#include "bifurcation.h"

#include "bifurcation_sweep.h"
#include "runtime.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Steps 501 to 700 of each coefficient are drawn: the values it keeps visiting.
constexpr std::int16_t firstDrawnStep = 501;
constexpr std::size_t pointsPerCoefficient =
    platform::bifurcationStepsPerCoefficient - firstDrawnStep + 1;
// 700 steps / 200 points, rounded down: the previous coefficient's points are
// all drawn before this one's are complete.
constexpr int stepsPerDrawnPoint =
    platform::bifurcationStepsPerCoefficient / static_cast<int>(pointsPerCoefficient);
// A press picks c = 2 + 2·(X / W2), rounded to hundredths.
constexpr float lowestCoefficient = 2.0f;
constexpr float coefficientSpan = 2.0f;
constexpr float hundredths = 100.0f;

} // namespace

void drawBifurcation(platform::Surface& pic2, QRgb colour) {
    // Nothing can resize the box while the loop runs: no event is processed.
    const float w2 = pic2.ScaleWidth();
    const float h2 = pic2.ScaleHeight();

    // A drawing call inside the chain of dependent map steps holds the chain
    // up. So the rows of one coefficient are gathered, and drawn one every
    // few steps of the next coefficient, where each call hides behind the
    // latency of the steps around it. The points come out in the same order.
    std::array<float, pointsPerCoefficient> gathering{};
    std::array<float, pointsPerCoefficient> drawing{};
    std::size_t gathered = 0;
    std::size_t drawn = pointsPerCoefficient; // nothing to draw yet
    float drawingColumn = 0.0f;
    int step = 0;
    const auto drawNext = [&] { pic2.PSet(drawingColumn, drawing[drawn++], colour); };
    platform::sweepBifurcation(1, [&](float c, float x, float) {
        ++step;
        if (step >= firstDrawnStep)
            gathering[gathered++] = platform::bifurcationRow(h2, x);
        if (step % stepsPerDrawnPoint == 0 && drawn < drawing.size())
            drawNext();
        if (step < platform::bifurcationStepsPerCoefficient)
            return;
        while (drawn < drawing.size())
            drawNext();
        std::swap(gathering, drawing);
        drawingColumn = platform::bifurcationColumn(w2, c);
        drawn = 0;
        gathered = 0;
        step = 0;
    });
    while (drawn < drawing.size())
        drawNext();
}

double chosenR(float x, float w2) {
    float v = x / w2;
    v = v * coefficientSpan + lowestCoefficient;
    const std::int16_t n = platform::toInteger(platform::roundHalfEven(v * hundredths));
    return n / static_cast<double>(hundredths);
}
