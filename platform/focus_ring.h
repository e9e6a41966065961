// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The focus shown in black and white dots, which stay visible on any back
// colour: on a button's own edge, around a plot, which draws none itself, and
// on an option button's edge, where the style's own hardly shows on blue.

#include <QWidget>

class QPainter;

namespace platform {

// The outermost ring of pixels of the area, black and white in turn.
void drawFocusRing(QPainter& painter, const QRect& area);

// The ring of whichever of the screen's plots or option buttons has the
// focus: two pixels wide just outside a plot, over the screen's background;
// one pixel round an option button's indicator and caption, as the options of
// a frame lie close together. Hidden while none has the focus. It takes no mouse events
// and is left out of the accessibility tree.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* screen);
    // The controls that get a ring.
    static bool rings(const QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    int width_ = 0;
};

} // namespace platform
