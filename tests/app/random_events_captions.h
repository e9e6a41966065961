// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rule each label of the screens follows, with the number forms of
// number_text_shape.h.

#include <QString>

namespace randomevents {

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
