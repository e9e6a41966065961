// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows_icon.h"

#include "icon_rendering.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdint>

namespace {

// Packs PNG files into one icon file: a header, one fixed-size entry per image, then the PNG data
// in the same order. Reading the files is kept apart from laying out the bytes, so the layout
// works on images already in memory. A failed open, a bad size or too many images gives an empty
// optional, not a partial icon.
constexpr int headerBytes = 6;
constexpr int entryBytes = 16;
constexpr int largestSize = 256;
constexpr int mostImages = 65535;

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The bytes come out low first whatever the host's own order: 1 is appended as 01 00.
void appendLittleEndian16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLittleEndian32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

std::optional<QByteArray> windowsIcon(const QList<IconImage>& images) {
    // The count must fit the header's 16-bit field.
    if (images.size() > mostImages)
        return std::nullopt;
    QByteArray out;
    appendLittleEndian16(out, 0); // reserved
    appendLittleEndian16(out, 1); // an icon, not a cursor
    appendLittleEndian16(out, static_cast<std::uint16_t>(images.size()));
    // Image data starts after the header and all entries: with eight images, the first lies at 6 +
    // 8 * 16 = 134.
    std::uint32_t offset = headerBytes + entryBytes * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        if (image.size < 1 || image.size > largestSize)
            return std::nullopt;
        // 256 is written as 0: the field is one byte.
        const char side = static_cast<char>(image.size % largestSize);
        out.append(side);
        out.append(side);
        out.append('\0');              // no palette
        out.append('\0');              // reserved
        appendLittleEndian16(out, 1);  // colour planes
        appendLittleEndian16(out, 32); // bits per pixel
        appendLittleEndian32(out, static_cast<std::uint32_t>(image.png.size()));
        appendLittleEndian32(out, offset);
        offset += static_cast<std::uint32_t>(image.png.size());
    }
    // Must follow the order of the entries, since each offset is the sum of the lengths before it.
    for (const IconImage& image : images)
        out.append(image.png);
    return out;
}

std::optional<QByteArray> programWindowsIcon(const QString& icon16Png, const QString& iconFolder) {
    constexpr int handDrawnSize = 16;
    QList<IconImage> images;
    const std::optional<QByteArray> handDrawn = readFile(icon16Png);
    if (!handDrawn)
        return std::nullopt;
    images.append({handDrawnSize, *handDrawn});
    for (const int size : renderedIconSizes) {
        const std::optional<QByteArray> png =
            readFile(QDir(iconFolder).filePath(iconFileName(size)));
        if (!png)
            return std::nullopt;
        images.append({size, *png});
    }
    return windowsIcon(images);
}
