// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound device through Qt Multimedia, built as a module of its own
// (audio_device.h): a QAudioSink fed in push mode,
// every few milliseconds as much of the synthesis as the device has room
// for. (Pulled from a QIODevice, Qt 6.4's PulseAudio sink missed the first
// sound of a melody started right after another one was stopped, and never
// finished a sweep.)

#include "audio_device.h"

#include "synthesizer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <vector>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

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

// Whether the sound system Qt's device needs is there: in a browser, Web
// Audio, which Qt's WebAssembly device constructs without asking (and throws
// where there is none).
bool soundSystemPresent() {
#ifdef Q_OS_WASM
    const emscripten::val window = emscripten::val::global("window");
    return window["AudioContext"].as<bool>() || window["webkitAudioContext"].as<bool>();
#else
    return true;
#endif
}

// Qt's own warnings on this thread while it looks for a device: held back,
// and passed on once a device is found. Without one the program says so
// itself, once, and Qt's PulseAudio would add a line of its own
// ("pa_context_connect() failed", in no category a filter could name).
class HeldMessages {
public:
    HeldMessages() : thread_(QThread::currentThread()) {
        held = this;
        previous_ = qInstallMessageHandler(&HeldMessages::receive);
    }
    ~HeldMessages() {
        qInstallMessageHandler(previous_);
        held = nullptr;
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    HeldMessages(HeldMessages&&) = delete;
    HeldMessages& operator=(HeldMessages&&) = delete;

    void passOn() const {
        for (const Message& message : messages_) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            previous_(message.type, context, message.text);
        }
    }

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (held->thread_ != QThread::currentThread() || type == QtFatalMsg) {
            held->previous_(type, context, text);
            return;
        }
        held->messages_.push_back({type, QByteArray(context.category), text});
    }

    static inline HeldMessages* held = nullptr;
    QThread* thread_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Message> messages_;
};

struct Device {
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
        if (!soundSystemPresent()) {
            why = "il browser non ha Web Audio";
            if (toPlay)
                sayUnavailable(why);
            return false;
        }
        const HeldMessages qtMessages;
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
        qtMessages.passOn();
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

class QtAudioDevice final : public SoundOutput {
public:
    QtAudioDevice() = default;
    ~QtAudioDevice() override {
        if (d_.sink)
            d_.sink->stop();
    }
    QtAudioDevice(const QtAudioDevice&) = delete;
    QtAudioDevice& operator=(const QtAudioDevice&) = delete;
    QtAudioDevice(QtAudioDevice&&) = delete;
    QtAudioDevice& operator=(QtAudioDevice&&) = delete;

    void prepare() override { d_.open(false); }

    bool play(sound::Melody melody) override {
        if (!d_.open(true))
            return false;
        d_.finish();
        d_.sink->stop();
        // Before the start, whose first state is idle: a melody is there.
        d_.synthesizer.emplace(std::move(melody), sampleRate);
        d_.tailLeft = tailFrames;
        d_.io = d_.sink->start();
        // An underrun is no fault: a sink may report one as it starts,
        // empty (Qt's WebAssembly sink does).
        const QAudio::Error error = d_.sink->error();
        if (d_.io == nullptr || (error != QAudio::NoError && error != QAudio::UnderrunError)) {
            d_.finish();
            d_.fail();
            return false;
        }
        d_.feed();
        d_.feeder.start();
        return !d_.failed;
    }

    void stop() override {
        d_.finish();
        if (d_.sink)
            d_.sink->stop();
        d_.io = nullptr;
    }

    bool playing() const override { return d_.synthesizer && !d_.synthesizer->finished(); }

    int mark() const override { return playing() ? d_.synthesizer->currentMark() : -1; }

    bool unavailable() const override { return d_.tried && (!d_.sink || d_.failed); }

private:
    Device d_;
};

} // namespace

} // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundOutput* attrattori_make_audio_device() {
    return new platform::QtAudioDevice;
}
