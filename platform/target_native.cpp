// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's windows: the Linux desktop and Windows.
#include "target.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace platform::target {

Qt::WindowFlags screenFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void placeScreen(QWidget& screen, const QSize& /*size*/, bool first) {
    if (!first)
        return;
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = screen.frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        screen.move(frame.topLeft());
    }
}

// std::exit, not QCoreApplication::quit(): quit would let the handlers
// behind a running wait race through their remaining steps.
void endProcess() {
    std::exit(0);
}

} // namespace platform::target
