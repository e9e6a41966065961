#include "orbit.h"

#include "numeric.h"

#include <cmath>

namespace {

// The values 0 to 1 fill a band this many pixels high, centred on the plot.
constexpr double bandHeight = 200.0;
constexpr float bandHalfHeight = 100.0f;

// Row of a value in the band: its bottom (value 0) lies bandHalfHeight below
// the middle of the plot.
double bandRow(const platform::Surface& surface, double value) {
    const float bottom = static_cast<float>(surface.ScaleHeight() / 2 + bandHalfHeight);
    return static_cast<double>(bottom) - numeric::roundHalfEven(value * bandHeight);
}

} // namespace

void drawOrbit(platform::Surface& surface, double x0) {
    double value = 0;
    for (std::int16_t i = 1; i <= orbitSteps; ++i) {
        // The factor 2^(i−1) through exp and the logarithm, not as an exact
        // power of two: the last steps depend on its rounding.
        const double multiplier = std::exp(static_cast<double>(i - 1) * std::log(2.0));
        const double previousValue = value;
        const double b = 1.0 - 2.0 * x0;
        // arccos(b) written with the arctangent. At b = ±1 the division
        // gives an infinity whose arctangent is exact, so 0 and 1 map to 0;
        // beyond them the square root of a negative makes every value NaN.
        const double theta = std::atan(-b / std::sqrt(-b * b + 1.0)) + 2.0 * std::atan(1.0);
        const double angle = theta * multiplier;
        value = std::sin(angle) * std::sin(angle);

        const auto x1 = static_cast<std::int16_t>(orbitStepWidth * i);
        const auto y1 = static_cast<float>(bandRow(surface, value));
        const auto x2 = static_cast<std::int16_t>(orbitStepWidth * (i - 1));
        const auto y2 = static_cast<float>(bandRow(surface, previousValue));
        // A point that has no place on the plot leaves its segment out.
        if (!std::isfinite(y1) || !std::isfinite(y2))
            continue;
        surface.Line(static_cast<float>(x1), y1, static_cast<float>(x2), y2);
    }
}
