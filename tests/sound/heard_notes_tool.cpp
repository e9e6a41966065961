// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// A recording of a plot's sound held to what the map says it should be, for
// the tests that drive the program from outside (the page's):
//   heard_notes bifurcation R FILE
//   heard_notes parabola R FILE
//   heard_notes trace R WIDTH FILE
//   heard_notes orbits X0_OLDER X0_NEWER FILE
// FILE holds stereo 16-bit frames at 8 kHz, as parec records them. Prints
// what was heard; the status is 1 with the fault on standard error, 2 for a
// wrong call.

#include "heard_notes.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const auto usage = [] {
        (void)std::fprintf(stderr, "usage: heard_notes bifurcation|parabola R FILE, "
                                   "heard_notes trace R WIDTH FILE, "
                                   "heard_notes orbits X0_OLDER X0_NEWER FILE\n");
        return 2;
    };
    if (argc < 4)
        return usage();
    const std::string check = argv[1];
    // Two numbers before the file, or one.
    const bool two = check == "orbits" || check == "trace";
    if (argc != (two ? 5 : 4) || (!two && check != "bifurcation" && check != "parabola"))
        return usage();
    QFile file(QString::fromLocal8Bit(argv[argc - 1]));
    if (!file.open(QIODevice::ReadOnly)) {
        (void)std::fprintf(stderr, "heard_notes: cannot read %s\n", argv[argc - 1]);
        return 2;
    }
    const heard::Recording recording = heard::fromRaw(file.readAll());
    const double first = std::strtod(argv[2], nullptr);
    const double second = two ? std::strtod(argv[3], nullptr) : 0;
    const heard::Verdict verdict = check == "orbits"  ? heard::orbitsPart(recording, first, second)
                                   : check == "trace" ? heard::traceGlide(recording, first, second)
                                   : check == "parabola"
                                       ? heard::parabolaGlide(recording, first)
                                       : heard::bifurcationColumn(recording, first);
    for (const QString& line : verdict.heard)
        (void)std::printf("%s\n", qPrintable(line));
    if (!verdict.fault.isEmpty()) {
        (void)std::fprintf(stderr, "heard_notes: %s\n", qPrintable(verdict.fault));
        return 1;
    }
    return 0;
}
