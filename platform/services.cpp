// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include "target.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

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

class RealServices final : public Services {
public:
    float randomUnit() override { return generator.next(); }

    void pumpEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void wait(double seconds) override {
        // Sleeps in a local event loop until a precise single-shot timer on
        // the monotonic clock fires; handlers that arrive meanwhile run
        // inside it, and a wait started by one of them finishes first.
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(std::chrono::milliseconds(waitMilliseconds(seconds)));
        // Events already pending run even when the interval is zero.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (timer.isActive())
            loop.exec();
    }

    void showMessage(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    [[noreturn]] void endProgram() override { target::endProcess(); }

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
