// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Effects that handlers call, behind one seam. The program runs on the real
// services; tests install a fake (timers they fire at once, recorded message,
// URL, end).

#include "random_units.h"
#include "sound_output.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

class Services {
public:
    virtual ~Services() = default;

    virtual float randomUnit() = 0;
    // Runs the pending events of every screen, then returns.
    virtual void pumpEvents() = 0;
    // Returns at once; elapsed runs from the event loop once the interval has
    // passed, unless context has been destroyed by then.
    virtual void startTimer(double seconds, QObject* context, std::function<void()> elapsed) = 0;
    // Shows a box with the text, OK and no icon, modal for the whole program,
    // and returns at once; closed runs once the box has been closed.
    virtual void openMessage(const QString& text, std::function<void()> closed) = 0;
    // Ends the process with status 0. The real one never returns.
    virtual void endProgram() = 0;
    // Opens the address in the user's browser; failure is ignored.
    virtual void openUrl(const QUrl& url) = 0;
    // What the plots play through.
    virtual SoundOutput& sound() = 0;
};

// The services in force: the real ones unless a test installed others.
Services& services();
// Installs replacement services (not owned); nullptr restores the real ones.
void installServices(Services* replacement);

// The program's sequence through the seam: what the handlers hand to plot code.
numeric::RandomUnits& servicesRandom();

// Work that runs while other work waits: a press on a plot pumping events
// inside another press's pump, a search started while others are waiting
// on their stack (sequence_stack.h). Pumps cost stack, and presses arrive
// faster than a search ends, so the levels stop at this depth, far beyond
// any lesson; the searches and the pumps count together.
constexpr int deepestPumping = 64;
// How many levels there are now.
int pumpingDepth();
// Work that takes a level may start: there is room for it.
inline bool roomToPump() {
    return pumpingDepth() < deepestPumping;
}
// One level, for as long as it lives.
class PumpingLevel {
public:
    PumpingLevel();
    ~PumpingLevel();
    PumpingLevel(const PumpingLevel&) = delete;
    PumpingLevel& operator=(const PumpingLevel&) = delete;
};
// Runs the pending events, unless the levels are already at their deepest:
// then it returns at once and those events wait for the event loop.
void pumpEvents();

// Returns at once; then runs from the event loop once the interval has
// passed. While a message box is open it is held, and runs once the last box
// has closed and the handler that showed it has gone on, as though the box's
// own loop had stood above it. Nothing runs once context is gone.
void afterSeconds(double seconds, QObject* context, std::function<void()> then);

// Shows the box (OK, no icon, modal for the whole program) and returns at
// once; then, the rest of the handler that showed it, runs once the box has
// been closed.
void showMessage(const QString& text, std::function<void()> then);
// How many message boxes are open now.
int messagesOpen();

inline void endProgram() {
    services().endProgram();
}
inline void openUrl(const QUrl& url) {
    services().openUrl(url);
}

} // namespace platform
