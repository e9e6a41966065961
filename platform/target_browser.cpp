// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page (web/index.html): Qt draws on one canvas, which the page sizes to
// the screen shown and centres; the page shows the screen's caption, and says
// when the program has ended.
#include "target.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace platform::target {

namespace {

using emscripten::val;

// The page's functions, or undefined under a page of another kind.
val page() {
    return val::global("attrattoriPage");
}

// The canvas is centred, so its place on the page, and with it Qt's screen,
// moves whenever its size or the browser window's changes: the screen shown
// follows it, filling the canvas from its top left corner.
class ScreenKeeper final : public QObject {
public:
    explicit ScreenKeeper(QScreen* display) {
        connect(display, &QScreen::geometryChanged, this, [this](const QRect& geometry) {
            if (shown && shown->isVisible())
                shown->move(geometry.topLeft());
        });
    }
    QPointer<QWidget> shown;
};

ScreenKeeper* keeper(QScreen* display) {
    static ScreenKeeper* one = new ScreenKeeper(display);
    return one;
}

} // namespace

Qt::WindowFlags screenFlags() {
    return Qt::Window | Qt::FramelessWindowHint;
}

void placeScreen(QWidget& screen, const QSize& size, bool /*first*/) {
    QScreen* display = QGuiApplication::primaryScreen();
    if (display == nullptr)
        return;
    // Qt resizes every window that covered the whole canvas with it, hidden
    // ones too, as if they were full-screen: a screen shown again takes its
    // own size back.
    screen.resize(size);
    if (const val functions = page(); !functions.isUndefined())
        functions.call<void>("showScreen", size.width(), size.height(),
                             screen.windowTitle().toStdString());
    // Qt's screen takes the canvas's new size now, not at the next frame.
    val::module_property("qtResizeAllScreens")(val::null());
    keeper(display)->shown = &screen;
    screen.move(display->geometry().topLeft());
}

// The page shows that the program has ended; exiting the runtime throws out
// of every call in progress, so nothing after the call runs, and the page
// keeps that throw off the console.
void endProcess() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    if (const val functions = page(); !functions.isUndefined())
        functions.call<void>("ended");
    emscripten_force_exit(0);
    __builtin_unreachable();
}

} // namespace platform::target
