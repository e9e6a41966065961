// Placeholder implementations; replaced by parabola.cpp, cobweb.cpp, bifurcation.cpp.
#include "bifurcation.h"
#include "cobweb.h"
#include "parabola.h"

// Lets the screen link and run without plots: the drawing functions leave their surface untouched
// and a search ends without a result.
void drawDiagonalAndParabola(platform::Surface&, double) {}
CobwebSearch::CobwebSearch(double r, float x0) : r_(r), x_(x0), x0_(x0) {}
void CobwebSearch::start(platform::Surface&) {}
void CobwebSearch::firstAcross(platform::Surface&) {}
void CobwebSearch::advance() {}
bool CobwebSearch::drawStep(platform::Surface&, platform::Surface&) { return false; }
std::int16_t CobwebSearch::stepNumber() const { return n_; }
double CobwebSearch::value() const { return y_; }
double CobwebSearch::change() const { return d_; }
// True from the start, so a caller waiting for the end stops at its first check.
bool CobwebSearch::finished(bool) const { return true; }
bool CobwebSearch::attractorFound() const { return false; }
void drawBifurcation(platform::Surface&, QRgb) {}
// The same R wherever the click falls.
double chosenR(float, float) { return 2; }
