// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wait_cpu.h"

#include "services.h"

#include <QEventLoop>

#include <chrono>
#include <ctime>

namespace bench {

double waitCpuPercent(double seconds) {
    constexpr double percent = 100.0;
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    // The program's event loop, idle but for the search's timer.
    QEventLoop loop;
    platform::afterSeconds(seconds, &loop, [&loop] { loop.quit(); });
    loop.exec();
    const std::clock_t cpuEnd = std::clock();
    const auto wallEnd = std::chrono::steady_clock::now();
    const double cpu = static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
    return wall > 0.0 ? percent * cpu / wall : 0.0;
}

} // namespace bench
