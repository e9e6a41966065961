// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tables of the elementary functions, the GNU C Library 2.36's own
// (sysdeps/ieee754/dbl-64), as exact hexadecimal Doubles. Only the
// functions' own files include this.

#include <cstdint>

namespace numeric::detail {

// sin, sin tail, cos, cos tail at k/128, k = 0 … 109 (sincostab.c).
extern const double sineCosineTable[440];

// For each interval of the arctangent's table: its point x0, then the
// coefficients of the expansion about it (uatan.tbl).
extern const double arctangentTable[241][7];

// 2^(k/128) as the tail and the bits of the scale, k = 0 … 127 (e_exp_data.c).
extern const std::uint64_t exponentialTable[256];

// 1/c and log(c) of the 128 subintervals of [0x1.6p−1, 0x1.6p0) (e_log_data.c).
struct LogarithmEntry {
    double invc;
    double logc;
};
extern const LogarithmEntry logarithmTable[128];

} // namespace numeric::detail
