#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes orbit_reference.h: the orbitSteps values of the butterfly orbit (the
# number read from logistic/orbit_value.h) from each of
# the two start points, computed apart from the program's code. Every
# elementary function is evaluated by mpmath with 400 bits and rounded once
# to the nearest Double; the basic operations are Python's floats, which are
# IEEE Doubles rounded to nearest, in the order the orbit takes them.
#   python3 tests/logistic/orbit_reference.py |
#     clang-format --assume-filename=orbit_reference.h >tests/logistic/orbit_reference.h
from fractions import Fraction
import math
import pathlib
import re

import mpmath

mpmath.mp.prec = 400
STARTS = ("0.123", "0.1231")
STEPS = int(re.search(r"orbitSteps = (\d+);",
                      (pathlib.Path(__file__).parents[2] / "logistic/orbit_value.h").read_text())[1])


def nearest(value):
    """The Double nearest an mpmath number (halves to even, as int / int)."""
    sign, mantissa, exponent, _ = mpmath.mpf(value)._mpf_
    return float((-1) ** sign * Fraction(mantissa) * Fraction(2) ** exponent)


def orbit(x0):
    ln2 = nearest(mpmath.log(2))
    b = 1.0 - 2.0 * x0
    t = -b / math.sqrt(-b * b + 1.0)
    theta = nearest(mpmath.atan(t)) + 2.0 * nearest(mpmath.atan(1))
    values = []
    for i in range(1, STEPS + 1):
        multiplier = nearest(mpmath.exp(float(i - 1) * ln2))
        s = nearest(mpmath.sin(theta * multiplier))
        values.append(s * s)
    return values


print("""// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Written by orbit_reference.py (mpmath): the butterfly orbit's values from
// the screen's start point and from one a ten-thousandth above it, step 1 to
// @STEPS@, each an exact hexadecimal Double.

#include <cstdint>

struct ReferenceOrbit {
    const char* text;
    double x0;
    double values[@STEPS@];
};

constexpr ReferenceOrbit referenceOrbits[] = {""".replace("@STEPS@", str(STEPS)))
for text in STARTS:
    x0 = float(text)
    print(f'    {{"{text}", {x0.hex()}, {{')
    for v in orbit(x0):
        print(f"        {v.hex()},")
    print("    }},")
print("};")
