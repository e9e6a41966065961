// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heard_notes.h"

#include "hundredth_iterate.h"
#include "orbit_value.h"
#include "orbits_parting.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace heard {

namespace {

// On the scale fromRaw() gives, where full scale is 1.0, this is about 655 of 32768. Fainter
// samples count as silence when a recording's start and end are sought.
constexpr double loud = 0.02;

// The value a pitch stands for.
double valueOf(double hertz) {
    // The inverse of pitch(): 4^v = hertz / 220, and half of log2 is log4. 440 Hz gives 0.5.
    return std::log2(hertz / 220.0) / 2.0;
}

QString hertz(double f) {
    return QString::number(f, 'f', 1);
}

} // namespace

double pitch(double v) {
    // Values from 0 to 1 cover two octaves, 220 to 880 Hz, which lies inside the range peakOf()
    // scans.
    return 220.0 * std::pow(4.0, v);
}

std::vector<double> attractorValues(double r) {
    // 0.5 is the map's critical point, whose orbit falls into the attracting cycle wherever there
    // is one.
    double x = 0.5;
    for (int i = 0; i < 100000; ++i)
        x = r * x * (1 - x);
    std::vector<double> cycle{x};
    // The cycle closes when the orbit comes back to its first value. At r = 3.2 it holds two
    // values, near 0.513 and 0.799; a fixed point gives one. Where nothing closes, as in chaos,
    // the list stops at 65 values.
    for (int i = 0; i < 64; ++i) {
        x = r * x * (1 - x);
        if (std::fabs(x - cycle.front()) < 1e-6)
            break;
        cycle.push_back(x);
    }
    return cycle;
}

long Recording::onset() const {
    // One index serves both channels, so they must be equally long, as fromRaw() makes them. A
    // sound in either channel is enough.
    for (std::size_t i = 0; i < left.size(); ++i)
        if (std::fabs(left[i]) > loud || std::fabs(right[i]) > loud)
            return static_cast<long>(i);
    return -1;
}

double Recording::seconds() const {
    const long first = onset();
    if (first < 0)
        return 0;
    // Quiet stretches between loud samples count towards the length, since only the last loud one
    // matters. A single loud sample lasts one sample, hence the + 1 below.
    long last = first;
    for (std::size_t i = static_cast<std::size_t>(first); i < left.size(); ++i)
        if (std::fabs(left[i]) > loud || std::fabs(right[i]) > loud)
            last = static_cast<long>(i);
    return static_cast<double>(last - first + 1) / recordRate;
}

Recording fromRaw(const QByteArray& frames) {
    Recording recording;
    const auto* bytes = reinterpret_cast<const uchar*>(frames.constData());
    // A frame is four bytes, left then right. An incomplete frame at the end is dropped: 10 bytes
    // give two frames.
    for (qsizetype i = 0; i + 3 < frames.size(); i += 4) {
        recording.left.push_back(qFromLittleEndian<qint16>(bytes + i) / 32768.0);
        recording.right.push_back(qFromLittleEndian<qint16>(bytes + i + 2) / 32768.0);
    }
    return recording;
}

// The count must be at least 2, because the Hann window divides by count - 1. A range outside the
// samples gives a Peak of zeros: as a note it matches no pitch, and in the checks for silence at
// the end it passes as silent.
Peak peakOf(const std::vector<double>& samples, long from, long count) {
    Peak peak;
    if (from < 0 || from + count > static_cast<long>(samples.size()))
        return peak;
    const double turn = 2.0 * std::acos(-1.0);
    std::vector<double> windowed(static_cast<std::size_t>(count));
    // The energy is summed before the window is applied, so the taper doesn't lower the RMS.
    double energy = 0;
    for (long i = 0; i < count; ++i) {
        const double s = samples[static_cast<std::size_t>(from + i)];
        energy += s * s;
        windowed[static_cast<std::size_t>(i)] =
            s *
            (0.5 - 0.5 * std::cos(turn * static_cast<double>(i) / static_cast<double>(count - 1)));
    }
    peak.rms = std::sqrt(energy / static_cast<double>(count));
    // Below any possible power, so the first frequency is always taken. Samples that are all zero
    // therefore report 100 Hz with an RMS of 0.
    double best = -1;
    // 100 to 1000 Hz in half hertz.
    for (int halfHertz = 200; halfHertz <= 2000; ++halfHertz) {
        const double f = halfHertz / 2.0;
        double re = 0, im = 0;
        for (long i = 0; i < count; ++i) {
            // Each candidate frequency is correlated with a cosine and a sine, so the phase at
            // which the note starts doesn't matter. Squared magnitudes are enough to compare.
            const double a = turn * f * static_cast<double>(i) / recordRate;
            re += windowed[static_cast<std::size_t>(i)] * std::cos(a);
            im += windowed[static_cast<std::size_t>(i)] * std::sin(a);
        }
        const double m = re * re + im * im;
        if (m > best) {
            best = m;
            peak.hertz = f;
        }
    }
    return peak;
}

