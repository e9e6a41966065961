// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "numeric.h"

#include <QStringList>

namespace platform {

namespace {

constexpr double pixelsPerPoint = 96.0 / 72.0;

QStringList families(FontFace face) {
    switch (face) {
    case FontFace::SansSerif:
        return {"Liberation Sans", "Arial", "DejaVu Sans", "Sans Serif"};
    case FontFace::Courier:
        return {"Liberation Mono", "Courier New", "DejaVu Sans Mono", "Monospace"};
    case FontFace::Verdana:
        return {"DejaVu Sans", "Verdana", "Liberation Sans", "Sans Serif"};
    }
    return {};
}

} // namespace

QFont layoutFont(FontFace face, double points, FontStyle style) {
    QFont font;
    font.setFamilies(families(face));
    font.setStyleHint(face == FontFace::Courier ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(numeric::toLong(points * pixelsPerPoint));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

QFont defaultFont() {
    return layoutFont(FontFace::SansSerif, 8.25, {false, false});
}

} // namespace platform
