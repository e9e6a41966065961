// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The rounding and the Integer and Long conversions. No Qt beyond the test
// library: the rules are the numeric layer's alone.
#include "numeric.h"
#include "same_double.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using fixture::describeDoubles;
using fixture::sameDouble;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Both tests are table-driven: Qt Test calls each once per row of its "_data" slot.
class TstNumeric : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void integerConversions_data();
    void integerConversions();
};

// The ties, such as 2.5 to 2 and 3.5 to 4, tell this rounding from halves away from zero.
void TstNumeric::roundHalfEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-0.5 keeps the sign") << -0.5 << -0.0;
    QTest::newRow("184.5: H*x at c = 2") << 184.5 << 184.0;
    QTest::newRow("185.5") << 185.5 << 186.0;
    QTest::newRow("2.75") << 2.75 << 3.0;
    QTest::newRow("-2.25") << -2.25 << -2.0;
    QTest::newRow("Single below a half") << 0.49999994039535522 << 0.0;
    // This is the largest double below a half. Adding 0.5 and taking the floor would give 1, since
    // the sum itself rounds up to 1.0.
    QTest::newRow("Double below a half") << 0.49999999999999994 << 0.0;
    // At this size a Single has no room for halves, so adding 0.5 in that type would move 8388609
    // to 8388610.
    QTest::newRow("integral 8388609") << 8388609.0 << 8388609.0;
    QTest::newRow("2^60") << 1152921504606846976.0 << 1152921504606846976.0;
    QTest::newRow("-inf") << -infinity << -infinity;
    QTest::newRow("nan") << notANumber << notANumber;
}

void TstNumeric::roundHalfEven() {
    QFETCH(double, x);
    QFETCH(double, expected);
    const double asDouble = numeric::roundHalfEven(x);
    QVERIFY2(sameDouble(asDouble, expected), describeDoubles(asDouble, expected));
    // Where the value is exact in a Single, the Single overload must agree.
    if (!std::isnan(x) && static_cast<double>(static_cast<float>(x)) != x)
        return;
    // Rows that change in the conversion have left by now: 0.49999999999999994 would become 0.5 as
    // a Single. NaN is let through by its own test, because it compares unequal even to itself.
    const float asFloat = numeric::roundHalfEven(static_cast<float>(x));
    QVERIFY2(sameDouble(static_cast<double>(asFloat), expected),
             describeDoubles(static_cast<double>(asFloat), expected));
}

// Each value is rounded half to even first and then limited to the range of the target: -32768 to
// 32767 for Integer, 32 bits for Long. NaN gives 0 in both.
void TstNumeric::integerConversions_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("integer");
    QTest::addColumn<qint64>("longValue");
    QTest::newRow("2.5") << 2.5 << 2 << qint64(2);
    QTest::newRow("3.5") << 3.5 << 4 << qint64(4);
    QTest::newRow("-2.5") << -2.5 << -2 << qint64(-2);
    QTest::newRow("-3.7") << -3.7 << -4 << qint64(-4);
    QTest::newRow("32767.4") << 32767.4 << 32767 << qint64(32767);
    // The tie goes to the even 32768, which is one too many for Integer but fits in Long.
    QTest::newRow("32767.5 saturates") << 32767.5 << 32767 << qint64(32768);
    QTest::newRow("-32768.5 to even") << -32768.5 << -32768 << qint64(-32768);
    QTest::newRow("-40000") << -40000.0 << -32768 << qint64(-40000);
    // The tie goes to the even 2147483646, so Long stays one below its maximum without being
    // limited.
    QTest::newRow("2147483646.5") << 2147483646.5 << 32767 << qint64(2147483646);
    QTest::newRow("1e10") << 1e10 << 32767 << qint64(2147483647);
    QTest::newRow("-1e10") << -1e10 << -32768 << qint64(-2147483647 - 1);
    QTest::newRow("inf") << infinity << 32767 << qint64(2147483647);
    QTest::newRow("nan") << notANumber << 0 << qint64(0);
}

void TstNumeric::integerConversions() {
    QFETCH(double, x);
    QFETCH(int, integer);
    QFETCH(qint64, longValue);
    // QCOMPARE needs the same type on both sides, hence the casts to the column types.
    QCOMPARE(static_cast<int>(numeric::toInteger(x)), integer);
    QCOMPARE(static_cast<qint64>(numeric::toLong(x)), longValue);
}

QTEST_APPLESS_MAIN(TstNumeric)
#include "tst_numeric.moc"
