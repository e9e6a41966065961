// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound device behind AudioOutput, itself a SoundOutput. On the desktop
// it is a module of its own that the program loads when a plot first needs
// it: linked into the program, Qt Multimedia and the sound system's client libraries cost every
// start about 4 MB of memory (bench/startup), sound or not. Where Qt is
// linked statically, a module would carry a second Qt: it is linked in.

#include "sound_output.h"

#include <memory>

namespace platform {

// The device's one entry point (audio_device_qt.cpp): a new device, the
// caller's to delete.
using MakeAudioDevice = SoundOutput* (*)();
constexpr const char* makeAudioDeviceName = "attrattori_make_audio_device";

// A new device, from the module or the program (audio_device_module.cpp,
// audio_device_linked.cpp); null when the module is missing.
std::unique_ptr<SoundOutput> makeAudioDevice();

} // namespace platform
