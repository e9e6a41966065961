// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-FileCopyrightText: 2001-2022 Free Software Foundation, Inc.
// SPDX-License-Identifier: GPL-3.0-or-later

// The sine of the GNU C Library 2.36 (IBM Accurate Mathematical Library,
// written by International Business Machines Corp.: s_sin.c and branred.c, LGPL-2.1 or
// later, used here under the GPL-3.0-or-later as its section 3 allows), as its
// FMA build computes it: each multiply-add that the compiler fused there is a
// fusedMultiplyAdd here, and every other operation rounds on its own. The
// reduction of arguments from 105414350 on (branred) has no fused build and
// has none here.

#include "double_bits.h"
#include "elementary.h"
#include "elementary_tables.h"
#include "fused_multiply_add.h"

#include <cmath>
#include <cstdint>

namespace {

using numeric::bitsOf;
using numeric::fromBits;
using numeric::fusedMultiplyAdd;

std::uint32_t highWord(double x) {
    return static_cast<std::uint32_t>(bitsOf(x) >> 32);
}
std::uint32_t lowWord(double x) {
    return static_cast<std::uint32_t>(bitsOf(x));
}

// The Taylor coefficients and the constants of the reductions.
constexpr double s1 = -0x1.5555555555555p-3;
constexpr double s2 = 0x1.1111111110ECEp-7;
constexpr double s3 = -0x1.A01A019DB08B8p-13;
constexpr double s4 = 0x1.71DE27B9A7ED9p-19;
constexpr double s5 = -0x1.ADDFFC2FCDF59p-26;
constexpr double big = 0x1.8000000000000p45;
constexpr double hp0 = 0x1.921FB54442D18p0;   // π/2, high part
constexpr double hp1 = 0x1.1A62633145C07p-54; // π/2 − hp0
constexpr double mp1 = 0x1.921FB58000000p0;
constexpr double mp2 = -0x1.DDE973C000000p-27;
constexpr double pp3 = -0x1.CB3B398000000p-55;
constexpr double pp4 = -0x1.d747f23e32ed7p-83;
constexpr double hpinv = 0x1.45F306DC9C883p-1; // 2/π
constexpr double toint = 0x1.8000000000000p52;
constexpr double sn3 = -1.66666666666664880952546298448555E-01;
constexpr double sn5 = 8.33333214285722277379541354343671E-03;
constexpr double cs2 = 4.99999999999999999999950396842453E-01;
constexpr double cs4 = -4.16666666666664434524222570944589E-02;
constexpr double cs6 = 1.38888874007937613028114285595617E-03;

struct TableRow {
    double sn, ssn, cs, ccs;
};
TableRow tableRow(double u) {
    const std::uint32_t k = lowWord(u) << 2;
    const double* row = numeric::detail::sineCosineTable + k;
    return {row[0], row[1], row[2], row[3]};
}

// sin(x + dx) for |x| < 0.126 by its Taylor series.
double taylorSine(double xx, double x, double dx) {
    double p = fusedMultiplyAdd(s5, xx, s4);
    p = fusedMultiplyAdd(p, xx, s3);
    p = fusedMultiplyAdd(p, xx, s2);
    p = fusedMultiplyAdd(p, xx, s1);
    const double t = fusedMultiplyAdd(fusedMultiplyAdd(p, x, -(0.5 * dx)), xx, dx);
    return x + t;
}

// cos(x + dx), |x| < 0.855469: the table at the nearest k/128 and short series
// for the rest.
double cosineOfSmall(double x, double dx) {
    if (x < 0)
        dx = -dx;
    const double u = big + std::fabs(x);
    x = std::fabs(x) - (u - big) + dx;
    const double xx = x * x;
    const double s = fusedMultiplyAdd(x * xx, fusedMultiplyAdd(xx, sn5, sn3), x);
    const double c = xx * fusedMultiplyAdd(xx, fusedMultiplyAdd(xx, cs6, cs4), cs2);
    const TableRow t = tableRow(u);
    double cor = fusedMultiplyAdd(-s, t.ssn, t.ccs);
    cor = fusedMultiplyAdd(-t.cs, c, cor);
    cor = fusedMultiplyAdd(-t.sn, s, cor);
    return t.cs + cor;
}

// sin(x + dx), |x| < 0.855469.
double sineOfSmall(double x, double dx) {
    const double xold = x;
    if (std::fabs(x) < 0.126)
        return taylorSine(x * x, x, dx);
    if (x <= 0)
        dx = -dx;
    const double u = big + std::fabs(x);
    x = std::fabs(x) - (u - big);
    const double xx = x * x;
    const double s = x + fusedMultiplyAdd(x * xx, fusedMultiplyAdd(xx, sn5, sn3), dx);
    const double c =
        fusedMultiplyAdd(x, dx, xx * fusedMultiplyAdd(xx, fusedMultiplyAdd(xx, cs6, cs4), cs2));
    const TableRow t = tableRow(u);
    double cor = fusedMultiplyAdd(s, t.ccs, t.ssn);
    cor = fusedMultiplyAdd(-t.sn, c, cor);
    cor = fusedMultiplyAdd(t.cs, s, cor);
    return std::copysign(t.sn + cor, xold);
}

struct Reduced {
    double a, da; // x − n·π/2 = a + da, |a + da| ≤ π/4
    int n;        // n mod 4
};

// For |x| < 105414350, accurate to 136 bits.
Reduced reduceModerate(double x) {
    const double t = fusedMultiplyAdd(x, hpinv, toint);
    const double xn = t - toint;
    const int n = static_cast<int>(lowWord(t) & 3);
    const double y = fusedMultiplyAdd(-xn, mp2, fusedMultiplyAdd(-xn, mp1, x));
    const double t2 = fusedMultiplyAdd(-xn, pp3, y);
    double db = fusedMultiplyAdd(-xn, pp3, y - t2);
    const double b = fusedMultiplyAdd(-xn, pp4, t2);
    db += fusedMultiplyAdd(-xn, pp4, t2 - b);
    return {b, db, n};
}

// 2/π in 24-bit pieces.
constexpr double twoOverPi[75] = {
    10680707.0, 7228996.0,  1387004.0,  2578385.0,  16069853.0, 12639074.0, 9804092.0,  4427841.0,
    16666979.0, 11263675.0, 12935607.0, 2387514.0,  4345298.0,  14681673.0, 3074569.0,  13734428.0,
    16653803.0, 1880361.0,  10960616.0, 8533493.0,  3062596.0,  8710556.0,  7349940.0,  6258241.0,
    3772886.0,  3769171.0,  3798172.0,  8675211.0,  12450088.0, 3874808.0,  9961438.0,  366607.0,
    15675153.0, 9132554.0,  7151469.0,  3571407.0,  2607881.0,  12013382.0, 4155038.0,  6285869.0,
    7677882.0,  13102053.0, 15825725.0, 473591.0,   9065106.0,  15363067.0, 6271263.0,  9264392.0,
    5636912.0,  4652155.0,  7056368.0,  13614112.0, 10155062.0, 1944035.0,  9527646.0,  15080200.0,
    6658437.0,  6231200.0,  6832269.0,  16767104.0, 5075751.0,  3212806.0,  1398474.0,  7579849.0,
    6349435.0,  12618859.0, 4703257.0,  12806093.0, 14477321.0, 2786137.0,  12875403.0, 9837734.0,
    14528324.0, 13719321.0, 343717.0};

constexpr double t576 = 0x1p576;
constexpr double tm600 = 0x1p-600;
constexpr double tm24 = 0x1p-24;
constexpr double bigR = 0x1.8p52;
constexpr double big1 = 0x1.8p54;
constexpr double mp1R = 0x1.921fb58p0;
constexpr double mp2R = -0x1.dde974p-27;
constexpr double split = 134217729.0; // 2^27 + 1

struct PartialReduction {
    double b, bb, sum;
};

// One half of the split argument times 2/π: its fraction b + bb and, in sum,
// its integral part modulo 4.
PartialReduction reducePart(double x) {
    int k = static_cast<int>((highWord(x) >> 20) & 2047);
    k = (k - 450) / 24;
    if (k < 0)
        k = 0;
    double gor = fromBits(bitsOf(t576) - (static_cast<std::uint64_t>(k * 24) << 52));
    double r[6];
    for (int i = 0; i < 6; i++) {
        r[i] = x * twoOverPi[k + i] * gor;
        gor *= tm24;
    }
    double sum = 0;
    double s;
    for (int i = 0; i < 3; i++) {
        s = (r[i] + bigR) - bigR;
        sum += s;
        r[i] -= s;
    }
    double t = 0;
    for (int i = 0; i < 6; i++)
        t += r[5 - i];
    double bb = (((((r[0] - t) + r[1]) + r[2]) + r[3]) + r[4]) + r[5];
    s = (t + bigR) - bigR;
    sum += s;
    t -= s;
    const double b = t + bb;
    bb = (t - b) + bb;
    s = (sum + big1) - big1;
    sum -= s;
    return {b, bb, sum};
}

// For 105414350 ≤ |x| < 2^1024.
Reduced reduceLarge(double x) {
    x *= tm600;
    double t = x * split;
    const double x1 = t - (t - x);
    const double x2 = x - x1;
    const PartialReduction p1 = reducePart(x1);
    const PartialReduction p2 = reducePart(x2);

    double sum = p1.sum + p2.sum;
    double b = p1.b + p2.b;
    double bb = (std::fabs(p1.b) > std::fabs(p2.b)) ? (p1.b - b) + p2.b : (p2.b - b) + p1.b;
    if (b > 0.5) {
        b -= 1.0;
        sum += 1.0;
    } else if (b < -0.5) {
        b += 1.0;
        sum -= 1.0;
    }
    double s = b + (bb + p1.bb + p2.bb);
    t = ((b - s) + bb) + (p1.bb + p2.bb);
    b = s * split;
    const double t1 = b - (b - s);
    const double t2 = s - t1;
    b = s * hp0;
    bb = (((t1 * mp1R - b) + t1 * mp2R) + t2 * mp1R) + (t2 * mp2R + s * hp1 + t * hp0);
    s = b + bb;
    t = (b - s) + bb;
    return {s, t, static_cast<int>(sum) & 3};
}

double sineOfReduced(const Reduced& r) {
    const double v = (r.n & 1) ? cosineOfSmall(r.a, r.da) : sineOfSmall(r.a, r.da);
    return (r.n & 2) ? -v : v;
}

} // namespace

namespace numeric {

double sine(double x) noexcept {
    const std::uint32_t k = highWord(x) & 0x7fffffff;
    if (k < 0x3e500000) // |x| < 2^−26: sin x = x
        return x;
    if (k < 0x3feb6000) // |x| < 0.855469
        return sineOfSmall(x, 0);
    if (k < 0x400368fd) // |x| < 2.426265
        return std::copysign(cosineOfSmall(hp0 - std::fabs(x), hp1), x);
    if (k < 0x419921FB) // |x| < 105414350
        return sineOfReduced(reduceModerate(x));
    if (k < 0x7ff00000)
        return sineOfReduced(reduceLarge(x));
    return x / x; // infinities and NaN
}

} // namespace numeric
