// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a plot plays through: one melody at a time, synthesised as it plays.
// The services hand out the program's (AudioOutput, audio_output.h), whose
// device is one too (audio_device.h); tests hand out their own.

#include "melody.h"

namespace platform {

class SoundOutput {
public:
    SoundOutput() = default;
    virtual ~SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    SoundOutput(SoundOutput&&) = delete;
    SoundOutput& operator=(SoundOutput&&) = delete;

    // Replaces what plays with the melody, and returns at once; false when
    // there is no sound (the first time said on standard error).
    virtual bool play(sound::Melody melody) = 0;
    // Connects to the sound system, without playing, and returns at once: Qt's
    // PulseAudio holds the first stream of a process for about 1.5 s after it
    // first connects.
    virtual void prepare() = 0;
    virtual void stop() = 0;
    // Whether a melody is still being played.
    virtual bool playing() const = 0;
    // The mark of the note being played; -1 when none plays.
    virtual int mark() const = 0;
    // A device was tried and there is none, or it failed.
    virtual bool unavailable() const = 0;
};

} // namespace platform
