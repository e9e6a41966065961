// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks ran on, and the state of its vector registers.

#include <string>
#include <vector>

namespace bench {

// The processor's name, its family, model and stepping, and whether it runs
// under a hypervisor: one line each.
std::vector<std::string> processorLines();

// The core clock while this thread runs, measured with a chain of dependent
// integer additions (one cycle each); 0 where it cannot be measured.
double measuredClockHz();

// Whether the processor reports which register state is in use (XGETBV with
// ECX = 1), and whether the upper halves of the vector registers are.
bool canReadUpperState();
bool upperStateInUse();

} // namespace bench
