// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The device linked into the program, for the targets whose Qt is static.

#include "audio_device.h"

extern "C" platform::SoundOutput* attrattori_make_audio_device();

namespace platform {

std::unique_ptr<SoundOutput> makeAudioDevice() {
    return std::unique_ptr<SoundOutput>(attrattori_make_audio_device());
}

} // namespace platform
