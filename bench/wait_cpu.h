// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The processor time that a real timed wait of the cobweb search costs.

namespace bench {

// Process CPU time over wall time while the event loop waits for one timer of
// the search (platform::afterSeconds), in percent of one core. Needs a
// QApplication.
double waitCpuPercent(double seconds);

} // namespace bench
