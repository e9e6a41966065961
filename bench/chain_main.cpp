// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare chain on demand, for a benchmark that measures something else in
// between (bench/browser, which presses "Disegna Logistica" in the page):
//   attrattori-chain [RUNS]    (default 11)
// Prints the processor, one line each, then for every line read on standard
// input the median time of RUNS chains, in seconds, until the input ends.

#include "chain.h"
#include "processor.h"
#include "whole_number.h"

#include <iomanip>
#include <iostream>
#include <locale>
#include <optional>
#include <string>

int main(int argc, char* argv[]) {
    constexpr int defaultRuns = 11;
    constexpr int mostRuns = 10000;
    int runs = defaultRuns;
    if (argc > 2) {
        std::cerr << "usage: attrattori-chain [RUNS]\n";
        return 2;
    }
    if (argc == 2) {
        const std::optional<int> asked = bench::wholeNumber(argv[1]);
        if (!asked || *asked < 1 || *asked > mostRuns) {
            std::cerr << "attrattori-chain: RUNS must be a whole number from 1 to " << mostRuns
                      << '\n';
            return 2;
        }
        runs = *asked;
    }
    std::cout.imbue(std::locale::classic());
    for (const std::string& line : bench::processorLines())
        std::cout << line << '\n';
    std::cout << "ready" << std::endl;
    constexpr int digits = 9;
    std::cout << std::scientific << std::setprecision(digits);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << bench::chainSeconds(runs) << std::endl;
    return 0;
}
