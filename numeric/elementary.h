// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The elementary functions of a Double that the program's values go through,
// with the same results on every target: each is the exact value rounded
// once to the nearest Double (correctly rounded, by MPFR), where the C
// libraries of Linux, mingw-w64 and emscripten differ in the last bits. The
// header names no library: what includes it gets neither MPFR nor Qt.

namespace numeric {

// Each result depends on the argument alone, so the compiler may evaluate a
// repeated call once, and take a call out of a loop when its argument does
// not change there, as it does the C library's functions: the orbit's
// sin(angle)·sin(angle), and its arctangent and logarithm of constants and
// of the start point.
[[gnu::const]] double sine(double x) noexcept;
[[gnu::const]] double arctangent(double x) noexcept;
[[gnu::const]] double exponential(double x) noexcept;
[[gnu::const]] double naturalLogarithm(double x) noexcept;

} // namespace numeric
