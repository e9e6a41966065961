// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The numeric rules every plot rests on: rounding, and the conversions to
// Integer (int16_t), Long (int32_t) and Single (float) that the drawings and
// the captions share. Single is float, Double is double. No Qt: the map's
// own code (logistic/) builds on this alone.
//
// Everything is inline: the diagrams call these hundreds of thousands of
// times per drawing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace numeric {

// Nearest integral value, halves to even, in the default rounding mode.
// Never std::round / qRound: they round halves away from zero.
//
// Equal to std::nearbyint, but without its library call on plain x86-64:
// lrint is one SSE2 conversion. Magnitudes from 2^23 (2^52) on are already
// integral, and NaN and infinities pass through unchanged.
inline float roundHalfEven(float x) {
    constexpr float integralFrom = 8388608.0f; // 2^23
    if (!(std::fabs(x) < integralFrom))
        return x;
    return std::copysign(static_cast<float>(std::lrintf(x)), x);
}
inline double roundHalfEven(double x) {
    constexpr double integralFrom = 4503599627370496.0; // 2^52
    if (!(std::fabs(x) < integralFrom))
        return x;
    return std::copysign(static_cast<double>(std::llrint(x)), x);
}

namespace detail {
// Small enough to be inlined: the coloured diagram converts two components
// per point inside its chain of map steps.
template <typename Int> inline Int saturatingRound(double x) {
    constexpr double lowest = std::numeric_limits<Int>::min();
    constexpr double highest = std::numeric_limits<Int>::max();
    // Within the range (NaN fails the test) lrint is the rounding, halves to even.
    if (x >= lowest && x <= highest)
        return static_cast<Int>(std::lrint(x));
    // NaN has no nearest integer; 0 keeps callers well-defined.
    if (std::isnan(x))
        return 0;
    return x < lowest ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}
} // namespace detail

// Integer conversion, halves to even; saturates outside −32768..32767.
inline std::int16_t toInteger(double x) {
    return detail::saturatingRound<std::int16_t>(x);
}
// Long conversion, halves to even; saturates outside the 32-bit range.
inline std::int32_t toLong(double x) {
    return detail::saturatingRound<std::int32_t>(x);
}

// A Double as a drawing coordinate: only a value that fits in a Single can
// be handed over (the conversion of one that does not is undefined). False,
// leaving out untouched, for NaN, infinities and magnitudes past FLT_MAX.
inline bool toSingle(double v, float& out) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        return false;
    out = static_cast<float>(v);
    return true;
}

} // namespace numeric
