// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The attractor screen's plots against a recording surface: the diagonal and
// the parabola, the cobweb search driven step by step as the handler drives
// it, the bifurcation diagram, the choice of R, and the embedded background
// picture against a fresh drawing of the same diagram.

#include "background_picture.h"
#include "bifurcation.h"
#include "bifurcation_sweep.h"
#include "cobweb.h"
#include "numeric.h"
#include "parabola.h"
#include "plot_rows.h"
#include "r_from_press.h"
#include "twips.h"

#include "recording_surface.h"

#include <QImage>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <vector>

using fixture::Recorded;
using fixture::RecordingSurface;

namespace {

// Pic1 has a square user scale of 223 units; Pic2 is the screen's box, in
// pixels.
constexpr float pic1Units = 223.0f;
const float pic2Width = static_cast<float>(canvas::twipsToPixels(pic2WidthTwips));
const float pic2Height = static_cast<float>(canvas::twipsToPixels(pic2HeightTwips));

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb olive = qRgb(120, 120, 0);
constexpr QRgb orange = qRgb(255, 180, 0);
// The grey the background picture's points are drawn in.
constexpr int pointGrey = 56;

constexpr double inf = std::numeric_limits<double>::infinity();
// The accumulated abscissa of the parabola's last point.
constexpr double lastAbscissa = 0.9990000000000008;

bool finite(const Recorded& r) {
    return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

bool allFinite(const RecordingSurface& s) {
    for (const Recorded& r : s.calls)
        if (!finite(r))
            return false;
    return true;
}

// The colour components of one step, from the documented formulas over an
// independent copy of the program's random sequence.
struct StepColour {
    int a;
    int b;
};
StepColour nextColour(numeric::UnitRandom& generator) {
    const float u = generator.next();
    const float v = generator.next();
    const int a = static_cast<int>(std::nearbyint(10000.0f * u)) % 150 + 100;
    const int b = static_cast<int>(std::nearbyint(10000.0f * v)) % 200;
    return {a, b};
}

// Runs a search through the handler's sequence, with waits that only count.
struct SearchRun {
    SearchRun(double r, float x0, int stopAtStep)
        : run(r, x0, pic1, pic2, random, hooks(stopAtStep)), search(run.search()) {
        int waits = 0;
        while (run.proceed())
            ++waits;
        // One wait before the first segment across, then one before each step.
        drawAttempts = waits - 1;
    }

    SearchHooks hooks(int stopAtStep) {
        constexpr int runaway = 1000;
        return {[this](const CobwebSearch& s) {
                    numbers.push_back(s.stepNumber());
                    values.push_back(s.value());
                },
                [this, stopAtStep](const CobwebSearch& s) {
                    runawayLoop = ++stopChecks > runaway;
                    return runawayLoop || s.stepNumber() == stopAtStep;
                },
                [this](SearchEnd how, const CobwebSearch&) {
                    ends.push_back(how);
                    ranOut = how == SearchEnd::undrawable;
                }};
    }

    RecordingSurface pic1{pic1Units, pic1Units};
    RecordingSurface pic2{pic2Width, pic2Height};
    numeric::UnitRandom random;
    std::vector<std::int16_t> numbers;
    std::vector<double> values;
    std::vector<SearchEnd> ends;
    int stopChecks = 0;
    int drawAttempts = 0;
    bool ranOut = false;
    bool runawayLoop = false;
    CobwebRun run;
    const CobwebSearch& search;
};

} // namespace

class TstAttractorPlots : public QObject {
    Q_OBJECT

private slots:
    void parabola_data();
    void parabola();
    void search_data();
    void search();
    void diagram_data();
    void diagram();
    void coefficients();
    void chosenR_data();
    void chosenR();
    void backgroundPicture();
};

void TstAttractorPlots::parabola_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("blueCount");
    QTest::addColumn<float>("topY"); // smallest Y of the blue points
    QTest::addColumn<float>("bottomY");

