// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The orbit at R = 4 against a recording surface: the exact Singles of its
// orbitSteps segments, the band it is drawn in, and start points outside (0, 1).
#include "number_text.h"
#include "orbit.h"
#include "recording_surface.h"

#include <QtTest>

#include <cmath>
#include <vector>

using fixture::Recorded;
using fixture::RecordingSurface;

namespace {

// pic1's client area in pixels.
constexpr float plotWidth = 506;
constexpr float plotHeight = 341;
// The band's bottom, where the value 0 lies: 341 / 2 + 100.
constexpr float bandBottom = 270.5f;

struct Point {
    float x;
    float y;
};

std::vector<Recorded> orbitOf(double x0, QRgb foreColor = qRgb(255, 0, 0)) {
    RecordingSurface surface(plotWidth, plotHeight);
    surface.setForeColor(foreColor);
    surface.calls.clear();
    drawOrbit(surface, x0);
    return surface.calls;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Point>)

// QCOMPARE on floats is fuzzy; the Singles handed over must match exactly.
#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2((actual) == (expected),                                                               \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                    \
                            .arg(QStringLiteral(#actual))                                          \
                            .arg(static_cast<double>(actual), 0, 'g', 9)                           \
                            .arg(static_cast<double>(expected), 0, 'g', 9)))

class TstButterflyPlots : public QObject {
    Q_OBJECT
private slots:
    void firstSteps_data();
    void firstSteps();
    void polylineShape_data();
    void polylineShape();
    void agreesWithIteratedMap_data();
    void agreesWithIteratedMap();
    void halfStaysOnBandBottom();
    void textsOutsideTheInterval_data();
    void textsOutsideTheInterval();
};

void TstButterflyPlots::firstSteps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<Point>>("points");
    QTest::newRow("initial 0.123")
        << QStringLiteral("0.123") << std::vector<Point>{{8, 184.5f},  {16, 74.5f},  {24, 255.5f},
                                                         {32, 215.5f}, {40, 111.5f}, {48, 139.5f}};
    // b = 0, theta = π / 2: step 1 is 1, the next ones almost 0.
    QTest::newRow("0.5") << QStringLiteral("0.5")
                         << std::vector<Point>{{8, 70.5f}, {16, bandBottom}};
    // A decimal comma reads as a point: 0.25 maps to the fixed point 0.75.
    QTest::newRow("0,25") << QStringLiteral("0,25")
                          << std::vector<Point>{{8, 120.5f}, {16, 120.5f}, {24, 120.5f}};
    // The neighbour of 0.123 parts from it by the fourth step.
    QTest::newRow("0.1231")
        << QStringLiteral("0.1231")
        << std::vector<Point>{{8, 184.5f}, {16, 74.5f}, {24, 255.5f}, {32, 216.5f}, {40, 112.5f}};
}

// Each segment goes from the new point back to the previous one; the first
// starts at the level of 0, not at the start point.
void TstButterflyPlots::firstSteps() {
    QFETCH(QString, text);
    QFETCH(std::vector<Point>, points);
    const std::vector<Recorded> lines = orbitOf(number_text::parseDecimalText(text));
    QVERIFY(lines.size() >= points.size());
    Point previous{0, bandBottom};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Recorded& line = lines[k];
        COMPARE_EXACT(line.x1, points[k].x);
        COMPARE_EXACT(line.y1, points[k].y);
        COMPARE_EXACT(line.x2, previous.x);
        COMPARE_EXACT(line.y2, previous.y);
        previous = points[k];
    }
}

void TstButterflyPlots::polylineShape_data() {
    QTest::addColumn<double>("x0");
    QTest::addColumn<float>("height");
    QTest::newRow("0.123 on pic1") << 0.123 << plotHeight;
    QTest::newRow("0.9 on pic1") << 0.9 << plotHeight;
    // An even height puts the band on whole rows.
    QTest::newRow("0.3, height 400") << 0.3 << 400.0f;
}

