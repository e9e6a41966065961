// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The R that a press on the bifurcation diagram chooses.

namespace logistic {

// The R chosen by a press at X on a plot W2 pixels wide: a whole number of
// hundredths, 2 at the left edge, 3.99 at the rightmost column of 321.
double chosenR(float x, float w2);

} // namespace logistic
