// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The height of a press on a plot, as the point marker captions it.

namespace logistic {

// The height of a press as a fraction of the whole plot: 0 at the bottom
// edge, 1 at the top. Y ÷ H is rounded to a Single, and so is the difference.
inline float markerLevel(float y, float h) {
    return 1.0f - y / h;
}

} // namespace logistic
