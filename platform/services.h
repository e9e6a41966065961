// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Effects that handlers call, behind one seam. The program runs on the real
// services; tests install a fake (instant waits, recorded message, URL, end).

#include "random_units.h"

#include <QString>
#include <QUrl>

namespace platform {

class Services {
public:
    virtual ~Services() = default;

    virtual float randomUnit() = 0;
    // Runs the pending events of every screen, then returns.
    virtual void pumpEvents() = 0;
    // Sleeps in the event loop for the interval, running every handler that
    // arrives meanwhile; a wait started inside it runs to its end first.
    virtual void wait(double seconds) = 0;
    // Modal box with the text, OK and no icon; returns when closed.
    virtual void showMessage(const QString& text) = 0;
    // Ends the process with status 0. The real one never returns.
    virtual void endProgram() = 0;
    // Opens the address in the user's browser; failure is ignored.
    virtual void openUrl(const QUrl& url) = 0;
};

// The services in force: the real ones unless a test installed others.
Services& services();
// Installs replacement services (not owned); nullptr restores the real ones.
void installServices(Services* replacement);

inline float randomUnit() {
    return services().randomUnit();
}
// The program's sequence through the seam: what the handlers hand to plot code.
numeric::RandomUnits& servicesRandom();

// Handlers that pump events run inside each other: a search started inside
// another search's wait, a press on a plot inside another press's pump. Each
// level costs stack, and presses arrive faster than a search ends, so the
// nesting stops at this depth, far beyond any lesson.
constexpr int deepestPumping = 64;
// How many pumps and waits are running inside each other now.
int pumpingDepth();
// A handler that pumps events may start: the nesting has room for it.
inline bool roomToPump() {
    return pumpingDepth() < deepestPumping;
}
// Runs the pending events, unless the nesting is already at its deepest:
// then it returns at once and those events wait for an outer level.
void pumpEvents();
// The caller checks roomToPump() first: beyond the deepest level the wait
// runs no events and returns at once.
void waitSeconds(double seconds);

inline void showMessage(const QString& text) {
    services().showMessage(text);
}
inline void endProgram() {
    services().endProgram();
}
inline void openUrl(const QUrl& url) {
    services().openUrl(url);
}

} // namespace platform
