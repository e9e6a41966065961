// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the text services. Each input is read three ways: as
// UTF-8 text and as raw UTF-16 units for the two parsers, and (from 8 bytes
// on) as the bytes of a Double for the three number-to-text forms, which also
// get the parsed values.
// Every check is a promise of runtime.h; a broken one aborts with a message,
// so libFuzzer keeps the input as a finding.
//
// The references are written on std::to_chars / std::from_chars, which follow
// no locale, and the texts are checked under a decimal point and a decimal
// comma.

#include "number_text.h"
#include "number_text_shape.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr int significantDigits = 15;
// to_chars' precision counts the digits after the first one.
constexpr int scientificPrecision = significantDigits - 1;
// The general form switches to the exponent form below 1E-04 and from 1E+15 on.
constexpr int lowestFixedExponent = -4;
// Any typed exponent past this is overflow or underflow whatever the digits
// of an input libFuzzer can make; saturating keeps the sum well-defined.
constexpr long long exponentSaturation = 1'000'000'000'000LL;
// Decimals of the extra pattern chosen by the input: "0" up to "0." and 20 zeros.
constexpr int maxFuzzedDecimals = 20;
constexpr std::size_t doubleBytes = sizeof(double);
constexpr std::size_t intBytes = sizeof(std::int32_t);

// ---- reporting ---------------------------------------------------------

std::string describe(double x) {
    std::array<char, 64> shortest{};
    std::array<char, 64> hex{};
    char* a = std::to_chars(shortest.data(), shortest.data() + shortest.size(), x).ptr;
    char* b = std::to_chars(hex.data(), hex.data() + hex.size(), x, std::chars_format::hex).ptr;
    return std::string(shortest.data(), a) + " (hex " + std::string(hex.data(), b) + ")";
}

// The text with everything outside printable ASCII as \u{XXXX}.
std::string describe(const QString& text) {
    std::string out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u' ' && u < 0x7f && u != u'\\' && u != u'"') {
            out += static_cast<char>(u);
        } else {
            std::array<char, 8> buffer{};
            char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<unsigned>(u), 16)
                            .ptr;
            out += "\\u{" + std::string(buffer.data(), end) + "}";
        }
    }
    return out + "\"";
}

// Aborts with the property and the case when the property does not hold;
// the detail is only built then.
template <typename Detail> void require(bool holds, const char* property, Detail detail) {
    if (holds)
        return;
    const std::string text = detail();
    std::fprintf(stderr, "\nproperty broken: %s\n  %s\n", property, text.c_str());
    std::abort();
}

bool sameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// ---- the Double rounded to 15 significant digits -------------------------

// A positive decimal d.ddd × 10^exponent; digits has no trailing zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// What "%.14e" writes for a finite, non-zero magnitude, as digits and exponent.
Decimal roundedToFifteen(double magnitude, std::string& scientific) {
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, scientificPrecision)
                    .ptr;
    scientific.assign(buffer.data(), end);
    Decimal out;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.')
            out.digits += scientific[i];
    }
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    const char* p = scientific.data() + e + 1;
    if (*p == '+')
        ++p;
    std::from_chars(p, scientific.data() + scientific.size(), out.exponent);
    return out;
}

// The nearest Double to the 15-digit rounding of a finite x: what reading
// numberToText(x) back must give. Past the largest Double it is infinity.
double fifteenDigitValue(double x) {
    if (x == 0.0)
        return 0.0;
    std::string scientific;
    roundedToFifteen(std::fabs(x), scientific);
    double value = 0.0;
    const auto result =
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return x < 0 ? -value : value;
}

// ---- the leading number, read independently ----------------------------

