// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark (bench/startup): a bare Qt
// Widgets window of the attractor screen's size, shown, and nothing else.
// With ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1 it prints its marker and ends as
// soon as it has been painted once, exactly as attrattori does.

#include "exit_after_first_paint.h"

#include <QApplication>
#include <QWidget>

namespace {

// The attractor screen's client size in pixels.
constexpr int windowWidth = 633;
constexpr int windowHeight = 547;

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(windowWidth, windowHeight);
    ExitAfterFirstPaint exitAfterFirstPaint("attrattori-empty: first paint");
    exitAfterFirstPaint.watch(window);
    window.show();
    return QApplication::exec();
}