bool near(double hertz, double expected) {
    // The tolerance is relative: around 440 Hz it accepts about 433.4 to 446.6 Hz.
    return std::fabs(hertz / expected - 1.0) < 0.015;
}

Verdict bifurcationColumn(const Recording& recording, double r) {
    Verdict verdict;
    const std::vector<double> cycle = attractorValues(r);
    const long onset = recording.onset();
    if (onset < 0) {
        verdict.fault = QStringLiteral("nothing was heard");
        return verdict;
    }
    // 1000 samples. Each note is measured over its middle half, samples 250 to 749, away from the
    // changes at its edges.
    const long note = recordRate / 8;
    QStringList notes;
    std::vector<bool> seen(cycle.size(), false);
    // No index equals -1, so the first note can't count as a repeat.
    long previous = -1;
    for (int i = 0; i < 16 && verdict.fault.isEmpty(); ++i) {
        const Peak p = peakOf(recording.left, onset + i * note + note / 4, note / 2);
        notes << hertz(p.hertz);
        const auto match = std::find_if(cycle.begin(), cycle.end(),
                                        [&](double v) { return near(p.hertz, pitch(v)); });
        // With no match this is cycle.size(), which is no valid index into seen; the fault set
        // next keeps it from being used as one.
        const long which = match - cycle.begin();
        if (match == cycle.end())
            verdict.fault =
                QStringLiteral("note %1 at %2 Hz, none of the attractor's").arg(i).arg(p.hertz);
        // About −12 dBFS: a sine of peak 0.25 has an RMS of 0.18.
        else if (p.rms < 0.12 || p.rms > 0.25)
            verdict.fault =
                QStringLiteral("note %1 at RMS %2, not about -12 dBFS").arg(i).arg(p.rms);
        else if (cycle.size() > 1 && which == previous)
            verdict.fault = QStringLiteral("note %1 repeats the one before").arg(i);
        else
            seen[static_cast<std::size_t>(which)] = true;
        previous = which;
    }
    QStringList expected;
    for (const double v : cycle)
        expected << hertz(pitch(v));
    // Written before the verdict is settled, so a failing check still reports the notes it heard.
    verdict.heard << QStringLiteral("R = %1: notes %2 Hz (expected %3), %4 s")
                         .arg(r)
                         .arg(notes.join(QLatin1Char(' ')))
                         .arg(expected.join(QLatin1Char('/')))
                         .arg(recording.seconds(), 0, 'f', 3);
    if (!verdict.fault.isEmpty())
        return verdict;
    if (std::fabs(recording.seconds() - 2.0) > 0.05)
        verdict.fault = QStringLiteral("sixteen notes in %1 s, not 2").arg(recording.seconds());
    else if (!std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }))
        verdict.fault = QStringLiteral("not every value of the attractor was heard");
    // And nothing after the two seconds.
    else if (peakOf(recording.left, onset + 16 * note + note / 4, note / 2).rms > 0.01)
        verdict.fault = QStringLiteral("sound after the sixteen notes");
    return verdict;
}

Verdict parabolaGlide(const Recording& recording, double r) {
    Verdict verdict;
    const long onset = recording.onset();
    if (onset < 0) {
        verdict.fault = QStringLiteral("nothing was heard");
        return verdict;
    }
    const long piece = recordRate / 20; // 50 ms
    QStringList heard;
    // Ten of the forty 50 ms pieces are sampled, i = 1, 5, ... 37.
    for (int i = 1; i < 39 && verdict.fault.isEmpty(); i += 4) {
        // The middle of the piece, as a fraction of the two seconds. For i = 1 it is 0.0375, so at
        // r = 4 the value is 0.144 and the pitch about 269 Hz.
        const double x = (i + 0.5) / 40.0;
        const Peak p = peakOf(recording.left, onset + i * piece, piece);
        heard << hertz(p.hertz);
        // The pitch moves within a piece, so the tolerance is 3 %, twice that of near().
        if (std::fabs(p.hertz / pitch(r * x * (1 - x)) - 1) > 0.03)
            verdict.fault = QStringLiteral("x %1: %2 Hz, expected %3")
                                .arg(x)
                                .arg(p.hertz)
                                .arg(pitch(r * x * (1 - x)));
    }
    verdict.heard << QStringLiteral("parabola R = %1: %2 Hz at t = 0.1 ... 1.9 s, %3 s")
                         .arg(r)
                         .arg(heard.join(QLatin1Char(' ')))
                         .arg(recording.seconds(), 0, 'f', 3);
    return verdict;
}

