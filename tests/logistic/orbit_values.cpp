// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the butterfly orbit's orbitSteps values from each of two start points a
// ten-thousandth apart, one line each (start, step, bits, value), and
// compares them with the values mpmath gives (orbit_reference.h). The
// chaotic orbit doubles every difference in the last bit at each step, so
// this holds the elementary functions to the last bit on the target it is
// built for: it links no Qt, and the same source is built with mingw-w64
// (run under Wine) and emscripten (run under node), whose output must be
// these same lines. Exit status 1 when a value differs.

#include "double_bits.h"
#include "orbit_reference.h"
#include "orbit_value.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>

static_assert(std::size(ReferenceOrbit{}.values) == logistic::orbitSteps,
              "orbit_reference.h holds another number of steps: run orbit_reference.py again");

namespace {

using numeric::bitsOf;

} // namespace

int main() {
    int differing = 0;
    int compared = 0;
    for (const ReferenceOrbit& orbit : referenceOrbits) {
        for (std::int16_t i = 1; i <= logistic::orbitSteps; ++i) {
            const double value = logistic::orbitValue(orbit.x0, i);
            const double expected = orbit.values[i - 1];
            const bool same = bitsOf(value) == bitsOf(expected);
            std::printf("%s %2d %016" PRIx64 " %.17g%s\n", orbit.text, i, bitsOf(value), value,
                        same ? "" : " differs");
            if (!same) {
                std::printf("   expected %016" PRIx64 " %.17g\n", bitsOf(expected), expected);
                ++differing;
            }
            ++compared;
        }
    }
    std::printf("%d of %d values differ\n", differing, compared);
    return differing == 0 ? 0 : 1;
}
