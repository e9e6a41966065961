// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_ring.h"

#include "accessibility.h"
#include "picture_box.h"

#include <QApplication>
#include <QPainter>

namespace platform {

namespace {

constexpr int ringWidth = 2;

} // namespace

void drawFocusRing(QPainter& painter, const QRect& area) {
    // Filled pixel by pixel rather than stroked, so that on a high-density
    // screen each dot is a whole block of device pixels.
    const QRect edges[] = {{area.left(), area.top(), area.width(), 1},
                           {area.left(), area.bottom(), area.width(), 1},
                           {area.left(), area.top(), 1, area.height()},
                           {area.right(), area.top(), 1, area.height()}};
    for (const QRect& edge : edges) {
        painter.fillRect(edge, Qt::white);
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            for (int x = edge.left(); x <= edge.right(); ++x)
                if ((x + y) % 2 == 0)
                    painter.fillRect(x, y, 1, 1, Qt::black);
    }
}

PlotFocusRing::PlotFocusRing(QWidget* screen) : QWidget(screen) {
    setObjectName(QStringLiteral("plotFocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void PlotFocusRing::follow(QWidget* focused) {
    auto* plot = qobject_cast<PictureBox*>(focused);
    if (plot == nullptr || plot->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    setGeometry(plot->geometry().adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth));
    raise();
    show();
}

void PlotFocusRing::paintEvent(QPaintEvent*) {
    // Only the ring is painted: the plot inside it shows through.
    QPainter painter(this);
    for (int i = 0; i < ringWidth; ++i)
        drawFocusRing(painter, rect().adjusted(i, i, -i, -i));
}

} // namespace platform
