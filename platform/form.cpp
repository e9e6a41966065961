// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "services.h"
#include "target.h"
#include "twips.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPalette>

namespace platform {

Form::Form(const QString& caption, int clientWidthTwips, int clientHeightTwips, QRgb backColor)
    : QWidget(nullptr, target::screenFlags()) {
    setWindowTitle(caption);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(backColor));
    setPalette(p);
    setAutoFillBackground(true);
    size_ =
        QSize(canvas::twipsToPixels(clientWidthTwips), canvas::twipsToPixels(clientHeightTwips));
    resize(size_);
    setMouseTracking(true);
}

void Form::Show() {
    target::placeScreen(*this, size_, !placed_);
    placed_ = true;
    show();
    activateWindow();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    // Moves over controls that do not take them arrive here too.
    if (childAt(event->position().toPoint()) == nullptr)
        Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // Qt delivers the window system's close to the widget as a non-spontaneous
    // event, the same as QWidget::close(), so the two cannot be told apart
    // here. The program itself never closes a screen (it hides them), so every
    // close is the window system's and ends the program.
    event->ignore();
    endProgram();
}

} // namespace platform