    // R = 2: the top, y = 0.5, is the tie 111.5, rounded to even.
    QTest::newRow("R=2") << 2.0 << 1000 << 112.0f << 223.0f;
    QTest::newRow("R=4 reaches the top edge") << 4.0 << 1000 << 0.0f << 223.0f;
    QTest::newRow("R=0 lies along the bottom") << 0.0 << 1000 << 223.0f << 223.0f;
    QTest::newRow("R=-1 below the bottom") << -1.0 << 1000 << 223.0f << 279.0f;
    // Only x = 0 keeps a coordinate inside the Single range.
    QTest::newRow("R=1e300") << 1e300 << 1 << 223.0f << 223.0f;
    QTest::newRow("R=-1e300") << -1e300 << 1 << 223.0f << 223.0f;
    // inf·0 is NaN: not even x = 0 can be placed.
    QTest::newRow("R=inf") << inf << 0 << 0.0f << 0.0f;
}

void TstAttractorPlots::parabola() {
    QFETCH(double, r);
    QFETCH(int, blueCount);
    QFETCH(float, topY);
    QFETCH(float, bottomY);

    RecordingSurface pic1(pic1Units, pic1Units);
    drawDiagonalAndParabola(pic1, r);

    QVERIFY(allFinite(pic1));
    QCOMPARE(pic1.calls.size(), pic1.of(Recorded::Op::PSet).size());
    const std::vector<Recorded>& points = pic1.calls;
    constexpr std::size_t diagonalCount = 224;
    QCOMPARE(points.size(), diagonalCount + static_cast<std::size_t>(blueCount));

    // The diagonal first, from the bottom-left to the top-right corner.
    for (std::size_t k = 0; k < diagonalCount; ++k) {
        QCOMPARE(points[k].colour, red);
        QCOMPARE(points[k].x1, static_cast<float>(k));
        QCOMPARE(points[k].y1, pic1Units - static_cast<float>(k));
    }
    if (blueCount == 0)
        return;

    const Recorded& first = points[diagonalCount];
    QCOMPARE(first.x1, 0.0f);
    QCOMPARE(first.y1, pic1Units);
    float smallest = first.y1;
    float largest = first.y1;
    for (std::size_t k = diagonalCount; k < points.size(); ++k) {
        QCOMPARE(points[k].colour, blue);
        smallest = std::min(smallest, points[k].y1);
        largest = std::max(largest, points[k].y1);
    }
    QCOMPARE(smallest, topY);
    QCOMPARE(largest, bottomY);
    if (blueCount == 1000)
        QCOMPARE(points.back().x1, static_cast<float>(std::nearbyint(lastAbscissa * 223.0)));
}

void TstAttractorPlots::search_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<float>("x0");
    QTest::addColumn<float>("startColumn"); // roundHalfEven(W·x0)
    QTest::addColumn<int>("stopAtStep");    // 0: the flag is never set
    QTest::addColumn<int>("steps");         // steps drawn
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("ranOut");      // ended by a value beyond the Single range
    QTest::addColumn<float>("pic2Column"); // roundHalfEven(r·321/2) − 320
    QTest::addColumn<QString>("end");      // how the ended hook heard it ended

    QTest::newRow("R=2 from 50/223")
        << 2.0 << 50.0f / 223.0f << 50.0f << 0 << 7 << true << false << 1.0f << "found";
    QTest::newRow("R=2.5 from 22/223")
        << 2.5 << 22.0f / 223.0f << 22.0f << 0 << 32 << true << false << 81.0f << "found";
    QTest::newRow("R=3.2 settles into a 2-cycle")
        << 3.2 << 100.0f / 223.0f << 100.0f << 0 << 399 << false << false << 194.0f << "last step";
    // 3·321/2 = 481.5: the column is the even neighbour.
    QTest::newRow("R=3 converges too slowly")
        << 3.0 << 100.0f / 223.0f << 100.0f << 0 << 399 << false << false << 162.0f << "last step";
    QTest::newRow("x0=0 ends after step 1")
        << 2.5 << 0.0f << 0.0f << 0 << 1 << true << false << 81.0f << "found";
    QTest::newRow("R=0 ends after step 2")
        << 0.0 << 50.0f / 223.0f << 50.0f << 0 << 2 << true << false << -320.0f << "found";
    QTest::newRow("stop during the first wait")
        << 3.2 << 100.0f / 223.0f << 100.0f << 1 << 1 << false << false << 194.0f << "stopped";
    QTest::newRow("stop at step 5")
        << 3.2 << 100.0f / 223.0f << 100.0f << 5 << 5 << false << false << 194.0f << "stopped";
    // 1.25, −1.5625, −20.02, −2104, −2.2e7, −2.4e15, −2.9e31, then −4e63.
    QTest::newRow("R=5 from 0.5 runs out of range")
        << 5.0 << 0.5f << 112.0f << 0 << 7 << false << true << 482.0f << "undrawable";
    QTest::newRow("R=1e300 cannot draw its first step")
        << 1e300 << 0.5f << 112.0f << 0 << 0 << false << true << 0.0f << "undrawable";
}