struct Leading {
    bool anyDigit = false;
    double value = 0.0;
};

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isExponentMarker(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// The leading number as runtime.h describes it: the blanks taken out first,
// then sign, digits with at most one point, exponent; from_chars does the
// correctly rounded conversion of that token.
Leading expectedLeadingNumber(const QString& text, bool commaIsPoint) {
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        if (commaIsPoint && u == u',')
            s += '.';
        else
            s += u < 0x80 ? static_cast<char>(u) : '?';
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string token;
    bool point = false;
    bool anyDigit = false;
    bool seenNonZero = false;
    // Where the first non-zero digit stands, to tell overflow from underflow.
    long long integerSignificant = 0; // integer digits from the first non-zero one on
    long long zerosAfterPoint = 0;    // fraction zeros before the first non-zero digit
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isAsciiDigit(c)) {
            anyDigit = true;
            seenNonZero = seenNonZero || c != '0';
            if (!point && seenNonZero)
                ++integerSignificant;
            else if (point && !seenNonZero)
                ++zerosAfterPoint;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        token += c;
    }
    if (!anyDigit)
        return {};
    const long long leadExponent =
        integerSignificant > 0 ? integerSignificant - 1 : -zerosAfterPoint - 1;

    long long typed = 0;
    if (i < s.size() && isExponentMarker(s[i])) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            exponentNegative = s[j] == '-';
            ++j;
        }
        const std::size_t firstDigit = j;
        while (j < s.size() && isAsciiDigit(s[j])) {
            typed = std::min(typed * 10 + (s[j] - '0'), exponentSaturation);
            ++j;
        }
        if (j > firstDigit) {
            token += 'e';
            token += exponentNegative ? '-' : '+';
            token.append(s, firstDigit, j - firstDigit);
            if (exponentNegative)
                typed = -typed;
        } else {
            typed = 0;
        }
    }

    double magnitude = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = leadExponent + typed > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return {true, negative ? -magnitude : magnitude};
}

void checkLeadingNumber(const char* property, const QString& text, double actual,
                        const Leading& expected) {
    // No digits give 0; otherwise the sign of a zero counts too ("-0", underflow).
    const bool holds = expected.anyDigit ? sameDouble(actual, expected.value) : actual == 0.0;
    require(holds, property, [&] {
        return describe(text) + " gave " + describe(actual) + ", expected " +
               describe(expected.value);
    });
}

// ---- shapes of the number texts -----------------------------------------

QString nonFiniteText(double x) {
    if (std::isnan(x))
        return QStringLiteral("NaN");
    return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// numberToText and the Double form of numberToSignedText share the shape:
// 15 significant digits of x, no trailing zeros, "-" only before a negative
// value, the exponent form exactly below 1E-04 and from 1E+15 on.
void checkGeneralText(const char* service, double x, const QString& text, QChar separator) {
    const auto context = [&] {
        return std::string(service) + " of " + describe(x) + " gave " + describe(text) +
               " (separator " + describe(QString(separator)) + ")";
    };
    require(!text.contains(QChar()), "number text has no NUL", context);
    if (!std::isfinite(x)) {
        require(text == nonFiniteText(x), "non-finite values are NaN, Inf, -Inf", context);
        return;
    }
    const fixture::GeneralNumberText parts = fixture::splitGeneralNumber(text, QString(separator));
    require(parts.wellFormed, "number text is well formed", context);
    require(parts.negative == (x < 0), "number text has '-' exactly before a negative value",
            context);
    if (x == 0.0) {
        require(parts.digits.empty(), "zero is written 0", context);
        return;
    }
    std::string scientific;
    const Decimal expected = roundedToFifteen(std::fabs(x), scientific);
    require(parts.digits == expected.digits && parts.exponent == expected.exponent,
            "number text is the value rounded to 15 significant digits",
            [&] { return context() + ", expected the digits of " + scientific; });
    const bool exponentForm =
        expected.exponent < lowestFixedExponent || expected.exponent >= significantDigits;
    require(parts.exponentForm == exponentForm,
            "exponent form exactly below 1E-04 and from 1E+15 on", context);
}

void checkNumberToText(double x, QChar separator) {
    const QString text = number_text::numberToText(x);
    checkGeneralText("numberToText", x, text, separator);
    if (!std::isfinite(x))
        return;
    // Read back as a handler reads a text box, it is x to 15 digits.
    const double back = number_text::parseDecimalText(text);
    const double expected = fifteenDigitValue(x);
    require(back == expected, "parseDecimalText(numberToText(x)) is x to 15 digits", [&] {
        return describe(x) + " wrote " + describe(text) + ", read back as " + describe(back) +
               ", expected " + describe(expected);
    });
}

void checkNumberToSignedText(double x) {
    const QString text = number_text::numberToSignedText(x);
    const auto context = [&] { return describe(x) + " gave " + describe(text); };
    require(text.startsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char('-')),
            "numberToSignedText starts with a blank or '-'", context);
    require(text.startsWith(QLatin1Char(' ')) == !(x < 0),
            "numberToSignedText puts a blank before a value that is not negative", context);
    const QString body = text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
    checkGeneralText("numberToSignedText", x, body, QLatin1Char('.'));
    if (!std::isfinite(x))
        return;
    const double back = number_text::parseLeadingNumber(text);
    const double expected = fifteenDigitValue(x);
    require(back == expected, "parseLeadingNumber(numberToSignedText(x)) is x to 15 digits", [&] {
        return context() + ", read back as " + describe(back) + ", expected " + describe(expected);
    });
}

