// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the program's elementary functions to glibc's, bit for bit, on the
// inputs the program gives them: exhaustively where they are few (the
// orbit's ATTRATTORI_ORBIT_STEPS factors, a number CMake passes in, go
// through exp of k·ln 2, and ln 2 and atan 1 are constants), and on a large
// sample where they are not (the arctangent and the sine of the orbits of
// random start points, and of arguments spread over their whole range),
// together with the fused multiply-add against the hardware's. glibc's FMA
// build is the reference: without FMA and AVX2 glibc runs its other build,
// which differs in about one case in a thousand, so the samples are then
// skipped. Usage: elementary_against_glibc [SAMPLES] (default 1000000 per
// kind). Exit status 1 when a value differs, 77 when the C library is not
// glibc 2.36.

#include "double_bits.h"
#include "elementary.h"
#include "fused_multiply_add.h"
#include "sample.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace {

using numeric::bitsOf;

bool same(double a, double b) {
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

int failures = 0;

void check(const char* name, double x, double ours, double glibc) {
    if (same(ours, glibc))
        return;
    if (++failures <= 20)
        std::printf("%s(%a): %a, glibc %a\n", name, x, ours, glibc);
}

void exhaustive() {
    check("log", 2.0, numeric::naturalLogarithm(2.0), std::log(2.0));
    check("atan", 1.0, numeric::arctangent(1.0), std::atan(1.0));
    for (int k = 0; k < ATTRATTORI_ORBIT_STEPS; ++k) {
        const double x = static_cast<double>(k) * std::log(2.0);
        check("exp", x, numeric::exponential(x), std::exp(x));
    }
}

void sampled(long samples) {
    numeric_tests::Sample s;
    for (long n = 0; n < samples; ++n) {
        const numeric_tests::Arguments a = numeric_tests::draw(s);
        const double t = a.orbitArctangent;
        check("atan", t, numeric::arctangent(t), std::atan(t));
        const double theta = std::atan(t) + 2.0 * std::atan(1.0);
        const double angle = theta * std::exp(a.orbitStep * std::log(2.0));
        check("sin", angle, numeric::sine(angle), std::sin(angle));
        check("atan", a.arctangent, numeric::arctangent(a.arctangent), std::atan(a.arctangent));
        check("sin", a.sine, numeric::sine(a.sine), std::sin(a.sine));
        check("exp", a.exponential, numeric::exponential(a.exponential), std::exp(a.exponential));
        check("log", a.logarithm, numeric::naturalLogarithm(a.logarithm), std::log(a.logarithm));
        check("fma", a.p, numeric::fusedMultiplyAdd(a.p, a.q, a.c), std::fma(a.p, a.q, a.c));
    }
}

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    if (std::strcmp(gnu_get_libc_version(), "2.36") != 0) {
        std::printf("glibc %s, not 2.36: nothing to compare with\n", gnu_get_libc_version());
        return 77;
    }
#else
    std::printf("not glibc: nothing to compare with\n");
    return 77;
#endif
    const long samples = numeric_tests::samplesArgument(argc, argv, 1000000);
    if (samples < 0) {
        std::printf("usage: elementary_against_glibc [SAMPLES]\n");
        return 2;
    }
    exhaustive();
    std::printf("exhaustive: exp at %d points, log 2, atan 1: %d differ\n", ATTRATTORI_ORBIT_STEPS,
                failures);
#if defined(__x86_64__)
    if (__builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2")) {
        sampled(samples);
        std::printf("%ld samples of each kind: %d differ\n", samples, failures);
    } else {
        std::printf("no FMA and AVX2: glibc runs its other build; samples skipped\n");
    }
#endif
    return failures == 0 ? 0 : 1;
}
