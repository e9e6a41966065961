// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drawing means in numbers, against cases worked by hand: the value or
// cycle a cobweb came to, the range of a set of values, the step at which two
// orbits at R = 4 part.

#include "cobweb_iteration.h"
#include "cobweb_outcome.h"
#include "orbits_parting.h"
#include "value_range.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using logistic::CobwebOutcome;
using Kind = logistic::CobwebOutcome::Kind;
using Values = std::vector<double>;

// Test data columns carry their values through Qt's metatype system, so both types are declared to
// it here, at global scope and ahead of the first addColumn.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Values)

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The values of a search's steps, as the screen's cobweb takes them.
Values searchValues(double r, float x0, int steps) {
    logistic::CobwebIteration search(r, x0);
    search.start();
    // Called once, between start() and the first advance(). The value start() gives is not
    // collected, and nothing is lost: the first step yields the same value again.
    search.firstAcrossDone();
    Values values;
    for (int n = 1; n <= steps; ++n) {
        search.advance();
        values.push_back(search.value());
        // Closes the step after its value is read. The loop does not ask finished(), so the
        // caller's count alone decides the length.
        search.stepDone();
    }
    return values;
}

} // namespace

// Judges outcomes at two levels: cobwebOutcome on short lists written out by hand, searchOutcome
// on values a real CobwebIteration produces.
class TestDrawingMeaning : public QObject {
    Q_OBJECT
private slots:
    void cobwebOutcome_data();
    void cobwebOutcome();
    void searchOutcome_data();
    void searchOutcome();
    void valueRange_data();
    void valueRange();
    void partingStep_data();
    void partingStep();
};

void TestDrawingMeaning::cobwebOutcome_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Values>("expected");

    QTest::newRow("no step") << Values{} << Kind::none << Values{};
    QTest::newRow("one step is no repetition") << Values{0.5} << Kind::none << Values{};
    QTest::newRow("settled") << Values{0.3, 0.45, 0.5, 0.5} << Kind::settled << Values{0.5};
    // The expected value is the last one, 0.6 + 9e-7, not the first or a mean.
    QTest::newRow("settled within a millionth")
        << Values{0.6, 0.6 + 9e-7} << Kind::settled << Values{0.6 + 9e-7};
    QTest::newRow("two values a millionth apart are two")
        << Values{0.6, 0.6 + 1.1e-6, 0.6, 0.6 + 1.1e-6} << Kind::cycle << Values{0.6, 0.6 + 1.1e-6};
    // The leading 0.2 belongs to no cycle, so the tail decides; the result is sorted, not in orbit
    // order.
    QTest::newRow("2-cycle, lowest first")
        << Values{0.2, 0.8, 0.51, 0.8, 0.51} << Kind::cycle << Values{0.51, 0.8};
    // Eight values are also two full rounds of 4, so the shortest period has to win.
    QTest::newRow("a 2-cycle is not read as 4")
        << Values{0.8, 0.51, 0.8, 0.51, 0.8, 0.51, 0.8, 0.51} << Kind::cycle << Values{0.51, 0.8};
    QTest::newRow("4-cycle") << Values{0.1, 0.38, 0.82, 0.5, 0.87, 0.38, 0.82, 0.5, 0.87}
                             << Kind::cycle << Values{0.38, 0.5, 0.82, 0.87};
    QTest::newRow("8-cycle") << Values{0.9, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8,
                                       0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}
                             << Kind::cycle << Values{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    QTest::newRow("one round of 2 is not yet a cycle")
        << Values{0.51, 0.8, 0.52} << Kind::none << Values{};
    // Seventeen values are enough for two rounds of 8, so the list is not rejected for being
    // short: none of 1, 2, 4, 8 is a multiple of 3.
    QTest::newRow("3-cycle is none of 1, 2, 4, 8")
        << Values{0.15, 0.5, 0.96, 0.15, 0.5, 0.96, 0.15, 0.5, 0.96,
                  0.15, 0.5, 0.96, 0.15, 0.5, 0.96, 0.15, 0.5}
        << Kind::none << Values{};
    QTest::newRow("slowly closing in")
        << Values{0.64, 0.69, 0.645, 0.685, 0.65, 0.68} << Kind::none << Values{};
    QTest::newRow("not a number") << Values{notANumber, notANumber, notANumber} << Kind::none
                                  << Values{};
    // Infinity equals itself, so a plain equality test would call this settled.
    QTest::newRow("infinite") << Values{infinity, infinity} << Kind::none << Values{};
}

void TestDrawingMeaning::cobwebOutcome() {
    QFETCH(Values, values);
    QFETCH(Kind, kind);
    QFETCH(Values, expected);
    const CobwebOutcome outcome = logistic::cobwebOutcome(values);
    QCOMPARE(outcome.kind, kind);
    // Compares the vectors element by element with ==, without tolerance.
    QCOMPARE(outcome.values, expected);
}