void TstAttractorPlots::search() {
    QFETCH(double, r);
    QFETCH(float, x0);
    QFETCH(float, startColumn);
    QFETCH(int, stopAtStep);
    QFETCH(int, steps);
    QFETCH(bool, found);
    QFETCH(bool, ranOut);
    QFETCH(float, pic2Column);
    QFETCH(QString, end);

    SearchRun run(r, x0, stopAtStep);
    QVERIFY(!run.runawayLoop);
    const std::map<SearchEnd, QString> endNames = {{SearchEnd::attractorFound, "found"},
                                                   {SearchEnd::lastStep, "last step"},
                                                   {SearchEnd::stopped, "stopped"},
                                                   {SearchEnd::undrawable, "undrawable"}};
    QCOMPARE(run.ends.size(), std::size_t{1});
    QCOMPARE(endNames.at(run.ends.front()), end);
    QVERIFY(!run.run.proceed()); // an ended search stays ended

    QCOMPARE(static_cast<int>(run.numbers.size()), steps);
    for (int k = 0; k < steps; ++k)
        QCOMPARE(static_cast<int>(run.numbers[static_cast<std::size_t>(k)]), k + 1);
    QCOMPARE(run.search.attractorFound(), found);
    QCOMPARE(run.search.change() < 1e-10, found);
    QCOMPARE(run.ranOut, ranOut);
    QVERIFY(allFinite(run.pic1));
    QVERIFY(allFinite(run.pic2));

    // Each step takes two values of the sequence, drawn or not.
    numeric::UnitRandom expected;
    for (int k = 0; k < 2 * run.drawAttempts; ++k)
        expected.next();
    QCOMPARE(run.random.next(), expected.next());

    const std::vector<Recorded> lines = run.pic1.of(Recorded::Op::Line);
    QCOMPARE(run.pic1.calls.size(), lines.size());
    if (steps == 0 && ranOut) {
        // Nothing of a search beyond the Single range can be placed.
        QCOMPARE(lines.size(), std::size_t{0});
        QCOMPARE(run.pic2.calls.size(), std::size_t{0});
        return;
    }
    QCOMPARE(lines.size(), std::size_t{2} + 2 * static_cast<std::size_t>(steps));
    if (steps > 0) // while x is still the Single x0, 1 − x is a Single too
        QCOMPARE(run.values[0], (r * double(x0)) * double(1.0f - x0));

    // The first value: olive up from the start point, red across to the diagonal.
    const Recorded& up = lines[0];
    const Recorded& across = lines[1];
    QCOMPARE(up.colour, olive);
    QCOMPARE(up.x1, startColumn);
    QCOMPARE(up.y1, pic1Units);
    QCOMPARE(up.x2, startColumn);
    QCOMPARE(across.colour, red);
    QCOMPARE(across.x1, startColumn);
    QCOMPARE(across.y1, up.y2);
    QCOMPARE(across.y2, up.y2);
    QCOMPARE(across.x2 + across.y2, pic1Units); // on the diagonal
    if (x0 == 0.0f) {
        QCOMPARE(up.y2, up.y1);
        QCOMPARE(across.x2, across.x1);
    }

    // pic2: each step sets DrawWidth 2, then its point.
    const std::vector<Recorded>& marks = run.pic2.calls;
    QCOMPARE(marks.size(), 2 * static_cast<std::size_t>(steps));

    numeric::UnitRandom generator;
    for (int k = 0; k < steps; ++k) {
        const auto s = static_cast<std::size_t>(k);
        const Recorded& vertical = lines[2 + 2 * s];
        const Recorded& horizontal = lines[3 + 2 * s];
        const Recorded& previous = lines[1 + 2 * s];
        const double y = run.values[s];
        const StepColour colour = nextColour(generator);
        QVERIFY(colour.a >= 100 && colour.a <= 249);
        QVERIFY(colour.b >= 0 && colour.b <= 199);
        const QRgb segment = qRgb(colour.a, 80, colour.b);
        QCOMPARE(vertical.colour, segment);
        QCOMPARE(horizontal.colour, segment);

        // Up or down from the diagonal point of the previous value to the
        // parabola, then across to the diagonal at the new value.
        QCOMPARE(vertical.x1, previous.x2);
        QCOMPARE(vertical.y1, previous.y2);
        QCOMPARE(vertical.x2, vertical.x1);
        QCOMPARE(horizontal.x1, vertical.x2);
        QCOMPARE(horizontal.y1, vertical.y2);
        QCOMPARE(horizontal.y2, horizontal.y1);
        if (std::fabs(y) < 1.0) // huge Singles cannot sum back to W exactly
            QCOMPARE(horizontal.x2 + horizontal.y2, pic1Units);
        if (k == 0) {
            // Step 1 recomputes the first value: both segments have length zero.
            QCOMPARE(vertical.y2, vertical.y1);
            QCOMPARE(horizontal.x2, horizontal.x1);
        }

        const Recorded& width = marks[2 * s];
        const Recorded& mark = marks[2 * s + 1];
        QCOMPARE(width.op, Recorded::Op::DrawWidth);
        QCOMPARE(width.width, 2);
        QCOMPARE(mark.op, Recorded::Op::PSet);
        QCOMPARE(mark.width, 2);
        QCOMPARE(mark.colour, qRgb(80, colour.a, colour.b));
        QCOMPARE(mark.x1, pic2Column);
        QCOMPARE(mark.y1, static_cast<float>(263.0 - std::nearbyint(263.0 * y)));
    }
}

