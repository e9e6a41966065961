// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start point that a place across a plot stands for.

namespace logistic {

// The start point at X on a plot W units wide: the fraction of its width at
// X, 0 at the left edge, rounded to a Single.
inline float startPointAt(float x, float w) {
    return x / w;
}

} // namespace logistic
