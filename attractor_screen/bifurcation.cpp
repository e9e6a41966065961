#include "bifurcation.h"

#include "bifurcation_plot.h"
#include "bifurcation_sweep.h"
#include "numeric.h"

#include <cstdint>

namespace {

// Steps 501 to 700 of each coefficient are drawn: the values it keeps visiting.
constexpr std::int16_t firstDrawnStep = 501;
// A press picks c = 2 + 2·(X / W2), rounded to hundredths.
constexpr float lowestCoefficient = 2.0f;
constexpr float coefficientSpan = 2.0f;
constexpr float hundredths = 100.0f;

template <typename Check>
void drawBifurcationChecking(platform::Surface& pic2, QRgb colour, Check&& checkCoefficient) {
    const auto colourOf = [colour](float) { return colour; };
    plots::plotBifurcation<firstDrawnStep>(pic2, colourOf, colourOf, checkCoefficient);
}

} // namespace

void drawBifurcation(platform::Surface& pic2, QRgb colour) {
    drawBifurcationChecking(pic2, colour, plots::NoCoefficientCheck{});
}

void drawBifurcation(platform::Surface& pic2, QRgb colour, void (*checkCoefficient)()) {
    drawBifurcationChecking(pic2, colour, checkCoefficient);
}

double chosenR(float x, float w2) {
    float v = x / w2;
    v = v * coefficientSpan + lowestCoefficient;
    const std::int16_t n = numeric::toInteger(numeric::roundHalfEven(v * hundredths));
    return n / static_cast<double>(hundredths);
}
