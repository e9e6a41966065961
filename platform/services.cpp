// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include "audio_output.h"
#include "target.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <utility>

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

// Runs then from the event loop once the deadline has passed. Windows'
// precise timers count on a clock of their own and may fire a millisecond
// before the monotonic clock has reached the interval: the timer then runs
// again for what is left, so that a wait never ends early.
void runAtDeadline(QDeadlineTimer deadline, QObject* context, std::function<void()> then) {
    const qint64 leftNs = std::max<qint64>(deadline.remainingTimeNSecs(), 0);
    QTimer::singleShot(std::chrono::milliseconds((leftNs + nsPerMs - 1) / nsPerMs),
                       Qt::PreciseTimer, context,
                       [deadline, context, then = std::move(then)]() mutable {
                           if (deadline.remainingTimeNSecs() > 0)
                               runAtDeadline(deadline, context, std::move(then));
                           else
                               then();
                       });
}

class RealServices final : public Services {
public:
    float randomUnit() override { return generator.next(); }

    void pumpEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void startTimer(double seconds, QObject* context, std::function<void()> elapsed) override {
        // The default coarse timer fires up to 5 % late, 25 ms on a step.
        const std::chrono::milliseconds interval(waitMilliseconds(seconds));
        runAtDeadline(QDeadlineTimer(interval, Qt::PreciseTimer), context, std::move(elapsed));
    }

    void openMessage(const QString& text, std::function<void()> closed) override {
        // Shown, not run in a loop of its own: a browser has no nested loops.
        auto* box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                                    QMessageBox::Ok, QApplication::activeWindow());
        box->setWindowModality(Qt::ApplicationModal);
        QObject::connect(box, &QDialog::finished, box, [box, closed = std::move(closed)](int) {
            box->deleteLater();
            // The screen under the box takes the keys again. A window
            // manager gives it back its activation; the page has none, and
            // there the keys went nowhere after the box closed.
            if (QWidget* owner = box->parentWidget(); owner != nullptr && owner->isVisible())
                owner->activateWindow();
            closed();
        });
        box->show();
    }

    [[noreturn]] void endProgram() override { target::endProcess(); }

    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

    SoundOutput& sound() override { return audio; }

private:
    numeric::UnitRandom generator;
    AudioOutput audio;
};

Services* installed = nullptr;

RealServices& realServices() {
    static RealServices real;
    return real;
}

int depth = 0;

int openBoxes = 0;
// What came due while a box was open, in the order it came due.
struct Held {
    QPointer<QObject> context;
    std::function<void()> then;
};
std::deque<Held> held;

void releaseHeld() {
    while (openBoxes == 0 && !held.empty()) {
        const Held h = std::move(held.front());
        held.pop_front();
        if (h.context)
            h.then();
    }
}

} // namespace

PumpingLevel::PumpingLevel() {
    ++depth;
}

PumpingLevel::~PumpingLevel() {
    --depth;
}

int pumpingDepth() {
    return depth;
}

void pumpEvents() {
    if (!roomToPump())
        return;
    const PumpingLevel level;
    services().pumpEvents();
}

void afterSeconds(double seconds, QObject* context, std::function<void()> then) {
    services().startTimer(seconds, context,
                          [context = QPointer<QObject>(context), then = std::move(then)] {
                              if (openBoxes > 0)
                                  held.push_back({context, then});
                              else if (context)
                                  then();
                          });
}

void showMessage(const QString& text, std::function<void()> then) {
    ++openBoxes;
    services().openMessage(text, [then = std::move(then)] {
        --openBoxes;
        then();
        releaseHeld();
    });
}

int messagesOpen() {
    return openBoxes;
}

Services& services() {
    return installed ? *installed : realServices();
}

void installServices(Services* replacement) {
    installed = replacement;
}

} // namespace platform
