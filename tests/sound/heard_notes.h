// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a recording of a plot's sound holds, against what the logistic map
// says it should: the notes' frequencies (f(v) = 220·4^v), their channels
// and their timing. Shared by the program's own sound test
// (tst_plot_sound) and, through the heard_notes tool, the page's.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace heard {

// The recorders' format: stereo 16-bit frames at this rate.
constexpr int recordRate = 8000;

double pitch(double v);
// The attractor of the map at r: the values of its cycle, found after a
// long settling.
std::vector<double> attractorValues(double r);

struct Recording {
    std::vector<double> left;
    std::vector<double> right;
    // The first sample of the first note, in samples; -1 for silence.
    long onset() const;
    // From the onset to the last loud sample, in seconds.
    double seconds() const;
};
Recording fromRaw(const QByteArray& frames);

// The strongest frequency from 100 to 1000 Hz over the samples (a Hann
// window, the spectrum scanned at 0.5 Hz), and the samples' RMS.
struct Peak {
    double hertz = 0;
    double rms = 0;
};
Peak peakOf(const std::vector<double>& samples, long from, long count);

// Within a hundredth of the value's range (1.4 % of the pitch).
bool near(double hertz, double expected);

// What a check found: what was heard, in words, and the first fault (empty
// when there is none).
struct Verdict {
    QStringList heard;
    QString fault;
};

// A bifurcation diagram's column at r: sixteen notes, eight a second, each
// at the pitch of one of the attractor's values, every value heard, a
// cycle's values taking turns; then silence.
Verdict bifurcationColumn(const Recording& recording, double r);
// The parabola alone: a two-second glide up to f(r/4) at the middle and down
// again, along y = r·x·(1 − x).
Verdict parabolaGlide(const Recording& recording, double r);
// The hundredth-iterate trace at r on a plot width units across: a
// four-second glide through the values of its start points (one a unit,
// from the left edge), then silence. Held where a run of equal values gives
// the glide a steady pitch.
Verdict traceGlide(const Recording& recording, double r, double width);
// The orbits from x0a (older, left channel) and x0b (newer, right), four
// steps a second: one tone until they part at the step the description
// names, and beyond.
Verdict orbitsPart(const Recording& recording, double x0a, double x0b);

} // namespace heard
