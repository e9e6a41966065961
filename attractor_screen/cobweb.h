#pragma once
// The cobweb search, one step at a time: the handler waits between the calls.

#include "surface.h"

#include <cstdint>

class CobwebSearch {
public:
    CobwebSearch(double r, float x0);

    // The first value: the olive segment from the start point on the bottom
    // edge up to the parabola.
    void start(platform::Surface& pic1);
    // After the one-second wait: the red segment across to the diagonal.
    void firstAcross(platform::Surface& pic1);

    // Before a half-second wait: the next value from the current one.
    void advance();
    // After the wait: the step's colour from the random sequence, its two
    // segments on pic1 and its point on pic2 (DrawWidth set to 2). Returns
    // false, drawing nothing, when the new value is no longer a finite Single.
    bool drawStep(platform::Surface& pic1, platform::Surface& pic2);

    // Number of the step just drawn (1 for the first), its value and change.
    std::int16_t stepNumber() const;
    double value() const;
    double change() const;

    // The search ends after step 399, when the change fell below 1e-10, or
    // when the stop flag is set at the end of a step.
    bool finished(bool stopFlagSet) const;
    // The change of the last step was below 1e-10.
    bool attractorFound() const;

private:
    // y from the current value: while x is still the Single start point,
    // 1 − x is formed as a Single.
    double nextValue() const;

    double r_;
    float x0_;
    double x_; // the current value, once it is no longer x0_
    bool xIsStart_ = true;
    double y_ = 0;
    double p_ = 0;
    double q_ = 0;
    double d_ = 0;
    std::int16_t n_ = 0; // the number the next drawn step gets
    // A value left the Single range: the step could not be drawn, and the
    // search ends there.
    bool undrawable_ = false;
};
