// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The embedded pictures (the plot background, the windows' icon) read with
// the one image handler of their format. QImage(path, format) and QIcon(path)
// let Qt try every installed image plugin until one claims the format: each
// is loaded, with its libraries (Qt Svg among them), for nothing.

#include <QImage>

namespace platform {

// The picture at path (a resource) read as format ("jpg", "png"); a null
// image when it is missing or not of that format.
QImage embeddedImage(const QString& path, const char* format);

} // namespace platform
