// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cobweb search drawn: each step of logistic::CobwebIteration as two
// segments on the parabola's plot and a point on the diagram; and
// runCobwebSearch, the one sequence of them (start, waits, steps, end) that
// the handler and the tests run.

#include "cobweb_iteration.h"
#include "random_units.h"
#include "surface.h"

#include <cstdint>
#include <functional>

class CobwebSearch {
public:
    CobwebSearch(double r, float x0);

    // The first value: the olive segment from the start point on the bottom
    // edge up to the parabola.
    void start(canvas::Surface& pic1);
    // After the one-second wait: the red segment across to the diagonal.
    void firstAcross(canvas::Surface& pic1);

    // Before a half-second wait: the next value from the current one.
    void advance();
    // After the wait: the step's colour from random, its two segments on
    // pic1 and its point on pic2 (DrawWidth set to 2). Returns false, drawing
    // nothing, when the new value is no longer a finite Single.
    bool drawStep(canvas::Surface& pic1, canvas::Surface& pic2, numeric::RandomUnits& random);

    // Number of the step just drawn (1 for the first), its value and change.
    std::int16_t stepNumber() const { return values_.stepNumber(); }
    double value() const { return values_.value(); }
    double change() const { return values_.change(); }

    // The search ends after step 399, when the change fell below 1e-10, when
    // the stop flag is set at the end of a step, or when a step could not be
    // drawn.
    bool finished(bool stopFlagSet) const;
    // The change of the last step was below 1e-10.
    bool attractorFound() const { return values_.attractorFound(); }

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
    // The pause before the first segment across and before each step; the
    // handler's sleeps in the event loop, running every handler meanwhile.
    std::function<void(double seconds)> wait;
    // After each drawn step: the step's captions.
    std::function<void(const CobwebSearch&)> stepDrawn;
    // At the end of each drawn step: whether the user asked the search to stop.
    std::function<bool(const CobwebSearch&)> stopRequested;
};

enum class SearchEnd {
    attractorFound, // the change fell below 1e-10
    ended,          // after step 399, or stopped
    undrawable,     // a value left the Single range: the step was not drawn
};

// The whole search from start to end: the first value, a one-second wait, the
// first segment across, then for each step the next value, a half-second
// wait, the step drawn and its captions, until it is finished.
SearchEnd runCobwebSearch(CobwebSearch& search, canvas::Surface& pic1, canvas::Surface& pic2,
                          numeric::RandomUnits& random, const SearchHooks& hooks);
