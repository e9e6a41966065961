// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output of the targets whose Qt has Multimedia: the device
// (audio_device.h) is made the first time a plot asks for it.

#include "audio_output.h"
#include "audio_device.h"

#include <cstdio>

namespace platform {

struct AudioOutput::Device {
    bool loaded = false;
    bool said = false;
    std::unique_ptr<SoundOutput> device;

    // Null when the module is missing; said once, when a melody was asked for.
    SoundOutput* get(bool toPlay) {
        if (!loaded) {
            loaded = true;
            device = makeAudioDevice();
        }
        if (!device && toPlay && !said) {
            said = true;
            (void)std::fprintf(stderr,
                               "attrattori: audio non disponibile (modulo audio mancante)\n");
        }
        return device.get();
    }
};

AudioOutput::AudioOutput() : device_(std::make_unique<Device>()) {}

// A module stays loaded (a QLibrary does not unload it): the device's code
// is still there when the static output goes.
AudioOutput::~AudioOutput() = default;

void AudioOutput::prepare() {
    if (SoundOutput* device = device_->get(false))
        device->prepare();
}

bool AudioOutput::play(sound::Melody melody) {
    SoundOutput* device = device_->get(true);
    return device != nullptr && device->play(std::move(melody));
}

void AudioOutput::stop() {
    if (device_->device)
        device_->device->stop();
}

bool AudioOutput::playing() const {
    return device_->device && device_->device->playing();
}

int AudioOutput::mark() const {
    return device_->device ? device_->device->mark() : -1;
}

bool AudioOutput::unavailable() const {
    if (!device_->loaded)
        return false;
    return !device_->device || device_->device->unavailable();
}

} // namespace platform
