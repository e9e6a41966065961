// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The theme icons rendered from assets/icon.svg. tools/make_icons writes them
// into assets/icons/; a test checks the committed files against a fresh
// rendering. The 16 x 16 icon is not among them: the hand-drawn
// assets/icon16.png, the windows' own icon, serves that size, since at 16
// pixels a rendering of the drawing blurs its ring and curves.

#include <QImage>
#include <QString>

#include <array>

// Every size of the hicolor theme above 16 that panels, menus and software
// centres ask for.
inline constexpr std::array<int, 7> renderedIconSizes{22, 24, 32, 48, 64, 128, 256};

// The web page's own icons, which its manifest names (assets/web/): larger
// than a Windows icon can hold, so kept apart from the theme's.
inline constexpr std::array<int, 2> webIconSizes{192, 512};

// The file of one size inside the icon folder: "48x48.png".
QString iconFileName(int size);

// The drawing at size x size pixels on a transparent ground, or a null image
// when the SVG file cannot be read.
QImage renderIcon(const QString& svgPath, int size);
