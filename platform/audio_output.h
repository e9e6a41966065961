// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's sound output, which the services hand out. Without a sound
// device, or when the device fails, it stays silent, says so once on
// standard error, and reports itself unavailable; the program goes on.

#include "sound_output.h"

#include <memory>

namespace platform {

class AudioOutput final : public SoundOutput {
public:
    AudioOutput();
    ~AudioOutput() override;

    bool play(sound::Melody melody) override;
    void prepare() override;
    void stop() override;
    bool playing() const override;
    int mark() const override;
    bool unavailable() const override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace platform