// Whole searches, against the map's own fixed point and cycles worked out by
// hand: 1 − 1/R; (R + 1 ± √((R + 1)(R − 3))) ÷ 2R; the 4-cycle of R = 3.5.
void TestDrawingMeaning::searchOutcome_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Values>("expected");

    // Near 0.6 the map's slope is 2 − R = −0.5, so the error halves at each step: about 0.0135
    // after step 3, far below 1e-9 after step 32.
    QTest::newRow("R = 2.5 settles on 0.6") << 2.5 << 32 << Kind::settled << Values{0.6};
    // (R + 1)(R − 3) for R = 3.2 is 0.84, which puts the cycle at about 0.5130 and 0.7995.
    const double root = std::sqrt(4.2 * 0.2);
    QTest::newRow("R = 3.2, 2-cycle")
        << 3.2 << 399 << Kind::cycle << Values{(4.2 - root) / 6.4, (4.2 + root) / 6.4};
    QTest::newRow("R = 3.5, 4-cycle")
        << 3.5 << 399 << Kind::cycle
        << Values{0.3828196830, 0.5008842103, 0.8269407066, 0.8749972636};
    // The slope at the fixed point is −1 here, so the error shrinks more slowly than by any fixed
    // ratio: near step 399 values two steps apart still differ by about 3e-5, above a millionth.
    QTest::newRow("R = 3 closes in too slowly") << 3.0 << 399 << Kind::none << Values{};
    QTest::newRow("R = 4, chaos") << 4.0 << 399 << Kind::none << Values{};
}

void TestDrawingMeaning::searchOutcome() {
    QFETCH(double, r);
    QFETCH(int, steps);
    QFETCH(Kind, kind);
    QFETCH(Values, expected);
    const CobwebOutcome outcome =
        logistic::cobwebOutcome(searchValues(r, static_cast<float>(22.0 / 223.0), steps));
    QCOMPARE(outcome.kind, kind);
    // A failed QCOMPARE leaves the function, so the loop below cannot index past a shorter result.
    QCOMPARE(outcome.values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(std::fabs(outcome.values[i] - expected[i]) < 1e-9,
                 qPrintable(QString::number(outcome.values[i], 'g', 17)));
}

void TestDrawingMeaning::valueRange_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("none") << Values{} << true << 0.0 << 0.0;
    QTest::newRow("one") << Values{0.5} << false << 0.5 << 0.5;
    QTest::newRow("in any order") << Values{0.4, 0.9, 0.1, 0.7} << false << 0.1 << 0.9;
    QTest::newRow("beyond [0, 1]") << Values{-2.0, 0.5, 3.0} << false << -2.0 << 3.0;
    // NaN comes first on purpose: a range seeded with it could not be widened properly by later
    // comparisons.
    QTest::newRow("not finite is not drawn")
        << Values{notANumber, 0.3, infinity, -infinity, 0.2} << false << 0.2 << 0.3;
    QTest::newRow("only not finite") << Values{notANumber, infinity} << true << 0.0 << 0.0;
}

void TestDrawingMeaning::valueRange() {
    QFETCH(Values, values);
    QFETCH(bool, empty);
    QFETCH(double, low);
    QFETCH(double, high);
    logistic::ValueRange range;
    for (const double v : values)
        range.add(v);
    QCOMPARE(range.empty, empty);
    // In the empty rows low and high are not compared, so their 0.0 says nothing about the fields.
    if (!empty) {
        QCOMPARE(range.low, low);
        QCOMPARE(range.high, high);
    }
}

// Worked by iterating 4·x·(1 − x) by hand from both start points.
void TestDrawingMeaning::partingStep_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("step"); // 0: never

    QTest::newRow("0.2 and 0.3 at once") << 0.2 << 0.3 << 1;
    // From 0.5 the orbit goes 1, 0, 0, 0, 0; from 0.52 it goes 0.9984, 0.0064, 0.0254, 0.0990,
    // 0.3568. The gap of 0.099 at step 4 does not yet count as parting, that of 0.357 at step 5
    // does.
    QTest::newRow("0.5 and 0.52") << 0.5 << 0.52 << 5;
    QTest::newRow("0.2 and 0.2001") << 0.2 << 0.2001 << 10;
    // The gap is about 0.041 at step 9 (0.903 and 0.944) and 0.139 at step 10 (0.350 and 0.211).
    QTest::newRow("0.123 and 0.1231") << 0.123 << 0.1231 << 10;
    QTest::newRow("0.3 and 0.30001") << 0.3 << 0.30001 << 15;
    QTest::newRow("the same start point") << 0.4 << 0.4 << 0;
    QTest::newRow("either way round") << 0.2001 << 0.2 << 10;
    // 1.5 maps to −3 against 0.64, a wide gap at step 1, so the 0 shows that the start point is
    // refused rather than iterated.
    QTest::newRow("a start point outside [0, 1]") << 0.2 << 1.5 << 0;
}

void TestDrawingMeaning::partingStep() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, step);
    const std::optional<std::int16_t> parting = logistic::partingStep(a, b);
    QCOMPARE(parting.value_or(0), step);
}

// Runs the tests without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestDrawingMeaning)
#include "tst_drawing_meaning.moc"
