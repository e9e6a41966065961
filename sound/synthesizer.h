// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The synthesis of a melody: sine tones from a table, 10 ms fades at each
// note's ends (none inside a glide), about −12 dBFS; a value outside [0, 1]
// a short low click. Rendered on demand, a block at a time, so that the first
// samples are ready at once and a long sweep costs only what is played.

#include "melody.h"

#include <cstddef>
#include <cstdint>

namespace sound {

// The peak of a tone: −12 dBFS of a 16-bit sample.
constexpr double toneLevel = 0.2512;
constexpr double fadeSeconds = 0.010;
// The click: a short decaying burst below the lowest tone.
constexpr double clickPitch = 110.0;
constexpr double clickSeconds = 0.030;

class Synthesizer {
public:
    Synthesizer(Melody melody, int sampleRate);

    // Writes up to frames stereo frames (left, right, interleaved 16-bit);
    // returns how many, fewer only at the melody's end.
    std::size_t render(std::int16_t* out, std::size_t frames);
    bool finished() const { return note_ >= melody_.size(); }
    // The mark of the note now being rendered; -1 once finished.
    int currentMark() const;
    int sampleRate() const { return rate_; }

private:
    struct Channel {
        double phase = 0; // in turns, [0, 1)
    };
    double sample(Channel& channel, double from, double to, double t, double envelope,
                  double sinceStart);
    double envelope(std::size_t position, std::size_t length) const;

    Melody melody_;
    int rate_;
    std::size_t note_ = 0;
    std::size_t position_ = 0; // the next sample within the note
    std::size_t length_ = 0;   // the note's samples
    Channel left_;
    Channel right_;
};

} // namespace sound
