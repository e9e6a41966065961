// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sensitivity screen's plots against a recording surface: the coloured
// bifurcation diagram and the hundredth-iterate trace.
#include "coloured_bifurcation.h"
#include "hundredth_trace.h"
#include "image_surface.h"
#include "recording_surface.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

using fixture::Recorded;
using fixture::RecordingSurface;

namespace {

// Draws the coloured diagram and the hundredth-iterate trace on a surface that records each call,
// then checks the recorded points, lines and colours against worked numbers. Values from 0 to 1
// map to rows counted downwards, as height minus the rounded product of height and value. A trace
// takes the state left by the one before, returns the new state and advances a shared random
// sequence, so the trace tests check the carried value and the number of draws as well as the
// geometry.
constexpr float plotWidth = 569.0f;
constexpr float plotHeight = 369.0f;
constexpr int pointsPerCoefficient = 100;

using Point = std::tuple<float, float, QRgb>;
using PointSet = std::set<Point>;

// The form-level values a trace iterates in, as the screen keeps them.
using ScreenValues = TraceState;

// The colour of the next trace segment from an independent copy of the sequence.
QRgb nextSegmentColour(numeric::UnitRandom& sequence) {
    // Each call takes one number from the sequence, and nearbyint sends ties to the even neighbour
    // by default: 0.5 gives 127.5, hence 128.
    const auto component = [&sequence] {
        return static_cast<int>(std::nearbyint(sequence.next() * 255.0f));
    };
    // Three separate statements fix the order of the draws as red, green, blue. Calls placed
    // directly in qRgb's argument list could be evaluated in another order.
    const int r = component();
    const int g = component();
    const int b = component();
    return qRgb(r, g, b);
}

bool finiteLine(const Recorded& line) {
    return std::isfinite(line.x1) && std::isfinite(line.y1) && std::isfinite(line.x2) &&
           std::isfinite(line.y2);
}

} // namespace

// Needed for PointSet to serve as a data column. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PointSet)

class TstSensitivityPlots : public QObject {
    Q_OBJECT
private slots:
    void colouredDiagramPointsPerCoefficient_data();
    void colouredDiagramPointsPerCoefficient();
    void colouredDiagramCoversEveryColumn();
    void colouredDiagramRedrawsIdentically();

    void traceGeometry_data();
    void traceGeometry();
    void traceColoursFollowTheSequence();
    void traceUnplaceableValues_data();
    void traceUnplaceableValues();
};

void TstSensitivityPlots::colouredDiagramPointsPerCoefficient_data() {
    QTest::addColumn<int>("coefficient"); // 0 for c = 2
    QTest::addColumn<PointSet>("expected");

    // 369 * 0.5 is 184.5, which rounds to the even 184, and 369 - 184 gives row 185. Rounding
    // after the subtraction would give 184 instead.
    QTest::newRow("c = 2, fixed point 0.5 on a tie")
        << 0 << PointSet{{1.0f, 185.0f, qRgb(110, 175, 0)}};
    QTest::newRow("first c past 3") << 500 << PointSet{{286.0f, 123.0f, qRgb(147, 148, 0)}};
    // The orbit alternates between two values, so its 100 points reduce to two entries in the set,
    // both in column 342.
    QTest::newRow("601st c, 2-cycle coloured by the other branch")
        << 600 << PointSet{{342.0f, 74.0f, qRgb(113, 173, 0)}, {342.0f, 180.0f, qRgb(176, 127, 0)}};
}

void TstSensitivityPlots::colouredDiagramPointsPerCoefficient() {
    QFETCH(int, coefficient);
    QFETCH(PointSet, expected);

    RecordingSurface surface(plotWidth, plotHeight);
    drawColouredBifurcation(surface);
    const std::vector<Recorded> points = surface.of(Recorded::Op::PSet);
    // 100 points for each of 1000 coefficients, so a data row's index may run from 0 to 999.
    QCOMPARE(points.size(), std::size_t{100000});
    QCOMPARE(points.size(), surface.calls.size()); // nothing but points: no clear, no width

    PointSet seen;
    // Points are recorded coefficient by coefficient: index 600 owns points 60000 to 60099.
    const std::size_t first = static_cast<std::size_t>(coefficient) * pointsPerCoefficient;
    for (std::size_t k = 0; k < pointsPerCoefficient; ++k) {
        const Recorded& p = points[first + k];
        seen.insert({p.x1, p.y1, p.colour});
    }
    // The set drops repeats, so this fixes which points occur, not how often or in what order. A
    // single stray point among the 100 still fails it.
    QCOMPARE(seen, expected);
}

