#pragma once
// The bifurcation diagram coloured by the value that the iteration reaches
// next: green near 0, through olive and brown, to orange near 1.

#include "surface.h"

#include <QRgb>

// The colour of a point whose next value is xn: (220·xn, 255 − 160·xn, 0).
QRgb colourOfNextValue(float xn);

// The 100,000 points (steps 601 to 700 of each of the 1000 coefficients),
// each in the colour of the value that follows it, in the surface's current
// DrawWidth. Neither clears nor sets DrawWidth: the caller does.
void drawColouredBifurcation(platform::Surface& picture1);