void checkNumberToSignedTextInteger(std::int32_t n) {
    const QString text = number_text::numberToSignedText(static_cast<int>(n));
    const auto context = [&] { return std::to_string(n) + " gave " + describe(text); };
    const QString digits = text.mid(1);
    bool shaped = text.startsWith(n < 0 ? QLatin1Char('-') : QLatin1Char(' ')) &&
                  !digits.isEmpty() && (digits.size() == 1 || digits.front() != u'0');
    for (const QChar c : digits)
        shaped = shaped && isAsciiDigit(c);
    require(shaped, "numberToSignedText of an Integer is a blank or '-' and all its digits",
            context);
    require(number_text::parseLeadingNumber(text) == static_cast<double>(n),
            "numberToSignedText of an Integer reads back exactly", context);
}

// ---- formatNumber ------------------------------------------------------

// The pattern "0" or "0." followed by that many zeros.
QString patternWith(int decimals) {
    return decimals == 0 ? QStringLiteral("0")
                         : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

// The expected text with "." as separator: x to 15 significant digits written
// out in full, then rounded at the asked decimal, halves away from zero.
std::string expectedFormatted(double x, int decimals) {
    std::string integer = "0";
    std::string fraction;
    if (x != 0.0) {
        std::string scientific;
        const Decimal d = roundedToFifteen(std::fabs(x), scientific);
        if (d.exponent >= 0) {
            const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
            std::string padded = d.digits;
            if (padded.size() < integerDigits)
                padded.append(integerDigits - padded.size(), '0');
            integer = padded.substr(0, integerDigits);
            fraction = padded.substr(integerDigits);
        } else {
            fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
        }
    }
    const std::size_t places = static_cast<std::size_t>(decimals);
    if (fraction.size() < places + 1)
        fraction.append(places + 1 - fraction.size(), '0');
    std::string kept = integer + fraction.substr(0, places);
    if (fraction[places] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    std::string whole = kept.substr(0, kept.size() - places);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = x < 0 && !isZero ? "-" : "";
    out += whole;
    if (places > 0)
        out += "." + kept.substr(kept.size() - places);
    return out;
}

void checkFormatNumber(double x, int decimals, QChar separator) {
    const QString pattern = patternWith(decimals);
    const QString text = number_text::formatNumber(x, pattern);
    const auto context = [&] {
        return describe(x) + " by " + describe(pattern) + " gave " + describe(text);
    };
    if (!std::isfinite(x)) {
        require(text == nonFiniteText(x), "formatNumber of a non-finite value", context);
        return;
    }
    require(fixture::isFixedNumber(text, decimals, QString(separator)),
            "formatNumber matches its pattern, with no '-' before a value that rounds to zero",
            context);
    QString expected = QString::fromLatin1(expectedFormatted(x, decimals));
    expected.replace(QLatin1Char('.'), separator);
    require(text == expected,
            "formatNumber rounds the 15-digit value at its decimals, halves away from zero",
            [&] { return context() + ", expected " + describe(expected); });
}

// ---- the whole set for one value ----------------------------------------

struct LocaleCase {
    QLocale locale;
    QChar separator;
};

const std::array<LocaleCase, 2>& localeCases() {
    static const std::array<LocaleCase, 2> cases = {{
        {QLocale::c(), QLatin1Char('.')},
        {QLocale(QLocale::Italian, QLocale::Italy), QLatin1Char(',')},
    }};
    return cases;
}

// The patterns the screens pass, the two neighbours runtime.h names, and one
// more chosen by the input.
void checkFormatters(double x, int fuzzedDecimals) {
    constexpr std::array<int, 4> usedDecimals = {1, 2, 0, 3};
    for (const LocaleCase& c : localeCases()) {
        QLocale::setDefault(c.locale);
        checkNumberToText(x, c.separator);
        checkNumberToSignedText(x);
        for (const int decimals : usedDecimals)
            checkFormatNumber(x, decimals, c.separator);
        checkFormatNumber(x, fuzzedDecimals, c.separator);
    }
    QLocale::setDefault(QLocale::c());
}

void checkReplaceCommas(const QString& text) {
    const QString out = number_text::replaceCommas(text);
    bool holds = out.size() == text.size();
    for (qsizetype i = 0; holds && i < text.size(); ++i)
        holds = out.at(i) == (text.at(i) == QLatin1Char(',') ? QLatin1Char('.') : text.at(i));
    require(holds, "replaceCommas changes every ',' to '.' and nothing else",
            [&] { return describe(text) + " gave " + describe(out); });
}

void checkText(const QString& text, qsizetype blankAt, int fuzzedDecimals) {
    const double leading = number_text::parseLeadingNumber(text);
    checkLeadingNumber("parseLeadingNumber is the leading number, correctly rounded", text, leading,
                       expectedLeadingNumber(text, false));
    const double decimal = number_text::parseDecimalText(text);
    checkLeadingNumber("parseDecimalText reads ',' as '.'", text, decimal,
                       expectedLeadingNumber(text, true));
    checkReplaceCommas(text);

    // The first character that cannot continue a number ends it; "," is none
    // for parseLeadingNumber.
    const QString garbage = QStringLiteral("x1.5e9");
    for (const QString& tail : {garbage, QStringLiteral(",25")}) {
        const double withTail = number_text::parseLeadingNumber(text + tail);
        require(sameDouble(withTail, leading), "a non-number character ends the number", [&] {
            return describe(text + tail) + " gave " + describe(withTail) + ", without " +
                   describe(tail) + " " + describe(leading);
        });
    }
    const double decimalWithTail = number_text::parseDecimalText(text + garbage);
    require(sameDouble(decimalWithTail, decimal), "a non-number character ends the number", [&] {
        return describe(text + garbage) + " gave " + describe(decimalWithTail) +
               " in parseDecimalText, without the tail " + describe(decimal);
    });

    // Blanks, tabs and line feeds are skipped wherever they stand.
    QString spaced = text;
    spaced.insert(blankAt, QStringLiteral(" \t\n"));
    const double withBlanks = number_text::parseLeadingNumber(spaced);
    require(sameDouble(withBlanks, leading), "blanks are skipped wherever they stand", [&] {
        return describe(spaced) + " gave " + describe(withBlanks) + ", without the blanks " +
               describe(leading);
    });

    checkFormatters(leading, fuzzedDecimals);
    if (!sameDouble(decimal, leading))
        checkFormatters(decimal, fuzzedDecimals);
}

// The bytes as little-endian 16-bit units, taken as they are (an odd last
// byte is left out).
QString unitsText(const std::uint8_t* data, std::size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[static_cast<qsizetype>(i / 2)] =
            QChar(static_cast<char16_t>(data[i] | (static_cast<unsigned>(data[i + 1]) << 8)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    const int fuzzedDecimals = size == 0 ? 0 : data[size - 1] % (maxFuzzedDecimals + 1);
    const qsizetype blankAt = size == 0 ? 0 : data[0] % (text.size() + 1);
    checkText(text, blankAt, fuzzedDecimals);
    // A pasted text is UTF-16 and may hold what UTF-8 cannot carry: halves of
    // surrogate pairs on their own. The bytes as 16-bit units give those.
    const QString units = unitsText(data, size);
    checkText(units, blankAt % (units.size() + 1), fuzzedDecimals);

    if (size >= doubleBytes) {
        double x = 0.0;
        std::memcpy(&x, data, doubleBytes);
        checkFormatters(x, fuzzedDecimals);
    }
    if (size >= intBytes) {
        std::int32_t n = 0;
        std::memcpy(&n, data, intBytes);
        checkNumberToSignedTextInteger(n);
    }
    return 0;
}
