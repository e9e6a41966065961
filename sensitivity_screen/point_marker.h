#pragma once
// The height of a press on the plot as a fraction of it: 0 at the bottom
// edge, 1 at the top, the scale of the trace's values.

// Y ÷ H is rounded to a Single, and so is the difference.
inline float markerLevel(float y, float h) {
    return 1.0f - y / h;
}
