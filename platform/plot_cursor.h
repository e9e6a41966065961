// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard cursor of a plot: where a key moves it, and how it looks.
// A plot is worked like a slider along the axis its value grows on, with the
// other axis free: the arrows move the cursor one pixel, Shift with an arrow
// ten; Page Up and Page Down ten along the value's axis, Home and End to its
// ends.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <optional>

class QPainter;

namespace platform {

// The axis along which a plot's value grows: across, to the right (the
// coefficient, the start point), or up (a height).
enum class ValueAxis { Across, Up };

// The cursor after the key, within a client area of the size; nothing for a
// key that moves no cursor (another key, or one held with Ctrl or Alt).
std::optional<QPoint> cursorAfterKey(QPoint cursor, int key, Qt::KeyboardModifiers modifiers,
                                     QSize client, ValueAxis axis);

// Whether the key presses the plot at the cursor, as a mouse press there does.
bool pressesAtCursor(int key, Qt::KeyboardModifiers modifiers);

// A cross round the pixel, white arms edged in black, which shows on any
// drawing; the pixel itself and two more on each side stay uncovered. Painted
// within the client area only.
void drawPlotCursor(QPainter& painter, QPoint pixel, const QRect& client);

} // namespace platform
