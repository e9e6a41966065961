#pragma once
// Numeric and text services shared by every screen.
//
// Single is float, Double is double, Integer is int16_t, Long is int32_t.
// The numeric helpers are inline: the diagrams call them hundreds of
// thousands of times per drawing.

#include <QRgb>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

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

// Colour from components 0..256; above 255 counts as 255 (callers pass 256
// for a full component), below 0 as 0.
inline QRgb rgb(int r, int g, int b) {
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

// Leading number of a text as a Double: blanks, tabs and line feeds are
// skipped wherever they stand; optional sign, digits, at most one ".",
// optional exponent (E or D, sign, digits). No digits give 0. Correctly
// rounded; too large gives ±infinity, too small ±0.
double parseLeadingNumber(const QString& text);

// Every "," replaced by ".", then the leading number.
double parseDecimalText(const QString& text);

// Returns the text with every "," replaced by ".".
QString replaceCommas(const QString& text);

// pattern is "0.0" or "0.00" (or "0", "0.000", ...): at least one integer
// digit, one decimal per "0" after the point, halves away from zero decided on
// the value's 15 significant digits, the system's decimal separator. A value
// that rounds to zero has no "-". Non-finite values give "NaN", "Inf", "-Inf"
// here and in the two services below.
QString formatNumber(double x, const QString& pattern);

// Up to 15 significant digits, no trailing zeros, the system's decimal
// separator, "-" before a negative value; the exponent form ("1E+15",
// "1.5E-07") below 1E-04 and from 1E+15 on in magnitude.
QString numberToText(double x);

// Like numberToText but always with "." and with one blank before a value
// that is not negative. Integers print all their digits.
QString numberToSignedText(double x);
QString numberToSignedText(int x);

} // namespace platform
