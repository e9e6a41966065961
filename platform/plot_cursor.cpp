// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_cursor.h"

#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

constexpr int bigStep = 10;
// The cross's arms run from gap to reach pixels off the centre.
constexpr int gap = 3;
constexpr int reach = 9;

QPoint clamped(QPoint p, QSize client) {
    return {std::clamp(p.x(), 0, std::max(0, client.width() - 1)),
            std::clamp(p.y(), 0, std::max(0, client.height() - 1))};
}

} // namespace

std::optional<QPoint> cursorAfterKey(QPoint cursor, int key, Qt::KeyboardModifiers modifiers,
                                     QSize client, ValueAxis axis) {
    // Keypad arrows with Num Lock off are arrows too.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int step = held.testFlag(Qt::ShiftModifier) ? bigStep : 1;
    // Towards a greater value: right, or up (rows count downwards).
    const QPoint greater = axis == ValueAxis::Across ? QPoint(1, 0) : QPoint(0, -1);
    const int last = axis == ValueAxis::Across ? client.width() - 1 : 0;
    const int first = axis == ValueAxis::Across ? 0 : client.height() - 1;
    QPoint moved = cursor;
    switch (key) {
    case Qt::Key_Left:
        moved.rx() -= step;
        break;
    case Qt::Key_Right:
        moved.rx() += step;
        break;
    case Qt::Key_Up:
        moved.ry() -= step;
        break;
    case Qt::Key_Down:
        moved.ry() += step;
        break;
    case Qt::Key_PageUp:
        moved += greater * bigStep;
        break;
    case Qt::Key_PageDown:
        moved -= greater * bigStep;
        break;
    case Qt::Key_Home:
        (axis == ValueAxis::Across ? moved.rx() : moved.ry()) = first;
        break;
    case Qt::Key_End:
        (axis == ValueAxis::Across ? moved.rx() : moved.ry()) = last;
        break;
    default:
        return std::nullopt;
    }
    return clamped(moved, client);
}

bool pressesAtCursor(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

void drawPlotCursor(QPainter& painter, QPoint pixel, const QRect& client) {
    painter.save();
    painter.setClipRect(client);
    // Filled pixel by pixel, as the focus ring, so that on a high-density
    // screen each dot is a whole block of device pixels: white arms, which
    // show on the black plots, edged in black, which shows on any drawing.
    const QPoint arms[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const QPoint centre = client.topLeft() + pixel;
    for (const QPoint& arm : arms) {
        const QPoint side(arm.y(), arm.x());
        for (int d = gap; d <= reach; ++d) {
            const QPoint at = centre + arm * d;
            painter.fillRect(QRect(at + side, QSize(1, 1)), Qt::black);
            painter.fillRect(QRect(at - side, QSize(1, 1)), Qt::black);
            painter.fillRect(QRect(at, QSize(1, 1)), Qt::white);
        }
    }
    painter.restore();
}

} // namespace platform
