// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The layout's fonts, mapped to installed families of similar metrics, at
// pixel sizes (points at 96 dots per inch) so that layout does not depend on
// the display's reported resolution. Every font of the screens is made here,
// with the target's hinting (target_settings.h).

#include <QFont>

namespace platform {

enum class FontFace {
    SansSerif, // the layout's "MS Sans Serif", also the screens' default font
    Courier,
    Verdana,
};

struct FontStyle {
    bool bold = true;
    bool italic = false;
};

QFont layoutFont(FontFace face, double points, FontStyle style = {});

// The screens' default font: MS Sans Serif 8.25, regular.
QFont defaultFont();

// Registers the font files embedded for targets without the desktop's fonts
// (none on the Linux desktop), once; layoutFont calls it before making any
// font. Returns how many files were registered.
int registerEmbeddedFonts();

} // namespace platform
