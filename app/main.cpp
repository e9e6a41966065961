// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"
#include "click_timer.h"
#include "exit_after_first_paint.h"
#include "frm_attrattori.h"
#include "screen_registry.h"
#include "target_settings.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // Without a display Qt would print a long plugin error and abort. Only a
    // Linux desktop has one to miss; the browser and Windows always draw.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (config::checksDisplay && !platformChosen && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("attrattori: nessuno schermo grafico disponibile (DISPLAY non impostato); "
                   "avviare il programma in una sessione grafica.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    if constexpr (sizeof config::widgetStyle > 1)
        QApplication::setStyle(QString::fromLatin1(config::widgetStyle));
    QApplication::setApplicationName(QStringLiteral("attrattori"));
    // Links the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.attrattori"));
    // What a screen reader is told of the screens, before the first is built.
    platform::installAccessibility();

    ScreenRegistry screens;
    ExitAfterFirstPaint exitAfterFirstPaint("attrattori: first paint");
    exitAfterFirstPaint.watch(screens.attrattori());
    ClickTimer clickTimer;
    clickTimer.watch(screens.attrattori());
    screens.start();
    return QApplication::exec();
}
