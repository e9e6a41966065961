// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A decorative segment between two points of its container, in twips. It
// takes no mouse events: a move over it is a move over the screen.

#include <QLine>
#include <QRgb>
#include <QWidget>

namespace platform {

class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QLine& twips, QRgb borderColor, int borderWidth);

    // Endpoints in the container's pixels.
    QPoint X1Y1() const { return p1_; }
    QPoint X2Y2() const { return p2_; }
    QRgb BorderColor() const { return colour_; }
    int BorderWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint p1_;
    QPoint p2_;
    QRgb colour_;
    int width_;
};

} // namespace platform
