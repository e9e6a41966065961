#include "coloured_bifurcation.h"

#include "bifurcation_sweep.h"
#include "runtime.h"

#include <cstdint>

namespace {

// Only the last hundred of the 700 steps of each coefficient are plotted.
constexpr std::int16_t firstPlottedStep = 601;

constexpr float redPerValue = 220.0f;
constexpr float greenLossPerValue = 160.0f;
constexpr int fullGreen = 255;

} // namespace

QRgb colourOfNextValue(float xn) {
    // Single products; each component becomes an Integer before composing.
    const std::int16_t red = platform::toInteger(platform::roundHalfEven(redPerValue * xn));
    const std::int16_t greenLoss =
        platform::toInteger(platform::roundHalfEven(greenLossPerValue * xn));
    return platform::rgb(red, fullGreen - greenLoss, 0);
}

void drawColouredBifurcation(platform::Surface& picture1) {
    platform::sweepBifurcation(firstPlottedStep, [&picture1](float c, float x, float xn) {
        // The height comes from the value before the step, the colour from the one after it.
        picture1.PSet(platform::bifurcationColumn(picture1.ScaleWidth(), c),
                      platform::bifurcationRow(picture1.ScaleHeight(), x), colourOfNextValue(xn));
    });
}
