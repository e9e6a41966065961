// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Windows icon file (.ico) of the program, assets/icon.ico, which the
// Windows build puts into the .exe's resources: the hand-drawn 16 x 16 icon
// and every rendered theme icon, each entry a PNG file as it is. make_icons
// make_windows_icon writes it from the committed PNG files; a test checks the
// committed file against them.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct IconImage {
    int size = 0;   // width and height in pixels, 1 to 256
    QByteArray png; // the PNG file
};

// The .ico file holding the images in the order given, or nothing when an
// image has no size of 1 to 256 or there are more than 65,535 of them.
std::optional<QByteArray> windowsIcon(const QList<IconImage>& images);

// The program's icon from the asset files: the hand-drawn ICON16_PNG, then
// every rendered size from ICON_FOLDER, smallest first; nothing when a file
// cannot be read.
std::optional<QByteArray> programWindowsIcon(const QString& icon16Png, const QString& iconFolder);