Verdict traceGlide(const Recording& recording, double r, double width) {
    Verdict verdict;
    const long onset = recording.onset();
    if (onset < 0) {
        verdict.fault = QStringLiteral("nothing was heard");
        return verdict;
    }
    constexpr double seconds = 4.0;
    const long end = onset + static_cast<long>(seconds * recordRate);
    const long window = recordRate / 50;
    QStringList heard;
    int checked = 0;
    for (long at = onset; at + window < end && verdict.fault.isEmpty(); at += window) {
        // The window's centre as a fraction of the four seconds.
        const double t = (static_cast<double>(at - onset) + window / 2.0) / (seconds * recordRate);
        // The start point is the left edge of the column being played, moved slightly off 0, where
        // the map would stay at 0. With a width of 200 the second window has t = 0.0075, column 1,
        // and x0 = 0.005001.
        const double x0 = 1e-6 + std::floor(t * width) / width;
        const double v = logistic::hundredthIterate(r, x0);
        const double before = logistic::hundredthIterate(r, x0 - 2 / width);
        const double after = logistic::hundredthIterate(r, x0 + 2 / width);
        // A window counts only if the values two columns to either side are within 0.002 of its
        // own, about 0.3 % in pitch. Elsewhere the glide may move too much within 20 ms to have
        // one pitch.
        if (std::fabs(before - v) > 0.002 || std::fabs(after - v) > 0.002)
            continue;
        const Peak p = peakOf(recording.left, at, window);
        // One in four of the windows held, for the report.
        if (checked++ % 4 == 0)
            heard << QStringLiteral("%1 s: %2 (%3)")
                         .arg(t * seconds, 0, 'f', 2)
                         .arg(hertz(p.hertz), hertz(pitch(v)));
        if (std::fabs(p.hertz / pitch(v) - 1) > 0.03)
            verdict.fault = QStringLiteral("%1 s: %2 Hz, expected %3")
                                .arg(t * seconds)
                                .arg(p.hertz)
                                .arg(pitch(v));
    }
    verdict.heard << QStringLiteral("trace R = %1, %2 columns: %3 steady windows of 20 ms held, "
                                    "Hz heard (expected) at %4; %5 s")
                         .arg(r)
                         .arg(width)
                         .arg(checked)
                         .arg(heard.join(QStringLiteral(", ")))
                         .arg(recording.seconds(), 0, 'f', 3);
    if (!verdict.fault.isEmpty())
        return verdict;
    // Without this, a trace whose windows were nearly all skipped would pass with hardly anything
    // compared.
    if (checked <= 10)
        verdict.fault = QStringLiteral("only %1 steady windows to hold").arg(checked);
    else if (peakOf(recording.left, end + window, window).rms > 0.01)
        verdict.fault = QStringLiteral("sound after the four seconds");
    return verdict;
}

Verdict orbitsPart(const Recording& recording, double x0a, double x0b) {
    Verdict verdict;
    const std::optional<std::int16_t> parting = logistic::partingStep(x0a, x0b);
    const long onset = recording.onset();
    if (!parting || onset < 0) {
        verdict.fault =
            parting ? QStringLiteral("nothing was heard") : QStringLiteral("the orbits never part");
        return verdict;
    }
    // Four steps past the parting are checked too: a parting at step 10 means 14 steps.
    const int steps = *parting + 4;
    const long step = recordRate / 4;
    for (int i = 1; i <= steps && verdict.fault.isEmpty(); ++i) {
        const double older = logistic::orbitValue(x0a, static_cast<std::int16_t>(i));
        const double newer = logistic::orbitValue(x0b, static_cast<std::int16_t>(i));
        // Step 1 starts at the onset. Of each step's 2000 samples the middle 1000 are measured, so
        // step 3 is read from onset + 4500.
        const long from = onset + (i - 1) * step + step / 4;
        const Peak left = peakOf(recording.left, from, step / 2);
        const Peak right = peakOf(recording.right, from, step / 2);
        verdict.heard << QStringLiteral("step %1: %2 / %3 Hz (expected %4 / %5)")
                             .arg(i)
                             .arg(hertz(left.hertz), hertz(right.hertz), hertz(pitch(older)),
                                  hertz(pitch(newer)));
        if (!near(left.hertz, pitch(older)) || !near(right.hertz, pitch(newer)))
            verdict.fault = QStringLiteral("step %1 off its values").arg(i);
        // Within the parting gap before the parting step, beyond it there.
        const double gap = std::fabs(valueOf(left.hertz) - valueOf(right.hertz));
        // The 0.01 allows for measuring error; one half-hertz step of the scan near 220 Hz is
        // already about 0.0016 in value. A fault found here replaces the one above for the same
        // step.
        if (i < *parting && gap >= logistic::partingGap + 0.01)
            verdict.fault = QStringLiteral("step %1 parted before step %2 (gap %3)")
                                .arg(i)
                                .arg(*parting)
                                .arg(gap);
        // The gap is tested up to the parting step only. Later steps are held to their pitches
        // alone, as orbits that have parted may come close again.
        if (i == *parting && gap <= logistic::partingGap - 0.01)
            verdict.fault = QStringLiteral("not parted at step %1 (gap %2)").arg(i).arg(gap);
    }
    verdict.heard << QStringLiteral("steps 1 to %1 checked, 4 a second").arg(steps);
    return verdict;
}

} // namespace heard
