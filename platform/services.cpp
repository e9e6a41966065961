// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <limits>

namespace platform {

namespace {
class SeamRandom final : public numeric::RandomUnits {
public:
    float next() override { return services().randomUnit(); }
};
} // namespace

numeric::RandomUnits& servicesRandom() {
    static SeamRandom seam;
    return seam;
}

namespace {

// The timer's interval in whole milliseconds. Converting NaN or an
// out-of-range double to an integer is undefined, and QTimer holds an int:
// anything not above zero waits for nothing, anything huge for the longest
// interval a timer can hold.
int waitMilliseconds(double seconds) {
    constexpr double longest = std::numeric_limits<int>::max();
    const double ms = seconds * 1000.0;
    if (!(ms > 0.0))
        return 0;
    return ms < longest ? static_cast<int>(ms) : std::numeric_limits<int>::max();
}

constexpr qint64 nsPerMs = 1000000;

class RealServices final : public Services {
public:
    float randomUnit() override { return generator.next(); }

    void pumpEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void wait(double seconds) override {
        // Sleeps in a local event loop until a precise single-shot timer
        // fires; handlers that arrive meanwhile run inside it, and a wait
        // started by one of them finishes first. Windows' precise timers
        // count on a clock of their own and may fire a millisecond before
        // the monotonic clock has reached the interval: the wait then sleeps
        // again for what is left, so that it never ends early.
        const std::chrono::milliseconds interval(waitMilliseconds(seconds));
        const QDeadlineTimer deadline(interval, Qt::PreciseTimer);
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(interval);
        // Events already pending run even when the interval is zero.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        for (;;) {
            if (timer.isActive()) {
                loop.exec();
                continue;
            }
            const qint64 leftNs = deadline.remainingTimeNSecs();
            if (leftNs <= 0)
                return;
            timer.start(std::chrono::milliseconds((leftNs + nsPerMs - 1) / nsPerMs));
        }
    }

    void showMessage(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    [[noreturn]] void endProgram() override { std::exit(0); }

    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

private:
    numeric::UnitRandom generator;
};

Services* installed = nullptr;

RealServices& realServices() {
    static RealServices real;
    return real;
}

int depth = 0;

// One level of pumping, for as long as it runs.
class PumpingLevel {
public:
    PumpingLevel() { ++depth; }
    ~PumpingLevel() { --depth; }
    PumpingLevel(const PumpingLevel&) = delete;
    PumpingLevel& operator=(const PumpingLevel&) = delete;
};

} // namespace

int pumpingDepth() {
    return depth;
}

void pumpEvents() {
    if (!roomToPump())
        return;
    const PumpingLevel level;
    services().pumpEvents();
}

void waitSeconds(double seconds) {
    if (!roomToPump())
        return;
    const PumpingLevel level;
    services().wait(seconds);
}

Services& services() {
    return installed ? *installed : realServices();
}

void installServices(Services* replacement) {
    installed = replacement;
}

} // namespace platform
