// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The focus shown in black and white dots, which stay visible on any back
// colour: on a button's own edge, and around a plot, which draws none itself.

#include <QWidget>

class QPainter;

namespace platform {

// The outermost ring of pixels of the area, black and white in turn.
void drawFocusRing(QPainter& painter, const QRect& area);

// A ring two pixels wide just outside whichever of the screen's plots has the
// focus, over the screen's background; hidden while none has it. It takes no
// mouse events and is left out of the accessibility tree.
class PlotFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit PlotFocusRing(QWidget* screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
};

} // namespace platform
