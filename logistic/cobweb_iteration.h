// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The values of a cobweb search, apart from its drawing: from a start point
// x0, each step's value y = R·x·(1 − x), its change |y − x|, and when the
// search ends.

#include <cmath>
#include <cstdint>

namespace logistic {

class CobwebIteration {
public:
    // A search ends after this step at the latest.
    static constexpr std::int16_t lastStep = 399;

    CobwebIteration(double r, float x0) : r_(r), x0_(x0), x_(x0) {}

    double r() const { return r_; }
    float startPoint() const { return x0_; }

    // The first value, from the start point.
    void start() { y_ = nextValue(); }
    // The first segment across is drawn: the next step is number 1.
    void firstAcrossDone() { n_ = 1; }
    // The next value from the current one, and its change.
    void advance() {
        y_ = nextValue();
        d_ = std::fabs(y_ - x_);
    }
    // The step was drawn: its value becomes the current one.
    void stepDone() {
        x_ = y_;
        xIsStart_ = false;
        ++n_;
    }

    // Number of the step just done (1 for the first), its value and change.
    std::int16_t stepNumber() const { return static_cast<std::int16_t>(n_ - 1); }
    double value() const { return y_; }
    double change() const { return d_; }

    // After step lastStep, when the change fell below 1e-10, or when a stop is
    // asked for at the end of a step.
    bool finished(bool stopRequested) const {
        return n_ == stepLimit || d_ < settled || stopRequested;
    }
    // The change of the last step was below 1e-10.
    bool attractorFound() const { return d_ < settled; }
    // Step lastStep, the last one, is done.
    bool lastStepDone() const { return n_ == stepLimit; }

private:
    static constexpr std::int16_t stepLimit = lastStep + 1;
    static constexpr double settled = 1e-10;

    // y from the current value: while x is still the Single start point,
    // 1 − x is formed as a Single.
    double nextValue() const {
        if (xIsStart_)
            return (r_ * static_cast<double>(x0_)) * static_cast<double>(1.0f - x0_);
        return (r_ * x_) * (1.0 - x_);
    }

    double r_;
    float x0_;
    double x_; // the current value, once it is no longer x0_
    bool xIsStart_ = true;
    double y_ = 0;
    double d_ = 0;
    std::int16_t n_ = 0; // the number the next step gets
};

} // namespace logistic
