// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints one digest per function of its values over a fixed sample: the
// arctangent and sine of the orbit's own arguments, and each function over
// its whole range. The same source built for Windows and for the browser
// must print the same lines as on Linux (tests/targets/), so that the functions
// are held equal on every target beyond the orbits of orbit_values.
// Usage: elementary_digest [SAMPLES] (default 1000000). No Qt.

#include "double_bits.h"
#include "elementary.h"
#include "sample.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

struct Digest {
    const char* name;
    std::uint64_t value = 0;
    void add(double x) { value = value * 1000003u + numeric::bitsOf(x); }
};

} // namespace

int main(int argc, char** argv) {
    const long samples = numeric_tests::samplesArgument(argc, argv, 1000000);
    if (samples < 0) {
        std::printf("usage: elementary_digest [SAMPLES]\n");
        return 2;
    }
    Digest orbitArctangent{"orbit-atan"}, orbitSine{"orbit-sin"}, arctangent{"atan"}, sine{"sin"},
        exponential{"exp"}, logarithm{"log"};
    numeric_tests::Sample s;
    for (long n = 0; n < samples; ++n) {
        const numeric_tests::Arguments a = numeric_tests::draw(s);
        const double t = numeric::arctangent(a.orbitArctangent);
        orbitArctangent.add(t);
        const double theta = t + 2.0 * numeric::arctangent(1.0);
        orbitSine.add(numeric::sine(
            theta * numeric::exponential(a.orbitStep * numeric::naturalLogarithm(2.0))));
        arctangent.add(numeric::arctangent(a.arctangent));
        sine.add(numeric::sine(a.sine));
        exponential.add(numeric::exponential(a.exponential));
        logarithm.add(numeric::naturalLogarithm(a.logarithm));
    }
    const Digest* const digests[] = {&orbitArctangent, &orbitSine, &arctangent, &sine,
                                     &exponential,     &logarithm};
    for (const Digest* d : digests)
        std::printf("%s %016" PRIx64 "\n", d->name, d->value);
    std::printf("%ld samples\n", samples);
    return 0;
}
