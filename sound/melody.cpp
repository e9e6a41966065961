// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "melody.h"

#include <cmath>
#include <numeric>

namespace sound {

double pitchOf(double v) {
    constexpr double lowest = 220.0;
    // 4^v is written as 2^(2v), so v = 0.5 gives 220 · 2 = 440 Hz.
    return lowest * std::exp2(2.0 * v);
}

bool isTone(double v) {
    // Both comparisons are false for NaN, which therefore counts as a click.
    return v >= 0.0 && v <= 1.0;
}

Note heldNote(double v, double seconds, int mark) {
    Note note;
    note.seconds = seconds;
    note.left = note.right = note.leftEnd = note.rightEnd = v;
    note.mark = mark;
    return note;
}

Note stereoNote(double left, double right, double seconds) {
    Note note;
    note.seconds = seconds;
    note.left = note.leftEnd = left;
    note.right = note.rightEnd = right;
    return note;
}

Melody glideThrough(const std::vector<double>& values, double seconds) {
    Melody melody;
    // A glide needs two ends: a single value is held for the whole time, and no values give an
    // empty melody.
    if (values.size() < 2) {
        if (!values.empty())
            melody.push_back(heldNote(values.front(), seconds));
        return melody;
    }
    // n values bound n − 1 pieces: five values over 4 seconds make four pieces of 1 second.
    const double piece = seconds / static_cast<double>(values.size() - 1);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        Note note = heldNote(values[i], piece);
        note.leftEnd = note.rightEnd = values[i + 1];
        // The first piece is left unjoined so that it fades in from phase zero; the later ones
        // carry the phase on, which keeps the seams silent.
        note.joined = i > 0;
        melody.push_back(note);
    }
    return melody;
}

Melody notesOf(const std::vector<double>& values, double secondsEach) {
    Melody melody;
    melody.reserve(values.size());
    for (const double v : values)
        melody.push_back(heldNote(v, secondsEach));
    return melody;
}

double melodySeconds(const Melody& melody) {
    return std::accumulate(melody.begin(), melody.end(), 0.0,
                           [](double sum, const Note& note) { return sum + note.seconds; });
}

} // namespace sound
