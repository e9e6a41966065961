// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The random-event drive of the whole program: seeded clicks with any button
// on every control of the visible screen, hostile and ordinary texts typed
// into the three text boxes, moves between the screens, Stop and Riprendi,
// and events fired while searches wait for their next step, searches
// included. After every event it checks that one screen is visible (the
// right one after a move), that a move keeps every screen's texts, options,
// captions and form-level values, that the Stop button's caption follows
// stopFlag, and that every label holds a well-formed caption; the first
// broken rule fails the running test with the seed that replays it.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace randomevents {

constexpr int defaultEvents = 20000;
inline constexpr char eventsVariable[] = "ATTRATTORI_RANDOM_EVENTS";
inline constexpr char seedVariable[] = "ATTRATTORI_RANDOM_SEED";

// The whole number in the variable, from 0 to most, or the fallback when it
// is not set. A value that does not parse is refused (with the reason in
// error), rather than quietly replaced by the fallback.
std::optional<quint64> environmentNumber(const char* name, quint64 fallback, quint64 most,
                                         QString& error);

class RandomDrive {
public:
    // The program with its screens, driven by the generator of that seed for
    // budget events.
    RandomDrive(quint64 seed, int budget);
    ~RandomDrive();
    RandomDrive(const RandomDrive&) = delete;
    RandomDrive& operator=(const RandomDrive&) = delete;

    // Drives the events; false once an invariant broke (already reported).
    bool run();
    // What it drove, as test output.
    void report() const;
    // Names of the controls that no click reached; and of the buttons, option
    // buttons and link that no left click made act.
    QStringList unreached() const;
    // The screens whose text box nothing was typed into.
    QStringList untyped() const;
    int nestedEvents() const;
    int nestedSearches() const;
    int events() const;

private:
    class Run;
    std::unique_ptr<Run> run_;
};

} // namespace randomevents
