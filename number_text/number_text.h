// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as the screens read and write them: the leading number of a typed
// text, and the three forms a number is shown in. Qt Core (QString and the
// system's locale) and two header-only libraries, so that the fuzz target
// links it as it is.

#include <QString>

namespace number_text {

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

} // namespace number_text
