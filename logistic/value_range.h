// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lowest and the highest of the values a plot drew, as a sighted student
// reads its extent off the plot.

#include <algorithm>
#include <cmath>

namespace logistic {

struct ValueRange {
    bool empty = true;
    double low = 0;
    double high = 0;

    // Values that are not finite are not drawn, and do not count.
    void add(double v) {
        if (!std::isfinite(v))
            return;
        low = empty ? v : std::min(low, v);
        high = empty ? v : std::max(high, v);
        empty = false;
    }
};

} // namespace logistic
