// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The logistic map's own rules, against values worked by hand: where a value
// lands on each plot, the cobweb's values and end, the hundredth iterate, and
// what a press on a plot stands for. No Qt beyond the test library.
#include "cobweb_iteration.h"
#include "hundredth_iterate.h"
#include "marker_level.h"
#include "plot_rows.h"
#include "start_point.h"

#include <QtTest>

// Checks the map's helper functions table by table: each _data slot fills rows that the slot of
// the same name then fetches and compares. The pixel rules go through two small dispatchers, one
// for Single and one for Double, because the same formula can land on a different pixel in each
// precision. The CobwebIteration tests drive one object in a fixed order: start, firstAcrossDone,
// then advance and stepDone for each step. Each test builds its own objects, so no state passes
// between them.
class TstLogistic : public QObject {
    Q_OBJECT

private slots:
    void singleRules_data();
    void singleRules();
    void doubleRules_data();
    void doubleRules();
    void bandRow_data();
    void bandRow();
    void cobwebValues();
    void cobwebStartPointIsASingle();
    void cobwebEnds_data();
    void cobwebEnds();
    void hundredthIterate_data();
    void hundredthIterate();
    void pressPlaces_data();
    void pressPlaces();
};

namespace {

// Lets one table of rows cover several functions of the same signature; the row carries the choice
// as data.
enum class SingleRule { bifurcationColumn, bifurcationRow, cobwebStartColumn };
enum class DoubleRule {
    valueRow,
    cobwebDiagramColumn,
    parabolaColumn,
    parabolaRow,
    cobwebLevel,
    traceColumn
};

// Takes and returns float so that nothing is widened on the way: the expected pixels depend on
// Single rounding.
float singleRule(SingleRule rule, float size, float v) {
    switch (rule) {
    case SingleRule::bifurcationColumn:
        return logistic::bifurcationColumn(size, v);
    case SingleRule::bifurcationRow:
        return logistic::bifurcationRow(size, v);
    case SingleRule::cobwebStartColumn:
        return logistic::cobwebStartColumn(size, v);
    }
    // Reached just for a value outside the enumerators; no row expects −1, so such a case fails.
    // Without a default label, compilers can warn about an enumerator that has no case.
    return -1;
}

// The Double counterpart of singleRule; a rule tested through the wrong one could miss its
// expected pixel.
double doubleRule(DoubleRule rule, double size, double v) {
    switch (rule) {
    case DoubleRule::valueRow:
        return logistic::valueRow(size, v);
    case DoubleRule::cobwebDiagramColumn:
        return logistic::cobwebDiagramColumn(size, v);
    case DoubleRule::parabolaColumn:
        return logistic::parabolaColumn(size, v);
    case DoubleRule::parabolaRow:
        return logistic::parabolaRow(size, v);
    case DoubleRule::cobwebLevel:
        return logistic::cobwebLevel(size, v);
    case DoubleRule::traceColumn:
        return logistic::traceColumn(size, v);
    }
    return -1;
}

} // namespace

void TstLogistic::singleRules_data() {
    QTest::addColumn<SingleRule>("rule");
    QTest::addColumn<float>("size");
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("expected");
    const auto column = SingleRule::bifurcationColumn;
    const auto row = SingleRule::bifurcationRow;
    QTest::newRow("column: c = 2 at column 1") << column << 321.0f << 2.0f << 1.0f;
    QTest::newRow("column: c = 4 at column W + 1") << column << 321.0f << 4.0f << 322.0f;
    // The column rows fit round(W·c ÷ 2) − W + 1. Here 321·3 ÷ 2 = 481.5 goes to the even 482, and
    // 482 − 320 = 162.
    QTest::newRow("column: c = 3, 481.5 to even") << column << 321.0f << 3.0f << 162.0f;
    // 321·2.17757 ÷ 2 is 349.499985, just below a tie. Singles near 349 lie about 0.00003 apart,
    // coarse enough to land on 349.5, which goes to 350 and so to column 30. In Double the same
    // value stays at 349, column 29, as doubleRules_data expects.
    QTest::newRow("column: typed 2.17757 through a Single")
        << column << 321.0f << 2.17757f << 30.0f;
    QTest::newRow("row: 1 at row 0") << row << 200.0f << 1.0f << 0.0f;
    QTest::newRow("row: 0 at row H") << row << 200.0f << 0.0f << 200.0f;
    // The height is rounded before it is subtracted: 111.5 goes to 112, and 223 − 112 = 111.
    QTest::newRow("row: 111.5 to even") << row << 223.0f << 0.5f << 111.0f;
    // 112.5 goes down to 112, and 225 − 112 = 113. Rounding after the subtraction would give 112.
    QTest::newRow("row: 112.5 to even") << row << 225.0f << 0.5f << 113.0f;
    // Rounding halves upward would give 161.
    QTest::newRow("cobweb start: 160.5 to even")
        << SingleRule::cobwebStartColumn << 321.0f << 0.5f << 160.0f;
    QTest::newRow("cobweb start: 0.25 of 320")
        << SingleRule::cobwebStartColumn << 320.0f << 0.25f << 80.0f;
}

