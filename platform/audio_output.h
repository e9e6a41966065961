// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's sound output, behind the services seam: one melody at a
// time, synthesised as it plays. Without a sound device, or when the device
// fails, it stays silent, says so once on standard error, and reports
// itself unavailable; the program goes on.

#include "melody.h"

#include <memory>

namespace platform {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Connects to the sound system, without playing: Qt's PulseAudio holds
    // the first stream of a process for about 1.5 s after it first connects.
    void prepare();
    // Replaces what plays with the melody; false when there is no sound.
    bool play(sound::Melody melody);
    void stop();
    // Whether a melody is still being played.
    bool playing() const;
    // The mark of the note being played; -1 when none plays.
    int mark() const;
    // A device was tried and there is none, or it failed.
    bool unavailable() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace platform
