// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a screen sits on its target and how the program ends there: the one
// place where the desktop's windows and the browser's page differ. CMake
// compiles target_native.cpp (the Linux desktop, Windows) or
// target_browser.cpp (the page); the settings of target_settings.h cover the rest.

#include <QSize>
#include <Qt>

class QWidget;

namespace platform::target {

// The window flags of a screen: a title bar without control box on the
// desktop; in the page, no frame (the page shows the caption).
Qt::WindowFlags screenFlags();

// Places a screen that is about to be shown; size is its layout's client
// size, first is true the first time. On the desktop a screen is centred on
// the display once and reappears where it was, as the user left it; in the
// page the screen is the page's picture, centred on it at its own size.
void placeScreen(QWidget& screen, const QSize& size, bool first);

// Ends the program at once with status 0: nothing after the call runs. The
// page says that the program has ended and offers to start it again.
[[noreturn]] void endProcess();

} // namespace platform::target
