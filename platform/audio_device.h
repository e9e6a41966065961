// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound device behind AudioOutput. On the desktop it is a module of its
// own that the program loads when a plot first needs it: linked into the
// program, Qt Multimedia and the sound system's client libraries cost every
// start about 4 MB of memory (bench/startup), sound or not. Where Qt is
// linked statically, a module would carry a second Qt: it is linked in.

#include "melody.h"

#include <memory>

namespace platform {

class AudioDevice {
public:
    AudioDevice() = default;
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    AudioDevice(AudioDevice&&) = delete;
    AudioDevice& operator=(AudioDevice&&) = delete;

    // As AudioOutput's own (audio_output.h).
    virtual void prepare() = 0;
    virtual bool play(sound::Melody melody) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual int mark() const = 0;
    virtual bool unavailable() const = 0;
};

// The device's one entry point (audio_device_qt.cpp): a new device, the
// caller's to delete.
using MakeAudioDevice = AudioDevice* (*)();
constexpr const char* makeAudioDeviceName = "attrattori_make_audio_device";

// A new device, from the module or the program (audio_device_module.cpp,
// audio_device_linked.cpp); null when the module is missing.
std::unique_ptr<AudioDevice> makeAudioDevice();

} // namespace platform
