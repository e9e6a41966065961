// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_control.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

namespace platform {

// Shows a segment as a child widget that just encloses it, padded by one line width so that the
// round caps are not cut off.
LineControl::LineControl(QWidget* parent, const QLine& twips, QRgb borderColor, int borderWidth)
    : QWidget(parent), p1_(canvas::twipsToPixels(twips.p1())),
      p2_(canvas::twipsToPixels(twips.p2())), colour_(borderColor),
      width_(std::max(1, borderWidth)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const int pad = width_;
    const QRect box = QRect(p1_, p2_).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(colour_), width_, Qt::SolidLine, Qt::RoundCap));
    // From the parent's pixels to the widget's: at width 2, (10, 20) to (50, 20) puts the widget
    // at (8, 18) and draws (2, 2) to (42, 2).
    painter.drawLine(p1_ - pos(), p2_ - pos());
}

} // namespace platform
