// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How many coefficients of the two diagrams start with the upper vector state
// in use, when the drawing is entered with it in use, as a click meets it.

namespace bench {

struct DirtyCount {
    bool known = false;      // false where the processor cannot report its state
    bool entryDirty = false; // whether the entry did leave the state in use
    long coefficients = 0;   // of the 2000 of both diagrams
};

// Replays both diagrams through their probing overloads. Needs a QApplication.
DirtyCount countDirtyCoefficients();

} // namespace bench
