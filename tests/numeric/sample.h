// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed sample the elementary functions are checked on: xorshift64, so a
// failure can be run again, with every draw a statement of its own (the
// order in which a compiler evaluates the arguments of one call differs
// between targets, and the sample must not), and its size from the command
// line. No Qt.

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace numeric_tests {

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
    // m · 2^e with m in [0.5, 1.5) and e in [lowest, lowest + count).
    double spread(int lowest, int count) {
        const double m = unit() + 0.5;
        const int e = lowest + below(count);
        return std::ldexp(m, e);
    }
    double withSign(double x) { return (next() & 1) ? -x : x; }
    // A start point of the orbit: uniform, or very near 0 or 1.
    double startPoint() {
        switch (below(3)) {
        case 0:
            return unit();
        case 1:
            return spread(-60, 60);
        default:
            return 1.0 - spread(-54, 53);
        }
    }
};

// One draw of each kind of argument: the orbit's own (the arctangent's, and
// the angle of a random step with the arctangent it rests on), every range of
// each function.
struct Arguments {
    double orbitArctangent, orbitStep;
    double arctangent, sine, exponential, logarithm;
};

inline Arguments draw(Sample& s) {
    Arguments a{};
    const double b = 1.0 - 2.0 * s.startPoint();
    a.orbitArctangent = -b / std::sqrt(-b * b + 1.0);
    a.orbitStep = static_cast<double>(s.below(ATTRATTORI_ORBIT_STEPS));
    a.arctangent = s.withSign(s.spread(-60, 120));
    a.sine = s.withSign(s.spread(-30, 150));
    a.exponential = (s.unit() * 2 - 1) * 745;
    a.logarithm = (s.below(4) == 0) ? 1 + (s.unit() - 0.5) * 0.15 : s.spread(-1070, 2100);
    return a;
}

// The number of samples its programs take: their one argument, or fallback
// without one; −1 when the argument is no count.
inline long samplesArgument(int argc, char** argv, long fallback) {
    if (argc <= 1)
        return fallback;
    char* end = nullptr;
    const long samples = std::strtol(argv[1], &end, 10);
    return end == argv[1] || *end != '\0' || samples < 0 ? -1 : samples;
}

} // namespace numeric_tests
