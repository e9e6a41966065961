// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grey diagram behind the bifurcation plot Pic2, drawn by the diagram's
// own code. tools/make_background writes it as the embedded JPEG; a test
// checks the embedded picture against it.

#include <QImage>

// Pic2's box, no border: the picture's size.
constexpr int pic2WidthTwips = 4812;
constexpr int pic2HeightTwips = 3948;
// The grey of the diagram's points, on black.
constexpr int backgroundLevel = 56;

// The picture: greyscale, Pic2's size, 150 dots per inch. Drawn on an
// image surface: no widget, no application object needed.
QImage drawBackgroundPicture();
