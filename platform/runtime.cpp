/*
 * Readies text for number parsing by rewriting every comma as a point on a copy: parseDecimalText
 * hands "1,5" to parseLeadingNumber as "1.5", and the caller's text stays unchanged.
 */
#include "runtime.h"

// Text services: to be written.
namespace platform {
double parseLeadingNumber(const QString&) { return 0; }
double parseDecimalText(const QString& text) { return parseLeadingNumber(replaceCommas(text)); }
QString replaceCommas(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}
QString formatNumber(double, const QString&) { return {}; }
QString numberToText(double) { return {}; }
QString numberToSignedText(double) { return {}; }
QString numberToSignedText(int) { return {}; }
} // namespace platform
