// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the program's elementary functions to glibc's, bit for bit, on the
// inputs the program gives them: exhaustively where they are few (the 63
// factors of the orbit go through exp of k·ln 2, and ln 2 and atan 1 are
// constants), and on a large sample where they are not (the arctangent and
// the sine of the orbits of random start points, and of arguments spread over
// their whole range), together with the fused multiply-add against the
// hardware's. glibc's FMA build is the reference: without FMA and AVX2 glibc
// runs its other build, which differs in about one case in a thousand, so the
// samples are then skipped. Usage: elementary_against_glibc [SAMPLES]
// (default 1000000 per kind). Exit status 1 when a value differs, 77 when
// the C library is not glibc 2.36.

#include "elementary.h"
#include "fused_multiply_add.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace {

std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

bool same(double a, double b) {
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

// xorshift64: a fixed sequence, so a failure can be run again.
struct Sample {
    std::uint64_t state = 88172645463325252ull;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    double sign() { return (next() & 1) ? 1.0 : -1.0; }
    // A start point: uniform, or very near 0 or 1.
    double startPoint() {
        const double u = unit();
        switch (below(3)) {
        case 0:
            return u;
        case 1:
            return std::ldexp(u + 0.5, -below(60));
        default:
            return 1.0 - std::ldexp(u + 0.5, -below(53) - 1);
        }
    }
};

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
    for (int k = 0; k <= 62; ++k) {
        const double x = static_cast<double>(k) * std::log(2.0);
        check("exp", x, numeric::exponential(x), std::exp(x));
    }
}

void sampled(long samples) {
    Sample s;
    for (long n = 0; n < samples; ++n) {
        // The orbit's own arguments: arccos through the arctangent, then the
        // angle of a random step.
        const double b = 1.0 - 2.0 * s.startPoint();
        const double t = -b / std::sqrt(-b * b + 1.0);
        check("atan", t, numeric::arctangent(t), std::atan(t));
        const double theta = std::atan(t) + 2.0 * std::atan(1.0);
        const double angle = theta * std::exp(static_cast<double>(s.below(63)) * std::log(2.0));
        check("sin", angle, numeric::sine(angle), std::sin(angle));

        // Every range of each function.
        const double a = s.sign() * std::ldexp(s.unit() + 0.5, s.below(120) - 60);
        check("atan", a, numeric::arctangent(a), std::atan(a));
        const double x = s.sign() * std::ldexp(s.unit() + 0.5, s.below(150) - 30);
        check("sin", x, numeric::sine(x), std::sin(x));
        const double e = (s.unit() * 2 - 1) * 745;
        check("exp", e, numeric::exponential(e), std::exp(e));
        const double l = (s.below(4) == 0) ? 1 + (s.unit() - 0.5) * 0.15
                                           : std::ldexp(s.unit() + 0.5, s.below(2100) - 1070);
        check("log", l, numeric::naturalLogarithm(l), std::log(l));

        // Products that nearly cancel the addend, where a second rounding shows.
        const double p = s.sign() * std::ldexp(s.unit() + 0.5, s.below(60) - 30);
        const double q = std::ldexp(s.unit() + 0.5, s.below(60) - 30);
        const double c = (s.below(2) == 0) ? -(p * q) * (1 + 0x1p-50)
                                           : s.sign() * std::ldexp(s.unit(), s.below(100) - 50);
        check("fma", p, numeric::fusedMultiplyAdd(p, q, c), std::fma(p, q, c));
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
    const long samples = argc > 1 ? std::atol(argv[1]) : 1000000;
    exhaustive();
    std::printf("exhaustive: exp at 63 points, log 2, atan 1: %d differ\n", failures);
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
