// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// A measurement, not a test: how many of the program's elementary function
// values (correctly rounded) differ from the C library's, on the inputs the
// program gives them (the orbit's ATTRATTORI_ORBIT_STEPS factors, a number
// CMake passes in, through exp of k·ln 2, and the constants ln 2 and atan 1)
// and on the fixed sample of the digest (the arctangent and the sine of the
// orbits of random start points, and every range of each function). It
// prints the counts and the first differences, and exits 0 whatever they
// are. Usage: elementary_against_glibc [SAMPLES] (default 1000000 per kind).

#include "double_bits.h"
#include "elementary.h"
#include "sample.h"

#include <cmath>
#include <cstdio>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace {

using numeric::bitsOf;

struct Count {
    const char* name;
    long compared = 0;
    long differing = 0;

    void check(double x, double ours, double library) {
        ++compared;
        if (bitsOf(ours) == bitsOf(library) || (std::isnan(ours) && std::isnan(library)))
            return;
        if (++differing <= 3)
            std::printf("  %s(%a): %a, C library %a\n", name, x, ours, library);
    }
    void print() const { std::printf("%s: %ld of %ld differ\n", name, differing, compared); }
};

void describeLibrary() {
#if defined(__GLIBC__)
    std::printf("glibc %s", gnu_get_libc_version());
#else
    std::printf("a C library other than glibc");
#endif
#if defined(__x86_64__)
    // glibc picks its build of sin, atan, exp and log by these.
    const bool fma = __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
    std::printf(", x86-64 %s FMA and AVX2", fma ? "with" : "without");
#endif
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const long samples = numeric_tests::samplesArgument(argc, argv, 1000000);
    if (samples < 0) {
        std::printf("usage: elementary_against_glibc [SAMPLES]\n");
        return 2;
    }
    describeLibrary();

    Count orbitConstants{"orbit's exp, log 2, atan 1"};
    orbitConstants.check(2.0, numeric::naturalLogarithm(2.0), std::log(2.0));
    orbitConstants.check(1.0, numeric::arctangent(1.0), std::atan(1.0));
    for (int k = 0; k < ATTRATTORI_ORBIT_STEPS; ++k) {
        const double x = static_cast<double>(k) * std::log(2.0);
        orbitConstants.check(x, numeric::exponential(x), std::exp(x));
    }
    orbitConstants.print();

    Count orbitArctangent{"orbit's atan"}, orbitSine{"orbit's sin"}, arctangent{"atan"},
        sine{"sin"}, exponential{"exp"}, logarithm{"log"};
    numeric_tests::Sample s;
    for (long n = 0; n < samples; ++n) {
        const numeric_tests::Arguments a = numeric_tests::draw(s);
        const double t = a.orbitArctangent;
        orbitArctangent.check(t, numeric::arctangent(t), std::atan(t));
        const double theta = std::atan(t) + 2.0 * std::atan(1.0);
        const double angle = theta * std::exp(a.orbitStep * std::log(2.0));
        orbitSine.check(angle, numeric::sine(angle), std::sin(angle));
        arctangent.check(a.arctangent, numeric::arctangent(a.arctangent), std::atan(a.arctangent));
        sine.check(a.sine, numeric::sine(a.sine), std::sin(a.sine));
        exponential.check(a.exponential, numeric::exponential(a.exponential),
                          std::exp(a.exponential));
        logarithm.check(a.logarithm, numeric::naturalLogarithm(a.logarithm), std::log(a.logarithm));
    }
    const Count* const counts[] = {&orbitArctangent, &orbitSine, &arctangent, &sine,
                                   &exponential,     &logarithm};
    for (const Count* c : counts)
        c->print();
    return 0;
}
