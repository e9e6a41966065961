// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The elementary functions of a Double that the program's values go through,
// with the same results on every target. Each one is the algorithm of the GNU
// C Library 2.36 in its x86-64 build for processors with FMA and AVX2 (the
// one a Linux desktop of the last decade runs), with the fused steps written
// out through fusedMultiplyAdd: Linux keeps the values it drew with glibc,
// and mingw-w64's and emscripten's own functions, which differ in the last
// bits, are not used. Plain IEEE Double arithmetic only, in the default
// rounding mode and without contraction. No Qt.

namespace numeric {

// Each result depends on the argument alone (the tables are constant), so
// the compiler may evaluate a repeated call once, and take a call out of a
// loop when its argument does not change there, as it does the C
// library's functions: the orbit's sin(angle)·sin(angle), and its
// arctangent and logarithm of constants and of the start point.
[[gnu::const]] double sine(double x) noexcept;
[[gnu::const]] double arctangent(double x) noexcept;
[[gnu::const]] double exponential(double x) noexcept;
[[gnu::const]] double naturalLogarithm(double x) noexcept;

} // namespace numeric
