// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cobweb search drawn: each step of logistic::CobwebIteration as two
// segments on the parabola's plot and a point on the diagram; and
// CobwebRun, the one sequence of them (start, waits, steps, end) that the
// handler and the tests run.

#include "cobweb_iteration.h"
#include "random_units.h"
#include "surface.h"

#include <cstdint>
#include <functional>
#include <optional>

// The search's pace, in seconds: the wait after its first value, and the
// wait before each step.
constexpr double searchFirstWait = 1.0;
constexpr double searchStepWait = 0.5;
// A search speaks its value every so many steps, the most that fit in five
// seconds: time enough to hear it out, whatever the pace.
constexpr double spokenStepSeconds = 5.0;
constexpr int spokenStepInterval = static_cast<int>(spokenStepSeconds / searchStepWait);
static_assert(spokenStepInterval >= 1);

enum class SearchEnd {
    attractorFound, // the change fell below 1e-10
    lastStep,       // CobwebIteration::lastStep was done
    stopped,        // the stop flag was set at the end of a step
    undrawable,     // a value left the Single range: the step was not drawn
};

class CobwebSearch {
public:
    CobwebSearch(double r, float x0);

    // The first value: the olive segment from the start point on the bottom
    // edge up to the parabola.
    void start(canvas::Surface& pic1);
    // After the first wait: the red segment across to the diagonal.
    void firstAcross(canvas::Surface& pic1);

    // Before a step's wait: the next value from the current one.
    void advance();
    // After the wait: the step's colour from random, its two segments on
    // pic1 and its point on pic2 (DrawWidth set to 2). Returns false, drawing
    // nothing, when the new value is no longer a finite Single.
    bool drawStep(canvas::Surface& pic1, canvas::Surface& pic2, numeric::RandomUnits& random);

    // Number of the step just drawn (1 for the first), its value and change.
    std::int16_t stepNumber() const { return values_.stepNumber(); }
    double value() const { return values_.value(); }
    double change() const { return values_.change(); }

    // The search ends after its last step, when the change fell below 1e-10,
    // when the stop flag is set at the end of a step, or when a step could not
    // be drawn.
    bool finished(bool stopFlagSet) const;
    // The change of the last step was below 1e-10.
    bool attractorFound() const { return values_.attractorFound(); }
    // The last step, CobwebIteration::lastStep, is done.
    bool lastStepDone() const { return values_.lastStepDone(); }

private:
    logistic::CobwebIteration values_;
    // The step's ends on pic1, in pixels: p from the previous value, q from
    // the new one.
    double p_ = 0;
    double q_ = 0;
    // A value left the Single range: the step could not be drawn, and the
    // search ends there.
    bool undrawable_ = false;
};

// What a search asks of its caller while it runs.
struct SearchHooks {
    // After each drawn step: the step's captions.
    std::function<void(const CobwebSearch&)> stepDrawn;
    // At the end of each drawn step: whether the user asked the search to stop.
    std::function<bool(const CobwebSearch&)> stopRequested;
    // Once, when the search has ended, with how it ended and its last step.
    std::function<void(SearchEnd, const CobwebSearch&)> ended;
};

// The whole search from start to end, in the parts between its waits: the
// first value, the first wait, the first segment across, then for each step
// the next value, the step's wait, the step drawn and its captions,
// until it is finished. Whoever drives it waits as told between the parts:
// the handler on a timer, the tests by counting.
class CobwebRun {
public:
    // The surfaces and the random sequence must outlive the run.
    CobwebRun(double r, float x0, canvas::Surface& pic1, canvas::Surface& pic2,
              numeric::RandomUnits& random, SearchHooks hooks);

    // Runs the search up to its next wait and returns the wait in seconds;
    // nothing once the search has ended, after the ended hook.
    std::optional<double> proceed();

    const CobwebSearch& search() const { return search_; }

private:
    enum class Next { start, firstAcross, step, nothing };

    std::nullopt_t end(SearchEnd how);

    CobwebSearch search_;
    canvas::Surface& pic1_;
    canvas::Surface& pic2_;
    numeric::RandomUnits& random_;
    SearchHooks hooks_;
    Next next_ = Next::start;
};
