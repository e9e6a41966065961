#include "random_events_captions.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace randomevents {

namespace {

constexpr int maxSignificantDigits = 15;
// The general form writes 1E-04 as 0.0001 and 1E-05 in the exponent form,
// 1E+14 in full and 1E+15 in the exponent form.
constexpr int lowestFixedExponent = -4;
constexpr int firstExponentFormDecade = 15;
constexpr int minExponentDigits = 2;
constexpr int lastStep = 399;
constexpr double lowestChosenR = 2.0;
constexpr double highestChosenR = 3.99;
const QString signedSeparator = QStringLiteral(".");

bool allDigits(QStringView s) {
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool isUnsignedInteger(QStringView s) {
    return !s.isEmpty() && allDigits(s) && (s.size() == 1 || s.front() != QLatin1Char('0'));
}

bool isExponentPart(QStringView s) {
    // "E", a sign and at least two digits, without a leading zero past two.
    if (s.size() < 2 + minExponentDigits || s.front() != QLatin1Char('E'))
        return false;
    const QChar sign = s.at(1);
    const QStringView digits = s.mid(2);
    if ((sign != QLatin1Char('+') && sign != QLatin1Char('-')) || !allDigits(digits))
        return false;
    if (digits.size() > minExponentDigits && digits.front() == QLatin1Char('0'))
        return false;
    const int exponent = (sign == QLatin1Char('-') ? -1 : 1) * digits.toInt();
    return exponent < lowestFixedExponent || exponent >= firstExponentFormDecade;
}

qsizetype leadingZeros(QStringView s) {
    qsizetype n = 0;
    while (n < s.size() && s.at(n) == QLatin1Char('0'))
        ++n;
    return n;
}

// The value of a well-formed number text; NaN for anything else.
double valueOf(const QString& number, const QString& separator) {
    QString c = number;
    c.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double v = c.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

QString quoted(const QString& text) {
    constexpr qsizetype shown = 60;
    if (text.size() <= shown)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QLatin1Char('"') + text.left(shown) +
           QStringLiteral("\"… (%1 characters)").arg(text.size());
}

} // namespace

bool isFixedNumber(const QString& text, int decimals, const QString& separator) {
    QStringView rest(text);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.mid(1);
    QStringView whole = rest;
    QStringView fraction;
    if (decimals > 0) {
        const qsizetype point = rest.size() - decimals - separator.size();
        if (point < 0 || rest.mid(point, separator.size()) != separator)
            return false;
        whole = rest.left(point);
        fraction = rest.mid(point + separator.size());
        if (!allDigits(fraction))
            return false;
    }
    if (!isUnsignedInteger(whole))
        return false;
    // A value that rounds to zero carries no "-".
    return !negative || leadingZeros(whole) < whole.size() ||
           leadingZeros(fraction) < fraction.size();
}

bool isGeneralNumber(const QString& text, const QString& separator) {
    QStringView rest(text);
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.mid(1);
    const qsizetype e = rest.indexOf(QLatin1Char('E'));
    const QStringView mantissa = e < 0 ? rest : rest.left(e);
    const qsizetype point = mantissa.indexOf(separator);
    const QStringView whole = point < 0 ? mantissa : mantissa.left(point);
    const QStringView fraction = point < 0 ? QStringView() : mantissa.mid(point + separator.size());
    if (!isUnsignedInteger(whole))
        return false;
    if (point >= 0 &&
        (fraction.isEmpty() || !allDigits(fraction) || fraction.back() == QLatin1Char('0')))
        return false;

    if (e >= 0) {
        // d[.ddd]E±xx with d not zero.
        return whole.size() == 1 && whole != QLatin1String("0") &&
               1 + fraction.size() <= maxSignificantDigits && isExponentPart(rest.mid(e));
    }
    if (whole == QLatin1String("0")) {
        if (fraction.isEmpty())
            return !negative;
        const qsizetype zeros = leadingZeros(fraction);
        return zeros <= -lowestFixedExponent - 1 && fraction.size() - zeros <= maxSignificantDigits;
    }
    return whole.size() <= maxSignificantDigits &&
           whole.size() + fraction.size() <= maxSignificantDigits;
}

bool isSignedGeneralNumber(const QString& text) {
    if (text.startsWith(QLatin1Char('-')))
        return isGeneralNumber(text, signedSeparator);
    return text.startsWith(QLatin1Char(' ')) && !text.startsWith(QStringLiteral(" -")) &&
           isGeneralNumber(text.mid(1), signedSeparator);
}

QString captionFault(CaptionRule rule, const QString& caption, const QString& stored,
                     const QString& separator) {
    const QString shown = quoted(caption);
    switch (rule) {
    case CaptionRule::Stored:
        if (caption != stored)
            return shown + QStringLiteral(" instead of its layout caption ") + quoted(stored);
        return {};
    case CaptionRule::StartPoint: {
        if (caption == stored)
            return {};
        if (!isFixedNumber(caption, 1, separator))
            return shown +
                   QStringLiteral(" is no start point with one decimal and \"%1\"").arg(separator);
        const double v = valueOf(caption, separator);
        if (!(v >= 0.0 && v <= 1.0))
            return shown + QStringLiteral(" is a start point outside [0, 1]");
        return {};
    }
    case CaptionRule::ChosenR: {
        if (caption.isEmpty())
            return {};
        const QString number = caption.mid(2);
        if (!caption.startsWith(QStringLiteral("R=")) || !isFixedNumber(number, 2, separator))
            return shown + QStringLiteral(" is not \"R=\" and R with two decimals and \"%1\"")
                               .arg(separator);
        const double v = valueOf(number, separator);
        if (!(v >= lowestChosenR && v <= highestChosenR))
            return shown + QStringLiteral(" is an R that no press on the plot gives");
        return {};
    }
    case CaptionRule::Step: {
        if (caption.isEmpty())
            return {};
        static const QRegularExpression form(QStringLiteral("^y ([1-9][0-9]*) = (.+)$"));
        const QRegularExpressionMatch m = form.match(caption);
        if (!m.hasMatch() || !isSignedGeneralNumber(m.captured(2)))
            return shown + QStringLiteral(" is not \"y\", a step, \" = \" and a signed value");
        if (m.captured(1).toInt() > lastStep)
            return shown + QStringLiteral(" numbers a step past %1").arg(lastStep);
        const double v = valueOf(m.captured(2).trimmed(), signedSeparator);
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
            return shown + QStringLiteral(" shows a value that no Single holds");
        return {};
    }
    case CaptionRule::Change: {
        if (caption.isEmpty())
            return {};
        const QString prefix = QStringLiteral("delta = ");
        const QString number = caption.mid(prefix.size());
        if (!caption.startsWith(prefix) || !number.startsWith(QLatin1Char(' ')) ||
            !isSignedGeneralNumber(number))
            return shown + QStringLiteral(" is not \"delta = \" and a change that is not negative");
        return {};
    }
    case CaptionRule::Attractor:
        if (caption.isEmpty() || caption == QStringLiteral("Attrattore trovato"))
            return {};
        return shown + QStringLiteral(" is neither empty nor \"Attrattore trovato\"");
    case CaptionRule::Marker: {
        if (caption.isEmpty())
            return {};
        if (!isFixedNumber(caption, 2, separator))
            return shown +
                   QStringLiteral(" is no height with two decimals and \"%1\"").arg(separator);
        const double v = valueOf(caption, separator);
        if (!(v >= 0.0 && v <= 1.0))
            return shown + QStringLiteral(" is a height outside [0, 1]");
        return {};
    }
    }
    return shown + QStringLiteral(" has no rule");
}

} // namespace randomevents
