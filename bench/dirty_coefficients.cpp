// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dirty_coefficients.h"

#include "bifurcation.h"
#include "coloured_bifurcation.h"
#include "entry.h"
#include "plot_boxes.h"
#include "processor.h"

namespace bench {

namespace {

// Replays both diagrams and counts the probe calls that find the upper vector state in use. The
// total spans the two drawings, so it is reset once, before the first.
long dirtyCoefficients = 0;

void countIfDirty() {
    if (upperStateInUse())
        ++dirtyCoefficients;
}

} // namespace

DirtyCount countDirtyCoefficients() {
    DirtyCount count;
    // Must come before any reading of the state: XGETBV with ECX = 1 faults where it is not
    // supported.
    if (!canReadUpperState())
        return count;
    count.known = true;
    dirtyCoefficients = 0;

    Pic2 pic2;
    pic2.box->Refresh();
    pic2.box->setDrawWidth(1);
    enter(Entry::Dirty);
    count.entryDirty = upperStateInUse();
    drawBifurcation(*pic2.box, canvas::rgb(255, 180, 0), countIfDirty);

    Picture1 picture1;
    picture1.box->setDrawWidth(1);
    enter(Entry::Dirty);
    count.entryDirty = count.entryDirty && upperStateInUse();
    drawColouredBifurcation(*picture1.box, countIfDirty);

    count.coefficients = dirtyCoefficients;
    return count;
}

} // namespace bench
