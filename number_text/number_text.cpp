// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <QLocale>

#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>

// The conversions between a double and its decimal digits are {fmt}'s (exact,
// an exact half rounded to even, as printf rounds it) and fast_float's
// (correctly rounded for any number of digits), both locale-free and built
// into every target: emscripten's C++ library has no std::to_chars or
// std::from_chars for double, and QApplication sets the C locale from the
// environment, under which the C library would read and write "3,25". The
// number texts are assembled here.
namespace number_text {
namespace {

constexpr int significantDigits = 15;
// %.15G switches to the exponent form below 1e-4 and from 1e15 on.
constexpr int lowestFixedExponent = -4;
constexpr int minExponentDigits = 2;

// Beyond this many significant digits only "is anything non-zero left" can
// still change the nearest double (767 digits decide every halfway case).
constexpr std::size_t maxKeptDigits = 800;
// Decimal exponents outside this window are infinity or zero whatever the
// digits; clamping the typed exponent keeps huge digit strings well-defined.
constexpr long long exponentClamp = 1'000'000'000'000LL;
constexpr long long overflowExponent = 400;
constexpr long long underflowExponent = -400;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isExponentMarker(QChar c) {
    const char16_t u = c.unicode();
    return u == u'E' || u == u'e' || u == u'D' || u == u'd';
}

// Reads the characters of a text one by one, stepping over blanks.
class BlankSkippingReader {
public:
    explicit BlankSkippingReader(const QString& text) : text(text) {}

