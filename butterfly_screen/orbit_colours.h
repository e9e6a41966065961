// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colours an orbit can be drawn in, one row each: the option that picks
// it, and what the screen reader says of an orbit drawn in it. The layout's
// option rows, the choice of colour and the plot's words all read this table,
// so a new colour is one row here and its option's member in frm4.

#include "control_colours.h"

#include <QRect>
#include <QRgb>

#include <array>

struct OrbitColour {
    const char* option;           // the option button's control name
    const char* caption;          // its caption, UTF-8
    QRect twips;                  // its place in the frame
    platform::Fore captionColour; // a type of its own, so that the two colours cannot swap
    QRgb drawingColour;           // differs from the caption's on purpose
    const char* spoken;           // the colour of an orbit drawn in it, in words
};

inline constexpr std::array<OrbitColour, 4> orbitColours{{
    {"optRosso",
     "rosso",
     {120, 320, 1095, 195},
     platform::Fore{qRgb(255, 0, 0)},
     qRgb(255, 0, 0),
     "rosso"},
    {"optGiallo",
     "Giallo",
     {1080, 320, 855, 255},
     platform::Fore{qRgb(255, 255, 0)},
     qRgb(255, 160, 0),
     "giallo"},
    {"optBlu",
     "Blu",
     {2160, 320, 735, 255},
     platform::Fore{qRgb(128, 255, 255)},
     qRgb(0, 0, 255),
     "blu"},
    {"optVerde",
     "Verde",
     {3000, 320, 975, 195},
     platform::Fore{qRgb(0, 255, 0)},
     qRgb(0, 200, 0),
     "verde"},
}};
