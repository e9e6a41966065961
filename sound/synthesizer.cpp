// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sound {

namespace {

constexpr std::size_t tableSize = 2048;

// One turn of a sine, with one entry more for the interpolation at its end.
const std::array<double, tableSize + 1>& sineTable() {
    // Built once, on the first call; later calls only read it.
    static const std::array<double, tableSize + 1> table = [] {
        std::array<double, tableSize + 1> t{};
        const double turn = 2.0 * std::acos(-1.0);
        for (std::size_t i = 0; i <= tableSize; ++i)
            t[i] = std::sin(turn * static_cast<double>(i) / tableSize);
        return t;
    }();
    return table;
}

// The phase must lie in [0, 1). A phase of 0.25 gives entry 512, the sine's peak; the last
// interval, from entry 2047, reads the extra entry 2048, while a phase of 1 would read past the
// table.
double sineOfTurns(double phase) {
    const double at = phase * tableSize;
    const auto i = static_cast<std::size_t>(at);
    const double fraction = at - static_cast<double>(i);
    const auto& table = sineTable();
    return table[i] + (table[i + 1] - table[i]) * fraction;
}

std::int16_t toSample(double value) {
    // Clamping comes before scaling, so a value beyond ±1 saturates at ±32767 instead of
    // overflowing the 16-bit sample.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

} // namespace

// The duration test is a negated >=, so a NaN duration is dropped as well. At 44100 samples a
// second, a note of 0.00002 seconds comes to 0.882 samples and goes.
Synthesizer::Synthesizer(Melody melody, int sampleRate)
    : melody_(std::move(melody)), rate_(sampleRate) {
    // Notes too short for one sample are dropped, so that each note has some.
    melody_.erase(std::remove_if(melody_.begin(), melody_.end(),
                                 [this](const Note& n) { return !(n.seconds * rate_ >= 1.0); }),
                  melody_.end());
    if (!melody_.empty())
        length_ = static_cast<std::size_t>(std::lround(melody_.front().seconds * rate_));
}

int Synthesizer::currentMark() const {
    return finished() ? -1 : melody_[note_].mark;
}

double Synthesizer::envelope(std::size_t position, std::size_t length) const {
    const Note& note = melody_[note_];
    const bool nextJoined = note_ + 1 < melody_.size() && melody_[note_ + 1].joined;
    // The fade is at most half the note, so the two ramps meet without overlapping. For 100
    // samples and a longer fadeSeconds it is 50, and the half-sample offsets give the first and
    // last samples the same level, 0.5 / 50 = 0.01.
    const double fade = std::min(fadeSeconds * rate_, static_cast<double>(length) / 2.0);
    double level = 1.0;
    if (!note.joined)
        level = std::min(level, (static_cast<double>(position) + 0.5) / fade);
    if (!nextJoined)
        level = std::min(level, (static_cast<double>(length - position) - 0.5) / fade);
    return std::clamp(level, 0.0, 1.0);
}

double Synthesizer::sample(Channel& channel, double from, double to, double t, double envelope,
                           double sinceStart) {
    const double v = from + (to - from) * t;
    // Both ends are tested, not v, so a glide with one end outside [0, 1] is a click throughout
    // and leaves the channel's phase alone.
    if (!isTone(from) || !isTone(to)) {
        // The click: a decaying burst at the note's start, then silence.
        if (sinceStart >= clickSeconds)
            return 0.0;
        const double s = sineOfTurns(std::fmod(clickPitch * sinceStart, 1.0));
        return s * toneLevel * std::exp(-sinceStart / (clickSeconds / 4.0));
    }
    const double s = sineOfTurns(channel.phase);
    // The phase is accumulated rather than computed from the time, so the wave stays continuous
    // while a glide changes pitch. Removing the whole turns keeps it in the range sineOfTurns
    // needs.
    channel.phase += pitchOf(v) / rate_;
    channel.phase -= std::floor(channel.phase);
    return s * toneLevel * envelope;
}

// note_ and position_ persist between calls, so a buffer may end in the middle of a note and the
// next call resumes there. out needs room for 2 · frames samples, left and right interleaved; a
// result below frames means the melody has ended.
std::size_t Synthesizer::render(std::int16_t* out, std::size_t frames) {
    std::size_t written = 0;
    while (written < frames && !finished()) {
        const Note& note = melody_[note_];
        if (position_ == 0 && !note.joined) {
            // A new tone starts from a zero crossing.
            left_.phase = 0;
            right_.phase = 0;
        }
        for (; position_ < length_ && written < frames; ++position_, ++written) {
            const double t = static_cast<double>(position_) / static_cast<double>(length_);
            const double since = static_cast<double>(position_) / rate_;
            const double e = envelope(position_, length_);
            out[2 * written] = toSample(sample(left_, note.left, note.leftEnd, t, e, since));
            out[2 * written + 1] = toSample(sample(right_, note.right, note.rightEnd, t, e, since));
        }
        if (position_ == length_) {
            ++note_;
            position_ = 0;
            // finished() is asked first because note_ may now be past the last note.
            length_ = finished() ? 0
                                 : static_cast<std::size_t>(
                                       std::max(1L, std::lround(melody_[note_].seconds * rate_)));
        }
    }
    return written;
}

} // namespace sound
