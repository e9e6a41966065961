// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Uniform Singles in [0, 1), one after another. Plot code that picks random
// colours is handed one explicitly, so that it reaches no global.

#include <cstdint>

namespace numeric {

class RandomUnits {
public:
    virtual float next() = 0;

protected:
    RandomUnits() = default;
    RandomUnits(const RandomUnits&) = default;
    RandomUnits& operator=(const RandomUnits&) = default;
    RandomUnits(RandomUnits&&) = default;
    RandomUnits& operator=(RandomUnits&&) = default;
    ~RandomUnits() = default;
};

// One uniform generator for the whole program, never reseeded: the minimal
// standard Lehmer generator (multiplier 48271, modulus 2^31 − 1, seed 1).
// Its top 24 bits give a Single in [0, 1) exactly.
class UnitRandom final : public RandomUnits {
public:
    float next() override {
        constexpr std::uint64_t multiplier = 48271;
        constexpr std::uint64_t modulus = 2147483647; // 2^31 − 1
        state = static_cast<std::uint32_t>(state * multiplier % modulus);
        // state lies in 1 .. 2^31 − 2; its top 24 bits are exact in a Single.
        return static_cast<float>(state >> 7) / 16777216.0f;
    }

private:
    std::uint32_t state = 1;
};

} // namespace numeric
