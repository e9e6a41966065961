#pragma once
// The forms a number may take in a caption, checked from the text alone, and
// the rule each label of the screens follows.

#include <QString>

namespace randomevents {

// As formatNumber writes it: an optional "-" (never before a zero), at least
// one integer digit without a leading zero, the separator and exactly
// `decimals` digits.
bool isFixedNumber(const QString& text, int decimals, const QString& separator);

// As numberToText writes it: an optional "-" (never before 0), at most 15
// significant digits, no trailing zero after the separator, and the exponent
// form ("1.5E-07", "1E+15") exactly below 1E-04 and from 1E+15 on.
bool isGeneralNumber(const QString& text, const QString& separator);

// As numberToSignedText writes a Double: the general form with "." after a
// "-" or a single blank.
bool isSignedGeneralNumber(const QString& text);

// What a label's caption may hold.
enum class CaptionRule {
    Stored,     // its layout caption, never rewritten
    StartPoint, // "0" at first, then x0 in [0, 1] with one decimal
    ChosenR,    // empty at first, then "R=" and an R of [2, 4) with two decimals
    Step,       // empty, or "y", a step of 1..399, " = " and a value that fits a Single
    Change,     // empty, or "delta = " and a change that is not negative
    Attractor,  // empty, or "Attrattore trovato"
    Marker,     // empty, or a height of [0, 1] with two decimals
};

// Why the caption breaks its rule; empty when it follows it. `stored` is the
// layout caption of the label; `separator` the system's decimal separator.
QString captionFault(CaptionRule rule, const QString& caption, const QString& stored,
                     const QString& separator);

} // namespace randomevents
