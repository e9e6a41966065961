#include "coloured_bifurcation.h"

#include "bifurcation_plot.h"
#include "bifurcation_sweep.h"
#include "runtime.h"

#include <cstdint>

namespace {

// Only the last hundred of the 700 steps of each coefficient are plotted.
constexpr std::int16_t firstPlottedStep = 601;

} // namespace

void drawColouredBifurcation(platform::Surface& picture1) {
    // Nothing can resize the plot while the loop runs: no event is processed.
    const float w = picture1.ScaleWidth();
    const float h = picture1.ScaleHeight();
    platform::plotBifurcation<firstPlottedStep>(picture1, [&](float c, float x, float xn) {
        // The height comes from the value before the step, the colour from the one after it.
        return platform::PlotPoint{platform::bifurcationColumn(w, c),
                                   platform::bifurcationRow(h, x), colourOfNextValue(xn)};
    });
}
