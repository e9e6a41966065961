// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_rendering.h"

#include <QPainter>
#include <QSvgRenderer>

// Turns an SVG file into a square image and names the file for each size.
QString iconFileName(int size) {
    return QStringLiteral("%1x%1.png").arg(size);
}

QImage renderIcon(const QString& svgPath, int size) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; bare ground would otherwise show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}
