// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the start-up benchmark (bench/startup): with
// ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1 in the environment, a program prints its
// marker and ends as soon as its window has been painted once. The program
// and the bare yardstick window share this, so both are measured alike.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(const char* marker) : marker_(marker) {}

    // Watches the window when the environment asks for it.
    void watch(QObject& window) {
        if (qEnvironmentVariableIntValue("ATTRATTORI_EXIT_AFTER_FIRST_PAINT") == 1)
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            std::puts(marker_);
            // A marker that fails to arrive is reported by the benchmark, which waits for it.
            std::fflush(stdout); // NOLINT(cert-err33-c)
            // Queued, so that the whole first frame reaches the display.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const char* marker_;
};
