// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The elementary functions through MPFR, rounded once to the nearest Double.
// MPFR's results are correctly rounded, so they depend on the argument
// alone and not on the target's C library or processor.

#include "elementary.h"

#include <mpfr.h>

#include <cmath>
#include <limits>

namespace {

// A Double's exponent range in MPFR's terms (significands in [1/2, 1)): the
// least subnormal is 2^−1074 = 0.5 · 2^−1073, the largest value below 2^1024.
// MPFR's own range is far wider, so without these a result that a Double
// holds only as a subnormal, or not at all, would be rounded as though it
// had all 53 bits.
constexpr mpfr_exp_t doubleMinimumExponent = -1073;
constexpr mpfr_exp_t doubleMaximumExponent = 1024;
constexpr mpfr_prec_t doublePrecision = std::numeric_limits<double>::digits;

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

double nearest(Function f, double x) {
    // The range is MPFR's state, per thread; whoever else uses MPFR in the
    // process gets its own back.
    const mpfr_exp_t minimumExponent = mpfr_get_emin();
    const mpfr_exp_t maximumExponent = mpfr_get_emax();
    mpfr_set_emin(doubleMinimumExponent);
    mpfr_set_emax(doubleMaximumExponent);
    // On the stack: no allocation per call.
    MPFR_DECL_INIT(argument, doublePrecision);
    MPFR_DECL_INIT(result, doublePrecision);
    mpfr_set_d(argument, x, MPFR_RNDN); // exact
    const int ternary = f(result, argument, MPFR_RNDN);
    mpfr_subnormalize(result, ternary, MPFR_RNDN);
    // A NaN argument comes back as it was, as from the C library; a NaN
    // result of a number (the sine of an infinity, the logarithm of a
    // negative) is the one quiet NaN, whose bits are the same everywhere.
    const double value = mpfr_nan_p(result)
                             ? (std::isnan(x) ? x : std::numeric_limits<double>::quiet_NaN())
                             : mpfr_get_d(result, MPFR_RNDN);
    mpfr_set_emin(minimumExponent);
    mpfr_set_emax(maximumExponent);
    return value;
}

} // namespace

namespace numeric {

double sine(double x) noexcept {
    return nearest(mpfr_sin, x);
}
double arctangent(double x) noexcept {
    return nearest(mpfr_atan, x);
}
double exponential(double x) noexcept {
    return nearest(mpfr_exp, x);
}
double naturalLogarithm(double x) noexcept {
    return nearest(mpfr_log, x);
}

} // namespace numeric