    // The next character that is not a blank, or a null QChar at the end.
    QChar peek() {
        while (pos < text.size() && isBlank(text.at(pos)))
            ++pos;
        return pos < text.size() ? text.at(pos) : QChar();
    }
    void advance() { ++pos; }

private:
    const QString& text;
    qsizetype pos = 0;
};

// Value of 0.digits × 10^exponent, digits without leading zero, not empty.
double decimalToDouble(const std::string& digits, long long exponent) {
    if (exponent > overflowExponent)
        return std::numeric_limits<double>::infinity();
    if (exponent < underflowExponent)
        return 0.0;
    const std::string canonical = "0." + digits + 'e' + std::to_string(exponent);
    double value = 0.0;
    // The text is well formed; out of range gives infinity or 0 as it should.
    fast_float::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    return value;
}

// The decimal digits of a finite, non-zero magnitude rounded to 15
// significant digits: value = d.dddddddddddddd × 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

// The shortest digits that read back as a normal magnitude (fmt's
// Dragonbox, fast), when there are at most 15 of them: they are then its
// 15-digit rounding, since the value lies within half a unit of its last
// binary place of them (at most 2^-53 of it), well inside half a step of the
// 15th decimal digit (over 5·10^-16 of it). Subnormals have fewer binary
// places, so for them this does not hold.
bool shortestDigits(double magnitude, SignificantDigits& out) {
    // Shapes: "1234.5", "0.00012", "1.5e-07", "1e+16".
    std::array<char, 32> text{};
    char* const end = fmt::format_to_n(text.data(), text.size(), "{}", magnitude).out;
    // The digits without the point, in place (a std::string of 17 would be
    // allocated): the point only moves the exponent.
    char* digitsEnd = text.data();
    std::ptrdiff_t integerDigits = -1;
    const char* p = text.data();
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            integerDigits = digitsEnd - text.data();
        else
            *digitsEnd++ = *p;
    }
    if (integerDigits < 0)
        integerDigits = digitsEnd - text.data();
    int exponent = 0;
    if (p < end) {
        for (const char* q = p + 2; q < end; ++q)
            exponent = exponent * 10 + (*q - '0');
        if (p[1] == '-')
            exponent = -exponent;
    }
    const auto notZero = [](char c) { return c != '0'; };
    char* const first = std::find_if(text.data(), digitsEnd, notZero);
    char* const last = std::find_if(std::make_reverse_iterator(digitsEnd),
                                    std::make_reverse_iterator(first), notZero)
                           .base();
    if (last - first > significantDigits)
        return false;
    out.exponent = exponent + static_cast<int>(integerDigits - (first - text.data())) - 1;
    out.digits.assign(first, last);
    out.digits.resize(significantDigits, '0');
    return true;
}

SignificantDigits significantDigitsOf(double magnitude) {
    SignificantDigits out;
    if (magnitude >= std::numeric_limits<double>::min() && shortestDigits(magnitude, out))
        return out;
    // Every digit of the value rounded at the 15th, an exact half to even
    // (fmt's exact conversion). Shape: "d.dddddddddddddde±XX", the exponent
    // of two or three digits.
    std::array<char, 32> text{};
    char* const end =
        fmt::format_to_n(text.data(), text.size(), "{:.{}e}", magnitude, significantDigits - 1).out;
    char* const e = std::find(text.data(), end, 'e');
    out.digits.assign(1, text[0]);
    out.digits.append(text.data() + 2, e);
    int exponent = 0;
    for (const char* p = e + 2; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    out.exponent = e[1] == '-' ? -exponent : exponent;
    return out;
}

QString integerText(int x) {
    return QString::number(x);
}

QString nonFiniteText(double x) {
    if (std::isnan(x))
        return QStringLiteral("NaN");
    return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// General form without sign: up to 15 significant digits, no trailing zeros,
// the exponent form exactly where %.15G would use it.
QString unsignedGeneralText(double magnitude, const QString& separator) {
    if (magnitude == 0.0)
        return QStringLiteral("0");
    SignificantDigits sd = significantDigitsOf(magnitude);
    std::string& d = sd.digits;
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    const int e = sd.exponent;
    const auto fromDigits = [](const std::string& s, std::size_t from, std::size_t count) {
        return QString::fromLatin1(s.data() + from, static_cast<qsizetype>(count));
    };

    if (e < lowestFixedExponent || e >= significantDigits) {
        QString out = fromDigits(d, 0, 1);
        if (d.size() > 1)
            out += separator + fromDigits(d, 1, d.size() - 1);
        out += QLatin1Char('E');
        out += e < 0 ? QLatin1Char('-') : QLatin1Char('+');
        const QString exponentDigits = integerText(e < 0 ? -e : e);
        if (exponentDigits.size() < minExponentDigits)
            out += QString(minExponentDigits - exponentDigits.size(), QLatin1Char('0'));
        return out + exponentDigits;
    }
    if (e < 0)
        return QLatin1Char('0') + separator + QString(-e - 1, QLatin1Char('0')) +
               fromDigits(d, 0, d.size());

    const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
    if (d.size() <= integerDigits)
        return fromDigits(d, 0, d.size()) +
               QString(static_cast<qsizetype>(integerDigits - d.size()), QLatin1Char('0'));
    return fromDigits(d, 0, integerDigits) + separator +
           fromDigits(d, integerDigits, d.size() - integerDigits);
}

QString generalText(double x, const QString& separator) {
    if (!std::isfinite(x))
        return nonFiniteText(x);
    const QString magnitude = unsignedGeneralText(std::fabs(x), separator);
    return x < 0 && magnitude != QLatin1String("0") ? QLatin1Char('-') + magnitude : magnitude;
}

// Number of decimals a pattern asks for: the zeros after its first ".".
int decimalsOf(const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int zeros = 0;
    for (qsizetype i = point + 1; i < pattern.size() && pattern.at(i) == QLatin1Char('0'); ++i)
        ++zeros;
    return zeros;
}

} // namespace

double parseLeadingNumber(const QString& text) {
    BlankSkippingReader in(text);

    bool negative = false;
    if (in.peek() == QLatin1Char('+') || in.peek() == QLatin1Char('-')) {
        negative = in.peek() == QLatin1Char('-');
        in.advance();
    }

    // Significant digits (no leading zeros) and the decimal exponent of the
    // value 0.digits × 10^exponent.
    std::string digits;
    bool droppedNonZero = false;
    long long exponent = 0;
    bool anyMantissaDigit = false;
    bool seenPoint = false;
    for (QChar c = in.peek();; c = in.peek()) {
        if (isDigit(c)) {
            anyMantissaDigit = true;
            const char digit = static_cast<char>(c.unicode());
            if (digits.empty() && digit == '0') {
                if (seenPoint)
                    --exponent;
            } else {
                if (digits.size() < maxKeptDigits)
                    digits += digit;
                else if (digit != '0')
                    droppedNonZero = true;
                if (!seenPoint)
                    ++exponent;
            }
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        in.advance();
    }
    if (!anyMantissaDigit)
        return 0.0;

    if (isExponentMarker(in.peek())) {
        in.advance();
        bool exponentNegative = false;
        if (in.peek() == QLatin1Char('+') || in.peek() == QLatin1Char('-')) {
            exponentNegative = in.peek() == QLatin1Char('-');
            in.advance();
        }
        long long typed = 0;
        bool anyExponentDigit = false;
        while (isDigit(in.peek())) {
            anyExponentDigit = true;
            typed = std::min(typed * 10 + (in.peek().unicode() - u'0'), exponentClamp);
            in.advance();
        }
        // A marker without digits adds nothing: "1e" and "1e+" read as 1.
        if (anyExponentDigit)
            exponent += exponentNegative ? -typed : typed;
    }

    if (droppedNonZero) {
        digits += '1'; // stands for the dropped tail; it cannot create a tie
    } else {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }
    const double magnitude = digits.empty() ? 0.0 : decimalToDouble(digits, exponent);
    return negative ? -magnitude : magnitude;
}

double parseDecimalText(const QString& text) {
    return parseLeadingNumber(replaceCommas(text));
}

QString replaceCommas(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

QString formatNumber(double x, const QString& pattern) {
    if (!std::isfinite(x))
        return nonFiniteText(x);
    const int decimals = decimalsOf(pattern);

    // Scaled digits: the result is rounded × 10^-decimals.
    std::string rounded;
    if (x != 0.0) {
        const SignificantDigits sd = significantDigitsOf(std::fabs(x));
        // Digits of sd that lie before the rounding position.
        const long long kept = static_cast<long long>(sd.exponent) + 1 + decimals;
        if (kept >= static_cast<long long>(sd.digits.size())) {
            rounded = sd.digits + std::string(static_cast<std::size_t>(
                                                  kept - static_cast<long long>(sd.digits.size())),
                                              '0');
        } else if (kept >= 0) {
            // Halves away from zero, decided on the 15-digit decimal form.
            const std::size_t k = static_cast<std::size_t>(kept);
            rounded = sd.digits.substr(0, k);
            if (sd.digits[k] >= '5') {
                std::size_t i = rounded.size();
                while (i > 0 && rounded[i - 1] == '9')
                    rounded[--i] = '0';
                if (i == 0)
                    rounded.insert(rounded.begin(), '1');
                else
                    ++rounded[i - 1];
            }
        }
    }
    const bool isZero = rounded.find_first_not_of('0') == std::string::npos;

    const std::size_t fraction = static_cast<std::size_t>(decimals);
    if (rounded.size() < fraction + 1)
        rounded.insert(0, fraction + 1 - rounded.size(), '0');
    const std::size_t integerDigits = rounded.size() - fraction;

    QString out;
    if (x < 0 && !isZero)
        out += QLatin1Char('-');
    out += QString::fromLatin1(rounded.data(), static_cast<qsizetype>(integerDigits));
    if (decimals > 0) {
        out += QLocale().decimalPoint();
        out +=
            QString::fromLatin1(rounded.data() + integerDigits, static_cast<qsizetype>(fraction));
    }
    return out;
}

QString numberToText(double x) {
    return generalText(x, QLocale().decimalPoint());
}

QString numberToSignedText(double x) {
    const QString text = generalText(x, QStringLiteral("."));
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

QString numberToSignedText(int x) {
    const QString digits = integerText(x);
    return x < 0 ? digits : QLatin1Char(' ') + digits;
}

} // namespace number_text