void TstLogistic::singleRules() {
    QFETCH(SingleRule, rule);
    QFETCH(float, size);
    QFETCH(float, v);
    QFETCH(float, expected);
    // QCOMPARE allows floats a small relative error, but the expected values are whole pixels
    // below 1000, so a result one pixel off still fails.
    QCOMPARE(singleRule(rule, size, v), expected);
}

void TstLogistic::doubleRules_data() {
    QTest::addColumn<DoubleRule>("rule");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("expected");
    QTest::newRow("value row: 0 at row H") << DoubleRule::valueRow << 200.0 << 0.0 << 200.0;
    QTest::newRow("value row: 1 at row 0") << DoubleRule::valueRow << 200.0 << 1.0 << 0.0;
    QTest::newRow("value row: 111.5 to even") << DoubleRule::valueRow << 223.0 << 0.5 << 111.0;
    QTest::newRow("diagram column: R = 2 at column 1")
        << DoubleRule::cobwebDiagramColumn << 321.0 << 2.0 << 1.0;
    QTest::newRow("diagram column: R = 2.17757 in Double")
        << DoubleRule::cobwebDiagramColumn << 321.0 << 2.17757 << 29.0;
    QTest::newRow("parabola column: 0.5 of 321")
        << DoubleRule::parabolaColumn << 321.0 << 0.5 << 160.0;
    QTest::newRow("parabola column: 1 of 321")
        << DoubleRule::parabolaColumn << 321.0 << 1.0 << 321.0;
    // H − H·y is the tie 111.5 itself, which goes to 112: valueRow gives 111.
    QTest::newRow("parabola row: 223 − 111.5 to even")
        << DoubleRule::parabolaRow << 223.0 << 0.5 << 112.0;
    QTest::newRow("parabola row: 0 at row H") << DoubleRule::parabolaRow << 200.0 << 0.0 << 200.0;
    QTest::newRow("parabola row: 0.25 of 200") << DoubleRule::parabolaRow << 200.0 << 0.25 << 150.0;
    QTest::newRow("cobweb level: 111.5 to even")
        << DoubleRule::cobwebLevel << 223.0 << 0.5 << 112.0;
    // Measured as a height, not flipped: 200·0.375 = 75, where a row counted from the top would be
    // 125.
    QTest::newRow("cobweb level: 0.375 of 200")
        << DoubleRule::cobwebLevel << 200.0 << 0.375 << 75.0;
    QTest::newRow("trace column: 0.25 of 400") << DoubleRule::traceColumn << 400.0 << 0.25 << 100.0;
    QTest::newRow("trace column: 1e-6 of 400") << DoubleRule::traceColumn << 400.0 << 1e-6 << 0.0;
}

void TstLogistic::doubleRules() {
    QFETCH(DoubleRule, rule);
    QFETCH(double, size);
    QFETCH(double, v);
    QFETCH(double, expected);
    QCOMPARE(doubleRule(rule, size, v), expected);
}

void TstLogistic::bandRow_data() {
    QTest::addColumn<float>("bottom");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("expected");
    QTest::newRow("0 on the bottom edge") << 250.0f << 0.0 << 250.0;
    QTest::newRow("1 on the top edge") << 250.0f << 1.0 << 50.0;
    QTest::newRow("half way") << 250.0f << 0.5 << 150.0;
    // 0.0025·200 = 0.5 goes to 0, leaving the bottom edge; rounding halves upward would give 249.
    QTest::newRow("0.5 pixel to even") << 250.0f << 0.0025 << 250.0;
    // 0.0075·200 = 1.5 goes to 2, and 250 − 2 = 248.
    QTest::newRow("1.5 pixels to even") << 250.0f << 0.0075 << 248.0;
}

// The orbits fill a band 200 pixels high above a Single bottom edge.
void TstLogistic::bandRow() {
    QFETCH(float, bottom);
    QFETCH(double, v);
    QFETCH(double, expected);
    QCOMPARE(logistic::bandRow(bottom, 200.0, v), expected);
}

// R = 2 from 0.25: every value is exact in binary, so each is known by hand.
// The first step repeats the start's value, from the start point again.
void TstLogistic::cobwebValues() {
    logistic::CobwebIteration cobweb(2.0, 0.25f);
    QCOMPARE(cobweb.r(), 2.0);
    QCOMPARE(cobweb.startPoint(), 0.25f);
    cobweb.start();
    // 2·0.25·0.75 = 0.375.
    QCOMPARE(cobweb.value(), 0.375);
    cobweb.firstAcrossDone();
    cobweb.advance();
    QCOMPARE(cobweb.value(), 0.375);
    // The distance from the start point: 0.375 − 0.25.
    QCOMPARE(cobweb.change(), 0.125);
    cobweb.stepDone();
    QCOMPARE(cobweb.stepNumber(), std::int16_t(1));
    cobweb.advance();
    // 2·0.375·0.625 = 0.46875, which is 0.09375 above the value before.
    QCOMPARE(cobweb.value(), 0.46875);
    QCOMPARE(cobweb.change(), 0.09375);
    QVERIFY(!cobweb.finished(false));
    // The argument by itself ends the search: the value is still moving and the step limit is far
    // off.
    QVERIFY(cobweb.finished(true));
    cobweb.stepDone();
    QCOMPARE(cobweb.stepNumber(), std::int16_t(2));
}

