#pragma once
// The point marker of the plots: a press captioned with its height.

#include "runtime.h"

#include <QString>

namespace platform {

// The height of a press as a fraction of the whole plot: 0 at the bottom
// edge, 1 at the top. Y ÷ H is rounded to a Single, and so is the difference.
inline float markerLevel(float y, float h) {
    return 1.0f - y / h;
}

// The marker's caption: the level with two decimals.
inline QString markerCaption(float level) {
    return formatNumber(level, QStringLiteral("0.00"));
}

} // namespace platform