void TstAttractorPlots::diagram_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("branchRow"); // row of x = 0.5 at c = 2
    QTest::addColumn<float>("lastColumn");

    // 263·0.5 = 131.5 and 369·0.5 = 184.5 are ties, rounded to even.
    QTest::newRow("Pic2 321x263") << 321.0f << 263.0f << 131.0f << 322.0f;
    // 569·3.998093/2 = 1137.46: the last coefficient falls on the last column.
    QTest::newRow("Picture1 569x369") << 569.0f << 369.0f << 185.0f << 569.0f;
}

void TstAttractorPlots::diagram() {
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, branchRow);
    QFETCH(float, lastColumn);

    RecordingSurface pic2(width, height);
    drawBifurcation(pic2, orange);

    // Only points: the caller refreshes and sets the DrawWidth.
    QCOMPARE(pic2.calls.size(), std::size_t{200000});
    QCOMPARE(pic2.of(Recorded::Op::PSet).size(), std::size_t{200000});

    // The points come out in step order, each at the value before its step.
    std::size_t k = 0;
    bool inOrder = true;
    logistic::sweepBifurcation(501, [&](float c, float x, float) {
        const Recorded& p = pic2.calls[k++];
        inOrder = inOrder && p.x1 == logistic::bifurcationColumn(width, c) &&
                  p.y1 == logistic::bifurcationRow(height, x);
    });
    QVERIFY(inOrder);

    // At c = 2 the value stays at 0.5: its 200 points all sit on the branch.
    constexpr std::size_t pointsPerCoefficient = 200;
    for (std::size_t k = 0; k < pointsPerCoefficient; ++k) {
        QCOMPARE(pic2.calls[k].x1, 1.0f);
        QCOMPARE(pic2.calls[k].y1, branchRow);
    }
    float leftmost = pic2.calls.front().x1;
    float rightmost = leftmost;
    std::set<float> columns;
    for (const Recorded& p : pic2.calls) {
        QCOMPARE(p.colour, orange);
        QVERIFY(p.y1 >= 0.0f && p.y1 <= height);
        QCOMPARE(p.x1, std::nearbyint(p.x1)); // whole pixels
        leftmost = std::min(leftmost, p.x1);
        rightmost = std::max(rightmost, p.x1);
        columns.insert(p.x1);
    }
    QCOMPARE(leftmost, 1.0f);
    QCOMPARE(rightmost, lastColumn);
    // Several coefficients share each column; no column is skipped.
    QCOMPARE(columns.size(), static_cast<std::size_t>(lastColumn));
}