// While the current value is the start point, 1 − x0 is a Single.
void TstLogistic::cobwebStartPointIsASingle() {
    logistic::CobwebIteration cobweb(1.0, 0.1f);
    cobweb.start();
    const double asSingle = static_cast<double>(0.1f) * static_cast<double>(0.9f);
    // Guards the test itself: 1 − 0.1f is about 0.8999999985, while the nearest Single, 0.9f, is
    // about 0.8999999762. Were the two products equal, the comparison below could not tell the
    // roundings apart.
    QVERIFY(asSingle != static_cast<double>(0.1f) * (1.0 - static_cast<double>(0.1f)));
    QCOMPARE(cobweb.value(), asSingle);
}

void TstLogistic::cobwebEnds_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<float>("x0");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("attractor");
    // 0.5 is the fixed point of R = 2: the first step changes nothing.
    QTest::newRow("fixed point at once") << 2.0 << 0.5f << 1 << true;
    // Chaos never settles: the search stops after step 399.
    QTest::newRow("R = 3.9, chaos") << 3.9 << 0.3f << 399 << false;
}

// Steps as the search takes them, until it ends by itself.
void TstLogistic::cobwebEnds() {
    QFETCH(double, r);
    QFETCH(float, x0);
    QFETCH(int, steps);
    QFETCH(bool, attractor);
    logistic::CobwebIteration cobweb(r, x0);
    cobweb.start();
    cobweb.firstAcrossDone();
    // At least one step is taken before finished() is asked, so a start on the fixed point counts
    // as 1 step, not 0.
    do {
        cobweb.advance();
        cobweb.stepDone();
    } while (!cobweb.finished(false));
    QCOMPARE(int(cobweb.stepNumber()), steps);
    QCOMPARE(cobweb.attractorFound(), attractor);
    // In both rows exactly one reason ends the search: an attractor found, or the last step
    // reached.
    QCOMPARE(cobweb.lastStepDone(), !attractor);
}

void TstLogistic::hundredthIterate_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // With tolerance 0.0 the result must be exact, which it can be: 2·0.5·0.5 has no rounding.
    QTest::newRow("R = 2, fixed point") << 2.0 << 0.5 << 0.5 << 0.0;
    QTest::newRow("R = 4, 0.75 fixed") << 4.0 << 0.75 << 0.75 << 0.0;
    // 4·0.5·0.5 = 1, then 4·1·0 = 0, and 0 maps to itself up to step 100.
    QTest::newRow("R = 4, 0.5 to 1 then 0") << 4.0 << 0.5 << 0.0 << 0.0;
    // The 2-cycle of R = 3.2, (4.2 ± √0.84) / 6.4: from 0.5 the even steps
    // near the lower point, the odd ones the upper, so 99 or 101 steps miss.
    QTest::newRow("R = 3.2, step 100 of the 2-cycle")
        << 3.2 << 0.5 << (4.2 - std::sqrt(0.84)) / 6.4 << 1e-9;
}

void TstLogistic::hundredthIterate() {
    QFETCH(double, r);
    QFETCH(double, x0);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double value = logistic::hundredthIterate(r, x0);
    // The <= lets a tolerance of 0.0 pass on equality, and a NaN result fails since the comparison
    // is false. Seventeen digits identify the Double in the message.
    QVERIFY2(std::fabs(value - expected) <= tolerance,
             QByteArray::number(value, 'g', 17).constData());
}

void TstLogistic::pressPlaces_data() {
    QTest::addColumn<float>("place");
    QTest::addColumn<float>("size");
    QTest::addColumn<float>("startPoint");
    QTest::addColumn<float>("level");
    QTest::newRow("top left") << 0.0f << 200.0f << 0.0f << 1.0f;
    QTest::newRow("far edge") << 200.0f << 200.0f << 1.0f << 0.0f;
    // 50 ÷ 200 = 0.25 across; the level counts from the bottom, 1 − 0.25 = 0.75.
    QTest::newRow("a quarter in") << 50.0f << 200.0f << 0.25f << 0.75f;
    // 300 ÷ 200 = 1.5 and 1 − 1.5 = −0.5: neither function clamps to [0, 1], so a press beyond the
    // plot gives a value outside it.
    QTest::newRow("beyond the plot") << 300.0f << 200.0f << 1.5f << -0.5f;
}

// The same place read across (the start point) and up (the marker's level).
void TstLogistic::pressPlaces() {
    QFETCH(float, place);
    QFETCH(float, size);
    QFETCH(float, startPoint);
    QFETCH(float, level);
    QCOMPARE(logistic::startPointAt(place, size), startPoint);
    QCOMPARE(logistic::markerLevel(place, size), level);
}

// No application object is created, as these rules need none; the .moc include supplies the
// meta-object code for the class defined above.
QTEST_APPLESS_MAIN(TstLogistic)
#include "tst_logistic.moc"
