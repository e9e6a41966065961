// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bare chain the diagrams are measured against: the 700,000 dependent
// map steps of the bifurcation sweep and nothing else.

namespace bench {

// One chain; only the last value of each coefficient leaves the loop, so none
// of it can be dropped.
float bareChain();

// The median time of one chain over the given number of runs, each entered
// with a clean vector state.
double chainSeconds(int runs);

} // namespace bench
