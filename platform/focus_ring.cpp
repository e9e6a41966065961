// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_ring.h"

#include "accessibility.h"
#include "picture_box.h"

#include <QApplication>
#include <QPainter>
#include <QRadioButton>

namespace platform {

namespace {

constexpr int plotRingWidth = 2;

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

bool FocusRing::rings(const QWidget* control) {
    return qobject_cast<const PictureBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

FocusRing::FocusRing(QWidget* screen) : QWidget(screen) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
    if (focused == nullptr || !rings(focused) || focused->window() != window()) {
        hide();
        return;
    }
    const bool plot = qobject_cast<PictureBox*>(focused) != nullptr;
    // An option's box may run under its neighbour: the ring holds only what
    // the option draws, its indicator and caption.
    const QSize size = plot ? focused->size() : focused->sizeHint().boundedTo(focused->size());
    const QRect place(focused->mapTo(parentWidget(), QPoint(0, 0)), size);
    width_ = plot ? plotRingWidth : 1;
    setGeometry(plot ? place.adjusted(-width_, -width_, width_, width_) : place);
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // Only the ring is painted: the control inside it shows through.
    QPainter painter(this);
    for (int i = 0; i < width_; ++i)
        drawFocusRing(painter, rect().adjusted(i, i, -i, -i));
}

} // namespace platform