void TstAttractorPlots::coefficients() {
    int coefficients = 0;
    int visits = 0;
    float last = 0.0f;
    logistic::sweepBifurcation(501, [&](float c, float, float) {
        if (visits % 200 == 0) {
            ++coefficients;
            QVERIFY(c > last);
            last = c;
        }
        QCOMPARE(c, last);
        ++visits;
    });
    QCOMPARE(coefficients, 1000);
    QCOMPARE(visits, 200000);
    QVERIFY(QString::number(static_cast<double>(last), 'f', 12).startsWith("3.998093366"));
}

void TstAttractorPlots::chosenR_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<double>("r");

    QTest::newRow("left edge") << 0.0f << 2.0;
    QTest::newRow("quarter: 2.4984 to 2.5") << 80.0f << 2.5;
    QTest::newRow("middle: 2.99688 to 3") << 160.0f << 3.0;
    QTest::newRow("rightmost column: 3.99, never 4") << 320.0f << 3.99;
}

void TstAttractorPlots::chosenR() {
    QFETCH(float, x);
    QFETCH(double, r);
    QCOMPARE(logistic::chosenR(x, pic2Width), r);
}

void TstAttractorPlots::backgroundPicture() {
    const QImage embedded(QStringLiteral(":/pic2_background.jpg"));
    QVERIFY(!embedded.isNull());
    QCOMPARE(embedded.size(), QSize(321, 263));
    QVERIFY(embedded.isGrayscale());
    constexpr double dotsPerMetre = 150 / 0.0254;
    QVERIFY(std::abs(embedded.dotsPerMeterX() - dotsPerMetre) <= 1.0);
    QVERIFY(std::abs(embedded.dotsPerMeterY() - dotsPerMetre) <= 1.0);

    const QImage picture = embedded.convertToFormat(QImage::Format_Grayscale8);
    const QImage fresh = drawBackgroundPicture();
    QCOMPARE(fresh.size(), picture.size());

    long long difference = 0;
    int drawn = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        const uchar* expectedRow = fresh.constScanLine(y);
        const uchar* actualRow = picture.constScanLine(y);
        for (int x = 0; x < fresh.width(); ++x) {
            difference += std::abs(int(expectedRow[x]) - int(actualRow[x]));
            if (expectedRow[x] == pointGrey) {
                ++drawn;
                QVERIFY2(actualRow[x] >= 30,
                         qPrintable(
                             QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(actualRow[x])));
            } else {
                QCOMPARE(int(expectedRow[x]), 0);
            }
        }
    }
    QVERIFY(drawn > 0);
    const double mean = double(difference) / (fresh.width() * fresh.height());
    QVERIFY2(mean < 3.0, qPrintable(QString::number(mean)));
}

QTEST_MAIN(TstAttractorPlots)
#include "tst_attractor_plots.moc"