void TstSensitivityPlots::colouredDiagramCoversEveryColumn() {
    RecordingSurface surface(plotWidth, plotHeight);
    drawColouredBifurcation(surface);
    float minColumn = std::numeric_limits<float>::max();
    float maxColumn = std::numeric_limits<float>::lowest();
    std::set<float> columns;
    for (const Recorded& p : surface.of(Recorded::Op::PSet)) {
        minColumn = std::min(minColumn, p.x1);
        maxColumn = std::max(maxColumn, p.x1);
        columns.insert(p.x1);
        QVERIFY(p.y1 >= 0.0f && p.y1 <= plotHeight);
        QCOMPARE(qBlue(p.colour), 0);
    }
    QCOMPARE(minColumn, 1.0f);
    QCOMPARE(maxColumn, plotWidth); // the last coefficients fall one past the last column
    // Whole columns from 1 to 569 number exactly 569, so together with the two bounds above this
    // count leaves no gap in the diagram.
    QCOMPARE(columns.size(), std::size_t{569});
}

void TstSensitivityPlots::colouredDiagramRedrawsIdentically() {
    canvas::ImageSurface box;
    box.resize(569, 369);
    box.setBackColor(qRgb(0, 0, 0));
    drawColouredBifurcation(box);
    const QImage once = box.image();
    // The second drawing goes over the first without clearing, so a point that moved or changed
    // colour between the two would alter the image.
    drawColouredBifurcation(box);
    QCOMPARE(box.image(), once);
    QCOMPARE(box.pixel(1, 185), qRgb(110, 175, 0));
    QCOMPARE(box.pixel(0, 185), qRgb(0, 0, 0)); // no coefficient lands on column 0
}

void TstSensitivityPlots::traceGeometry_data() {
    QTest::addColumn<double>("carried"); // lastValue before the trace
    QTest::addColumn<double>("r");
    QTest::addColumn<float>("firstY1");
    QTest::addColumn<float>("laterRow"); // row of every later segment; NaN: not constant

    // NaN marks rows whose values change from column to column. It compares unequal even to
    // itself, so the test has to recognise it with isnan.
    const float varies = std::numeric_limits<float>::quiet_NaN();
    // The carried 0 starts the curve on the bottom row, 369 - 0. At R = 2 the values settle on
    // 0.5, which is row 185.
    QTest::newRow("first trace, R = 2") << 0.0 << 2.0 << 369.0f << 185.0f;
    QTest::newRow("after an R = 2 trace, R = 3.5") << 0.5 << 3.5 << 185.0f << varies;
    QTest::newRow("R = 0: every value 0") << 0.5 << 0.0 << 185.0f << 369.0f;
    QTest::newRow("R = 4") << 0.0 << 4.0 << 369.0f << varies;
}

void TstSensitivityPlots::traceGeometry() {
    QFETCH(double, carried);
    QFETCH(double, r);
    QFETCH(float, firstY1);
    QFETCH(float, laterRow);

    numeric::UnitRandom random;
    RecordingSurface surface(plotWidth, plotHeight);
    ScreenValues values;
    values.lastValue = carried;
    // The returned state replaces the one passed in, and the checks on lastValue and drawn below
    // read the new one.
    values = drawHundredthTrace(surface, r, values, random);

    const std::vector<Recorded> lines = surface.of(Recorded::Op::Line);
    QCOMPARE(lines.size(), std::size_t{569});
    QCOMPARE(lines.front().y1, firstY1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        QCOMPARE(lines[k].x1, static_cast<float>(k));
        QCOMPARE(lines[k].x2, static_cast<float>(k + 1));
        QCOMPARE(lines[k].width, 1);
        if (k > 0)
            QCOMPARE(lines[k].y1, lines[k - 1].y2); // one connected curve
        if (!std::isnan(laterRow))
            QCOMPARE(lines[k].y2, laterRow);
        // For the R values in this table, from 0 to 4, the values stay between 0 and 1, so no
        // segment may end outside the plot.
        QVERIFY(lines[k].y2 >= 0.0f && lines[k].y2 <= plotHeight);
    }
    // The value carried to the next trace is the one the last segment ended on.
    QCOMPARE(static_cast<float>(plotHeight - std::nearbyint(plotHeight * values.lastValue)),
             lines.back().y2);
    // The range a screen reader is told spans the rows the segments end on.
    QVERIFY(!values.drawn.empty);
    // Each extreme starts at the opposite edge so that the first segment replaces it. Rows grow
    // downwards, so the highest row is the smallest y and belongs to the largest value,
    // drawn.high.
    float highestRow = plotHeight, lowestRow = 0;
    for (const Recorded& line : lines) {
        highestRow = std::min(highestRow, line.y2);
        lowestRow = std::max(lowestRow, line.y2);
    }
    QCOMPARE(static_cast<float>(plotHeight - std::nearbyint(plotHeight * values.drawn.high)),
             highestRow);
    QCOMPARE(static_cast<float>(plotHeight - std::nearbyint(plotHeight * values.drawn.low)),
             lowestRow);
    if (r == 2.0)
        QCOMPARE(values.drawn.low, values.drawn.high); // every value 0.5
}

