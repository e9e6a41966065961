#include "hundredth_trace.h"

#include "runtime.h"
#include "services.h"

#include <cmath>

namespace {

constexpr double firstStartPoint = 1e-6;
constexpr std::int16_t iterationsPerColumn = 100;
// A Single times this Single constant: the product stays a Single.
constexpr float componentRange = 255.0f;

std::int16_t randomComponent() {
    return platform::toInteger(platform::randomUnit() * componentRange);
}

// The row of value v, formed as a Double and handed over as a Single.
float rowOf(double h, double v) {
    return static_cast<float>(h - platform::roundHalfEven(h * v));
}

bool placeable(float x1, float y1, float x2, float y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

} // namespace

void drawHundredthTrace(platform::Surface& picture1, double r, TraceValues values) {
    double x0 = firstStartPoint;
    do {
        const double previousValue = values.lastValue;
        values.iterate = x0;
        for (std::int16_t n = 1; n <= iterationsPerColumn; ++n) {
            values.lastValue = (r * values.iterate) * (1.0 - values.iterate);
            values.iterate = values.lastValue;
        }

        values.red = randomComponent();
        values.green = randomComponent();
        values.blue = randomComponent();
        picture1.setForeColor(platform::rgb(values.red, values.green, values.blue));

        const double w = picture1.ScaleWidth();
        const float x1 = static_cast<float>(platform::roundHalfEven(w * x0));
        const float y1 = rowOf(picture1.ScaleHeight(), previousValue);
        const float x2 = static_cast<float>(platform::roundHalfEven((1.0 / w + x0) * w));
        const float y2 = rowOf(picture1.ScaleHeight(), values.iterate);
        if (placeable(x1, y1, x2, y2))
            picture1.Line(x1, y1, x2, y2);
        else
            values.lastValue = previousValue;

        x0 = x0 + 1.0 / static_cast<double>(picture1.ScaleWidth());
    } while (x0 < 1.0);
}
