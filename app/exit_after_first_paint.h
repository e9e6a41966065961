// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the start-up benchmark (bench/startup): with
// ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1 in the environment, a program ends as
// soon as its window has been painted once, and prints its marker when that
// first frame has gone to the display, with the peak memory so far. The
// program and the bare yardstick window share this, so both are measured
// alike, and neither is charged for what it does on the way out.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#endif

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
            // Queued: the window's children are painted and the frame is
            // flushed to the display within the same event, before this runs.
            QTimer::singleShot(0, qApp, [this] {
                report();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    void report() const {
        long peakKiB = 0;
#if defined(Q_OS_LINUX)
        rusage usage{};
        if (getrusage(RUSAGE_SELF, &usage) == 0)
            peakKiB = usage.ru_maxrss; // KiB on Linux
#endif
        // A marker that fails to arrive is reported by the benchmark, which waits for it.
        std::printf("%s, peak %ld KiB\n", marker_, peakKiB); // NOLINT(cert-err33-c)
        std::fflush(stdout);                                 // NOLINT(cert-err33-c)
    }

    const char* marker_;
};