void TstSensitivityPlots::traceColoursFollowTheSequence() {
    numeric::UnitRandom random;
    // A second generator, built the same way as the first, yields the same numbers, so it can
    // predict the colours without touching the one the traces consume.
    numeric::UnitRandom sequence;
    RecordingSurface surface(plotWidth, plotHeight);
    ScreenValues values;
    values = drawHundredthTrace(surface, 3.7, values, random);
    values = drawHundredthTrace(surface, 3.7, values, random); // the sequence goes on across traces

    // Two traces of 569 segments, each segment recorded as a colour change followed by a line:
    // 2276 calls. The loop below relies on this strict pairing when it steps by two.
    QCOMPARE(surface.calls.size(), std::size_t{2} * 2 * 569);
    for (std::size_t k = 0; k < surface.calls.size(); k += 2) {
        const Recorded& fore = surface.calls[k];
        const Recorded& line = surface.calls[k + 1];
        QCOMPARE(fore.op, Recorded::Op::ForeColor);
        QCOMPARE(line.op, Recorded::Op::Line);
        const QRgb expected = nextSegmentColour(sequence);
        QCOMPARE(fore.colour, expected);
        QCOMPARE(line.colour, expected);
    }
    const QRgb last = surface.calls.back().colour;
    // The state keeps the colour of the last segment as separate components, and they must agree
    // with what was last sent to the surface.
    QCOMPARE(values.red, static_cast<std::int16_t>(qRed(last)));
    QCOMPARE(values.green, static_cast<std::int16_t>(qGreen(last)));
    QCOMPARE(values.blue, static_cast<std::int16_t>(qBlue(last)));
}

void TstSensitivityPlots::traceUnplaceableValues_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("someDrawn");
    QTest::addColumn<bool>("someSkipped");

    const double inf = std::numeric_limits<double>::infinity();
    // Barely above 4, some columns still give a value that can be drawn while others do not, so
    // this row covers both outcomes within one trace.
    QTest::newRow("just above 4") << 4.0000001 << true << true;
    QTest::newRow("5") << 5.0 << false << true;
    QTest::newRow("-3") << -3.0 << false << true;
    // Being outside the plot is no reason to skip a segment; only values without a finite position
    // are left out. That is why the test checks the lines for finiteness and not for the plot's
    // bounds.
    QTest::newRow("-1.9: off the plot, finite") << -1.9 << true << false;
    QTest::newRow("1e308") << 1e308 << false << true;
    QTest::newRow("largest Double") << std::numeric_limits<double>::max() << false << true;
    QTest::newRow("infinity") << inf << false << true;
    QTest::newRow("minus infinity") << -inf << false << true;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << true;
}

void TstSensitivityPlots::traceUnplaceableValues() {
    QFETCH(double, r);
    QFETCH(bool, someDrawn);
    QFETCH(bool, someSkipped);

    numeric::UnitRandom random;
    RecordingSurface surface(plotWidth, plotHeight);
    ScreenValues values;
    values.lastValue = 0.5;
    values = drawHundredthTrace(surface, r, values, random);

    const std::vector<Recorded> lines = surface.of(Recorded::Op::Line);
    QCOMPARE(!lines.empty(), someDrawn);
    QCOMPARE(lines.size() < 569, someSkipped);
    QCOMPARE(!values.drawn.empty, someDrawn);
    // Every column still takes its colour, so the sequence stays aligned.
    QCOMPARE(surface.of(Recorded::Op::ForeColor).size(), std::size_t{569});
    numeric::UnitRandom sequence;
    // Three components for each of 569 columns make 1707 draws, skipped columns included. If a
    // skipped column took none, the next number from the two generators would differ.
    for (int k = 0; k < 3 * 569; ++k)
        sequence.next();
    QCOMPARE(random.next(), sequence.next());

    float startRow = 185.0f; // the carried 0.5
    for (const Recorded& line : lines) {
        QVERIFY(finiteLine(line));
        // A skipped column leaves no break in the curve: the next drawn segment starts on the row
        // where the last drawn one ended.
        QCOMPARE(line.y1, startRow); // each segment starts at the last value drawn
        startRow = line.y2;
    }
    // When nothing was drawn, as for R = 5, the loop above never runs and startRow is still 185,
    // so the carried value must still map to that row. A NaN or infinity kept here would spoil the
    // start of the next trace.
    QVERIFY(std::isfinite(values.lastValue));
    QCOMPARE(static_cast<float>(plotHeight - std::nearbyint(plotHeight * values.lastValue)),
             startRow);
}

QTEST_MAIN(TstSensitivityPlots)
#include "tst_sensitivity_plots.moc"
