// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "numeric.h"
#include "target_settings.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// Builds a QFont from a face, a point size and a style. layoutFont joins the family list, the
// pixel size and the hinting, after the embedded fonts are registered, and defaultFont is one
// fixed call of it.
constexpr double pixelsPerPoint = 96.0 / 72.0;

// Qt tries the names in order, so an earlier family wins over a later one where both are
// installed.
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

constexpr QFont::HintingPreference hinting() {
    switch (config::fontHinting) {
    case config::FontHinting::None:
        return QFont::PreferNoHinting;
    case config::FontHinting::Vertical:
        return QFont::PreferVerticalHinting;
    case config::FontHinting::Full:
        return QFont::PreferFullHinting;
    case config::FontHinting::Default:
        break;
    }
    return QFont::PreferDefaultHinting;
}

} // namespace

int registerEmbeddedFonts() {
    // The static's initialiser runs on the first call only; later calls return the stored count
    // without reading the folder again.
    static const int registered = [] {
        int count = 0;
        const QDir folder(QStringLiteral(":/attrattori/fonts"));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            // addApplicationFont returns -1 on failure, so a file that does not load is left
            // uncounted and the loop goes on.
            if (QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0)
                ++count;
        }
        return count;
    }();
    return registered;
}

QFont layoutFont(FontFace face, double points, FontStyle style) {
    registerEmbeddedFonts();
    QFont font;
    font.setFamilies(families(face));
    font.setStyleHint(face == FontFace::Courier ? QFont::TypeWriter : QFont::SansSerif);
    // For example, 8.25 points times 96/72 comes to 11 pixels.
    font.setPixelSize(numeric::toLong(points * pixelsPerPoint));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(hinting());
    return font;
}

QFont defaultFont() {
    return layoutFont(FontFace::SansSerif, 8.25, {false, false});
}

} // namespace platform
