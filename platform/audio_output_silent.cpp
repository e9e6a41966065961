// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output of a build without Qt Multimedia: always unavailable,
// said once on standard error when a plot is first asked to play.

#include "audio_output.h"

#include <cstdio>

namespace platform {

struct AudioOutput::Device {
    bool said = false;
};

AudioOutput::AudioOutput() : device_(std::make_unique<Device>()) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::prepare() {}

bool AudioOutput::play(sound::Melody) {
    if (!device_->said) {
        device_->said = true;
        (void)std::fprintf(stderr, "attrattori: audio non disponibile (costruito senza audio)\n");
    }
    return false;
}

void AudioOutput::stop() {}

bool AudioOutput::playing() const {
    return false;
}

int AudioOutput::mark() const {
    return -1;
}

bool AudioOutput::unavailable() const {
    return device_->said;
}

} // namespace platform
