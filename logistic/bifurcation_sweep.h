// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The loop that both bifurcation diagrams share: 1000 coefficients c from 2
// in steps of 0.002, accumulated as a Single, and 700 map steps each, with the
// Single value x set to 0.5 once and carried from one coefficient to the next.

#include <cstdint>

namespace logistic {

constexpr int bifurcationStepsPerCoefficient = 700;

// For every coefficient c: coefficientStarts(c); then visit(c, x, xn) for
// every step i >= firstVisitedStep, where xn = (x·c)·(1 − x) is formed in
// Double and rounded to a Single, and x is the value before the step; then,
// once the coefficient's steps are done, coefficientDone(c).
template <typename Starts, typename Visit, typename Done>
void sweepBifurcation(std::int16_t firstVisitedStep, Starts&& coefficientStarts, Visit&& visit,
                      Done&& coefficientDone) {
    float c = 2.0f;
    float x = 0.5f;
    do {
        coefficientStarts(c);
        for (std::int16_t i = 1; i <= bifurcationStepsPerCoefficient; ++i) {
            const float xn =
                static_cast<float>((static_cast<double>(x) * c) * (1.0 - static_cast<double>(x)));
            if (i >= firstVisitedStep)
                visit(c, x, xn);
            x = xn;
        }
        // Outside the steps' loop, so that a call made here does not keep
        // the running value out of a register inside it.
        coefficientDone(c);
        c = static_cast<float>(static_cast<double>(c) + 0.002);
    } while (c < 4.0f);
}

template <typename Visit, typename Done>
void sweepBifurcation(std::int16_t firstVisitedStep, Visit&& visit, Done&& coefficientDone) {
    sweepBifurcation(
        firstVisitedStep, [](float) {}, visit, coefficientDone);
}

template <typename Visit> void sweepBifurcation(std::int16_t firstVisitedStep, Visit&& visit) {
    sweepBifurcation(
        firstVisitedStep, [](float) {}, visit, [](float) {});
}

} // namespace logistic
