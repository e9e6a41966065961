// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratios.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bench {

std::vector<Ratio>& ratios() {
    // Built on first use: registrations run during static initialisation.
    static std::vector<Ratio> all;
    return all;
}

std::vector<std::string> formatRatios(const std::map<std::string, double>& medians) {
    std::vector<Ratio> ordered = ratios();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ratio& a, const Ratio& b) { return a.place < b.place; });
    std::vector<std::string> lines;
    for (const Ratio& ratio : ordered) {
        const auto top = medians.find(ratio.numerator);
        const auto bottom = medians.find(ratio.denominator);
        if (top == medians.end() || bottom == medians.end() || !(bottom->second > 0.0))
            continue; // filtered out, or no median (run with repetitions)
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << ratio.label << " = " << std::fixed << std::setprecision(2)
             << top->second / bottom->second;
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace bench
