#pragma once
// The bifurcation diagram coloured by the value that the iteration reaches
// next: green near 0, through olive and brown, to orange near 1.

#include "runtime.h"
#include "surface.h"

#include <QRgb>

#include <cstdint>

// The colour of a point whose next value is xn: (220·xn, 255 − 160·xn, 0),
// with Single products, each component an Integer before composing. Inline:
// it runs inside the diagram's chain of map steps, where a call would slow
// every step.
inline QRgb colourOfNextValue(float xn) {
    constexpr float redPerValue = 220.0f;
    constexpr float greenLossPerValue = 160.0f;
    constexpr int fullGreen = 255;
    const std::int16_t red = platform::toInteger(platform::roundHalfEven(redPerValue * xn));
    const std::int16_t greenLoss =
        platform::toInteger(platform::roundHalfEven(greenLossPerValue * xn));
    return platform::rgb(red, fullGreen - greenLoss, 0);
}

// The 100,000 points (steps 601 to 700 of each of the 1000 coefficients),
// each in the colour of the value that follows it, in the surface's current
// DrawWidth. Neither clears nor sets DrawWidth: the caller does.
void drawColouredBifurcation(platform::Surface& picture1);
