// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a plot plays: a sequence of notes, each a value in each channel. A
// value v of [0, 1] sounds at pitchOf(v); any other value (NaN too) is a
// short low click.

#include <vector>

namespace sound {

// f = 220·4^v: v = 0 at 220 Hz, v = 1 at 880 Hz, two octaves.
double pitchOf(double v);
// Whether v sounds as a tone; otherwise it is a click.
bool isTone(double v);

struct Note {
    double seconds = 0;
    // The values at the start and at the end, left and right: the same for
    // a held note; a glide's pitch moves from one to the other.
    double left = 0;
    double right = 0;
    double leftEnd = 0;
    double rightEnd = 0;
    // Goes on from the note before without a fade, at the same phase: the
    // pieces of one glide.
    bool joined = false;
    // What the note stands for on its plot, for the plot to follow it (a
    // sweep's cursor column); -1 for nothing.
    int mark = -1;
};

using Melody = std::vector<Note>;

// One value in both channels.
Note heldNote(double v, double seconds, int mark = -1);
// One value in each channel.
Note stereoNote(double left, double right, double seconds);
// A glide through the values, evenly spaced in time over the seconds, in
// both channels.
Melody glideThrough(const std::vector<double>& values, double seconds);
// The values one after the other, each held for the seconds, both channels.
Melody notesOf(const std::vector<double>& values, double secondsEach);

double melodySeconds(const Melody& melody);

} // namespace sound
