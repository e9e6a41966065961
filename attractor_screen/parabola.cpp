// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parabola.h"

#include "colour.h"
#include "numeric.h"
#include "plot_rows.h"

namespace {

constexpr int diagonalComponent = 256; // counts as 255
constexpr int parabolaComponent = 256;
constexpr double abscissaStep = 0.001;

} // namespace

void drawDiagonalAndParabola(canvas::Surface& pic1, double r) {
    const float w = pic1.ScaleWidth();
    const float h = pic1.ScaleHeight();

    const QRgb red = canvas::rgb(diagonalComponent, 0, 0);
    const float halfWidth = w / 2.0f;
    const float first = -w / 2.0f;
    // The diagonal counts in Single between half-unit bounds: steps of 1 are exact below 2^24,
    // and the test at the end of the body stops the loop beyond.
    for (float i = first; i <= halfWidth; i += 1.0f) { // NOLINT(cert-flp30-c): Single, as above
        pic1.PSet(i + w / 2.0f, h / 2.0f - i, red);
        // A counter beyond 2^24 no longer moves by 1; stop rather than spin.
        if (i + 1.0f == i)
            break;
    }

    const QRgb blue = canvas::rgb(0, 0, parabolaComponent);
    const double wd = static_cast<double>(w);
    const double hd = static_cast<double>(h);
    double x = 0.0;
    do {
        const double y = (r * x) * (1.0 - x);
        const double px = logistic::parabolaColumn(wd, x);
        const double py = logistic::parabolaRow(hd, y);
        float fx = 0;
        float fy = 0;
        if (numeric::toSingle(px, fx) && numeric::toSingle(py, fy))
            pic1.PSet(fx, fy, blue);
        x += abscissaStep;
    } while (x < 1.0);
}
