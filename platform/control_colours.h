// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control's back and fore colours, each a type of its own. A QRgb is an
// unsigned int, as a layout row's flags are, so a call taking plain colours
// would compile with the two swapped, or with a colour in the place of the
// flags, and draw the wrong screen.

#include <QRgb>

namespace platform {

// Explicit, so a colour names its role where it is passed: Back{black}.
struct Back {
    constexpr explicit Back(QRgb colour) : rgb(colour) {}
    QRgb rgb;
};

struct Fore {
    constexpr explicit Fore(QRgb colour) : rgb(colour) {}
    QRgb rgb;
};

// No colour: a plot keeps its own pen, and a column a kind does not use stays
// so. Every real colour is opaque, so none is taken for this one.
constexpr QRgb noColour = 0;

} // namespace platform
