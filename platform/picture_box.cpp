// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // update() coalesces; the surface reports only its first change after a paint.
    surface_.setChangeHandler([this] { update(); });
}

void PictureBox::setGeometryTwips(int left, int top, int width, int height) {
    const QRect outer = canvas::twipsRect(left, top, width, height);
    setGeometry(outer);
    const int b = borderWidth();
    surface_.resize(outer.width() - 2 * b, outer.height() - 2 * b);
}

void PictureBox::setBorder(Border border) {
    const int oldWidth = borderWidth();
    border_ = border;
    const int grow = 2 * (oldWidth - borderWidth());
    surface_.resize(clientWidth() + grow, clientHeight() + grow);
    update();
}

int PictureBox::borderWidth() const {
    switch (border_) {
    case Border::None:
        return 0;
    case Border::FlatSingle:
        return 1;
    case Border::Sunken3D:
        return 2;
    }
    return 0;
}

void PictureBox::moveChild(QWidget* child, float x, float y) {
    const double px = surface_.toPixelX(x);
    const double py = surface_.toPixelY(y);
    const double limit = 1 << 20;
    if (!(std::abs(px) < limit && std::abs(py) < limit))
        return;
    child->move(static_cast<int>(px) + borderWidth(), static_cast<int>(py) + borderWidth());
}

void PictureBox::paintEvent(QPaintEvent*) {
    surface_.changesShown();
    QPainter painter(this);
    const int b = borderWidth();
    const int w = width();
    const int h = height();
    // The border's lines are filled as rows and columns of whole pixels: a
    // stroked one-pixel line lands half a pixel off on a high-density screen
    // and leaves a seam of device pixels unpainted.
    const auto row = [&](int y, int left, int right, const QColor& colour) {
        painter.fillRect(left, y, right - left + 1, 1, colour);
    };
    const auto column = [&](int x, int top, int bottom, const QColor& colour) {
        painter.fillRect(x, top, 1, bottom - top + 1, colour);
    };
    if (border_ == Border::FlatSingle) {
        row(0, 0, w - 1, Qt::black);
        row(h - 1, 0, w - 1, Qt::black);
        column(0, 0, h - 1, Qt::black);
        column(w - 1, 0, h - 1, Qt::black);
    } else if (border_ == Border::Sunken3D) {
        // Later lines cover earlier ones at the corners they share.
        const QColor outerShadow(128, 128, 128);
        const QColor outerLight(255, 255, 255);
        const QColor innerShadow(64, 64, 64);
        const QColor innerLight(212, 208, 200);
        row(0, 0, w - 1, outerShadow);
        column(0, 0, h - 1, outerShadow);
        row(h - 1, 0, w - 1, outerLight);
        column(w - 1, 0, h - 1, outerLight);
        row(1, 1, w - 2, innerShadow);
        column(1, 1, h - 2, innerShadow);
        row(h - 2, 1, w - 2, innerLight);
        column(w - 2, 1, h - 2, innerLight);
    }
    surface_.paint(painter, QPoint(b, b));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const int b = borderWidth();
    const QPointF p = event->position() - QPointF(b, b);
    const double px = std::floor(p.x());
    const double py = std::floor(p.y());
    const int width = clientWidth();
    const int height = clientHeight();
    if (px < 0 || py < 0 || px >= width || py >= height)
        return;
    const float x = static_cast<float>(px * ScaleWidth() / width);
    const float y = static_cast<float>(py * ScaleHeight() / height);
    emit MouseDown(mouseButton(event->button()), shiftState(event->modifiers()), x, y);
}

void PictureBox::showEvent(QShowEvent* event) {
    // Shown again after its screen was hidden: the drawing is gone, as the
    // navigation between screens requires. A restore from the task bar is
    // spontaneous and keeps it.
    if (!event->spontaneous())
        surface_.restoreBackground();
    QWidget::showEvent(event);
}

} // namespace platform
