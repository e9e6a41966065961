// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The counts and offsets the benchmarks take on their command lines.

#include <cstdlib>
#include <optional>

namespace bench {

// A whole number written in full, of at most 2^20 either way, or nothing.
inline std::optional<int> wholeNumber(const char* text) {
    char* end = nullptr;
    constexpr int decimal = 10;
    constexpr long limit = 1 << 20;
    const long value = std::strtol(text, &end, decimal);
    if (end == text || *end != '\0' || value < -limit || value > limit)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace bench
