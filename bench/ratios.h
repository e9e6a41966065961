// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ratios of benchmark medians printed after the table. Each benchmark file
// registers its own pairs, so a new diagram adds its file and nothing else:
//   const bench::RegisterRatio r{{"logistica/chain", "BM_Logistica", "BM_Chain", 1}};

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;
    std::string numerator; // benchmark function names
    std::string denominator;
    int place; // ratios print in the order of their places
};

// Every registered ratio, in registration order (which follows the link).
std::vector<Ratio>& ratios();

struct RegisterRatio {
    explicit RegisterRatio(Ratio ratio) { ratios().push_back(std::move(ratio)); }
};

// "label = R" for each ratio whose two medians (real time) are known, in the
// order of their places.
std::vector<std::string> formatRatios(const std::map<std::string, double>& medians);

} // namespace bench
