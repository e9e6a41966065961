// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 64 bits of a Double and the Double of 64 bits, for the elementary
// functions, which read and build exponents and table indices in them, and
// for the tests that compare values to the last bit. No Qt.

#include <cstdint>
#include <cstring>

namespace numeric {

inline std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double fromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

} // namespace numeric