// orbitSteps joined segments orbitStepWidth pixels apart, within the band, in ForeColor, and
// nothing else: no clearing, no colour change.
void TstButterflyPlots::polylineShape() {
    QFETCH(double, x0);
    QFETCH(float, height);
    const QRgb colour = qRgb(0, 200, 0);
    RecordingSurface surface(plotWidth, height);
    surface.setForeColor(colour);
    surface.calls.clear();
    drawOrbit(surface, x0);

    const float bottom = height / 2 + 100.0f;
    QCOMPARE(surface.calls.size(), std::size_t{orbitSteps});
    for (std::size_t k = 0; k < surface.calls.size(); ++k) {
        const Recorded& line = surface.calls[k];
        QCOMPARE(line.op, Recorded::Op::Line);
        QCOMPARE(line.colour, colour);
        COMPARE_EXACT(line.x1, float{orbitStepWidth} * static_cast<float>(k + 1));
        COMPARE_EXACT(line.x2, float{orbitStepWidth} * static_cast<float>(k));
        QVERIFY(line.y1 <= bottom && line.y1 >= bottom - 200);
        COMPARE_EXACT(line.y1 - std::floor(line.y1), bottom - std::floor(bottom));
        if (k > 0)
            COMPARE_EXACT(line.y2, surface.calls[k - 1].y1);
    }
    COMPARE_EXACT(surface.calls.front().y2, bottom);
    COMPARE_EXACT(surface.calls.back().x1, float{orbitSteps * orbitStepWidth});
}

void TstButterflyPlots::agreesWithIteratedMap_data() {
    QTest::addColumn<double>("x0");
    QTest::newRow("0.123") << 0.123;
    QTest::newRow("0.3") << 0.3;
    QTest::newRow("0.7") << 0.7;
    QTest::newRow("0.95") << 0.95;
}

// The closed form equals iterating 4·x·(1 − x) while the two still agree
// to far below a pixel.
void TstButterflyPlots::agreesWithIteratedMap() {
    QFETCH(double, x0);
    constexpr int agreeingSteps = 15;
    const std::vector<Recorded> lines = orbitOf(x0);
    double x = x0;
    for (int k = 0; k < agreeingSteps; ++k) {
        x = 4 * x * (1 - x);
        const double row = 270.5 - std::nearbyint(200 * x);
        COMPARE_EXACT(static_cast<double>(lines[static_cast<std::size_t>(k)].y1), row);
    }
}

// From 0.5 the values after the first are near 10⁻³², on the band's bottom
// for several dozen steps until the rounding of exp and sin takes over.
void TstButterflyPlots::halfStaysOnBandBottom() {
    constexpr std::size_t flatSteps = 40;
    const std::vector<Recorded> lines = orbitOf(0.5);
    QCOMPARE(lines.size(), std::size_t{orbitSteps});
    for (std::size_t k = 1; k < flatSteps; ++k)
        COMPARE_EXACT(lines[k].y1, bandBottom);
}

void TstButterflyPlots::textsOutsideTheInterval_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("flat");
    // 0 and 1 map to 0: a flat orbit on the band's bottom.
    QTest::newRow("0") << QStringLiteral("0") << int{orbitSteps} << true;
    QTest::newRow("1") << QStringLiteral("1") << int{orbitSteps} << false;
    QTest::newRow("empty") << QString() << int{orbitSteps} << true;
    QTest::newRow("not a number") << QStringLiteral("abc") << int{orbitSteps} << true;
    // Beyond 0 and 1 there is no orbit: nothing is drawn.
    QTest::newRow("-0.5") << QStringLiteral("-0.5") << 0 << false;
    QTest::newRow("1.5") << QStringLiteral("1.5") << 0 << false;
    QTest::newRow("1e308") << QStringLiteral("1e308") << 0 << false;
    QTest::newRow("1e999") << QStringLiteral("1e999") << 0 << false;
    QTest::newRow("100000 digits of 0.111…")
        << (QStringLiteral("0.") + QString(99998, QLatin1Char('1'))) << int{orbitSteps} << false;
    QTest::newRow("100000 nines") << QString(100000, QLatin1Char('9')) << 0 << false;
}

void TstButterflyPlots::textsOutsideTheInterval() {
    QFETCH(QString, text);
    QFETCH(int, segments);
    QFETCH(bool, flat);
    const std::vector<Recorded> lines = orbitOf(number_text::parseDecimalText(text));
    QCOMPARE(static_cast<int>(lines.size()), segments);
    for (const Recorded& line : lines) {
        QVERIFY(std::isfinite(line.x1) && std::isfinite(line.y1));
        QVERIFY(std::isfinite(line.x2) && std::isfinite(line.y2));
        if (flat) {
            COMPARE_EXACT(line.y1, bandBottom);
            COMPARE_EXACT(line.y2, bandBottom);
        }
    }
}

QTEST_APPLESS_MAIN(TstButterflyPlots)
#include "tst_butterfly_plots.moc"
