// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound output through Qt Multimedia: a QAudioSink fed in push mode,
// every few milliseconds as much of the synthesis as the device has room
// for. (Pulled from a QIODevice, Qt 6.4's PulseAudio sink missed the first
// sound of a melody started right after another one was stopped, and never
// finished a sweep.)

#include "audio_output.h"

#include "synthesizer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr int bytesPerFrame = channels * 2;
// The device's buffer, and how often it is topped up. The key is heard
// within 20 ms all the same (bench/sound): what is written goes out at once.
// At 100 ms and every 10 ms, a sweep, whose cursor repaints the plot as it
// goes, underran and took twice its time.
constexpr int bufferMilliseconds = 200;
constexpr int feedMilliseconds = 5;
// Silence after the last note, so that the device plays out its tail.
constexpr std::size_t tailFrames = sampleRate / 10;

} // namespace

struct AudioOutput::Device {
    bool tried = false;
    const char* why = "";
    bool failed = false;
    std::optional<QAudioSink> sink;
    QIODevice* io = nullptr;
    std::optional<sound::Synthesizer> synthesizer;
    std::size_t tailLeft = 0;
    QTimer feeder;
    std::vector<std::int16_t> block;

    void sayUnavailable(const char* why) {
        if (failed)
            return;
        failed = true;
        (void)std::fprintf(stderr, "attrattori: audio non disponibile (%s)\n", why);
    }

    // False when there is no sound; said once, when a melody was asked for.
    bool open(bool toPlay) {
        if (tried) {
            if (toPlay && !sink)
                sayUnavailable(why);
            return sink.has_value() && !failed;
        }
        tried = true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (device.isNull() || !device.isFormatSupported(format)) {
            why = device.isNull() ? "nessun dispositivo audio"
                                  : "formato non supportato dal dispositivo";
            if (toPlay)
                sayUnavailable(why);
            return false;
        }
        sink.emplace(device, format);
        // The program's output lives in a static, past the application: Qt's
        // sound system is let go with the application, not after it.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, &feeder,
                         [this] { release(); });
        sink->setBufferSize(qsizetype{sampleRate} * bufferMilliseconds / 1000 * bytesPerFrame);
        QObject::connect(&*sink, &QAudioSink::stateChanged, &*sink, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && sink->error() != QAudio::NoError &&
                sink->error() != QAudio::UnderrunError)
                fail();
            // Played out: the device is let go until the next melody.
            if (state == QAudio::IdleState && !synthesizer)
                sink->stop();
        });
        feeder.setInterval(feedMilliseconds);
        feeder.setTimerType(Qt::PreciseTimer);
        QObject::connect(&feeder, &QTimer::timeout, &feeder, [this] { feed(); });
        return true;
    }

    void feed() {
        if (!synthesizer || io == nullptr)
            return;
        const auto frames = static_cast<std::size_t>(sink->bytesFree() / bytesPerFrame);
        block.resize(frames * channels);
        std::size_t written = synthesizer->render(block.data(), frames);
        while (written < frames && tailLeft > 0) {
            block[2 * written] = block[2 * written + 1] = 0;
            ++written;
            --tailLeft;
        }
        if (written > 0)
            io->write(reinterpret_cast<const char*>(block.data()),
                      static_cast<qint64>(written) * bytesPerFrame);
        if (synthesizer->finished() && tailLeft == 0)
            finish();
    }

    void release() {
        finish();
        io = nullptr;
        sink.reset();
        tried = false;
    }

    void finish() {
        feeder.stop();
        synthesizer.reset();
    }

    void fail() { sayUnavailable("il dispositivo audio non risponde"); }
};

AudioOutput::AudioOutput() : device_(std::make_unique<Device>()) {}

AudioOutput::~AudioOutput() {
    if (device_->sink)
        device_->sink->stop();
}

void AudioOutput::prepare() {
    device_->open(false);
}

bool AudioOutput::play(sound::Melody melody) {
    Device& d = *device_;
    if (!d.open(true))
        return false;
    d.finish();
    d.sink->stop();
    // Before the start, whose first state is idle: a melody is there.
    d.synthesizer.emplace(std::move(melody), sampleRate);
    d.tailLeft = tailFrames;
    d.io = d.sink->start();
    if (d.io == nullptr || d.sink->error() != QAudio::NoError) {
        d.finish();
        d.fail();
        return false;
    }
    d.feed();
    d.feeder.start();
    return !d.failed;
}

void AudioOutput::stop() {
    Device& d = *device_;
    d.finish();
    if (d.sink)
        d.sink->stop();
    d.io = nullptr;
}

bool AudioOutput::playing() const {
    const Device& d = *device_;
    return d.synthesizer && !d.synthesizer->finished();
}

int AudioOutput::mark() const {
    return playing() ? device_->synthesizer->currentMark() : -1;
}

bool AudioOutput::unavailable() const {
    return device_->tried && (!device_->sink || device_->failed);
}

} // namespace platform
