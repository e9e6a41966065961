// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services.h"

#include "target.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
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

    void startTimer(double seconds, QObject* context, std::function<void()> elapsed) override {
        // The default coarse timer fires up to 5 % late, 25 ms on a step.
        QTimer::singleShot(std::chrono::milliseconds(waitMilliseconds(seconds)), Qt::PreciseTimer,
                           context, std::move(elapsed));
    }

    void openMessage(const QString& text, std::function<void()> closed) override {
        // Shown, not run in a loop of its own: a browser has no nested loops.
        auto* box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                                    QMessageBox::Ok, QApplication::activeWindow());
        box->setWindowModality(Qt::ApplicationModal);
        QObject::connect(box, &QDialog::finished, box, [box, closed = std::move(closed)](int) {
            box->deleteLater();
            closed();
        });
        box->show();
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
