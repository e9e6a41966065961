// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The plots' sound, measured with the program's real sound output inside a
// PulseAudio whose null sink is recorded (run by bench/sound):
//   - from the process's first H, pressed right after the diagram takes the
//     focus, to its first sound (one figure, no target: Qt's first stream is
//     slow to start);
//   - from the H key on the start screen's diagram, focused a while before,
//     to its first sound at the
//     sink, against the same for a bare Qt stream started with a tone of the
//     same synthesis: "key-to-sound = T ms", "key-to-sound/bare-stream = R";
//   - the processor time of the process during a Shift+H sweep against its
//     wall time: "sweep cpu = P %".
// The time to the sound runs from the key to the moment the recorder handed
// over the first loud frame: an upper bound, the recorder's own latency (20 ms
// asked) and its 5 ms polling included.

#include "audio_output.h"
#include "bifurcation.h"
#include "frm_attrattori.h"
#include "picture_box.h"
#include "processor.h"
#include "screen_layout.h"
#include "sound_recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int recordRate = 8000;
constexpr int runs = 9;

// The monitor of the default sink, as it arrives.
class Recorder {
public:
    Recorder() { recorder_.started(); }
    void take() {
        const QByteArray bytes = recorder_.take();
        const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
        samples_.insert(samples_.end(), s, s + bytes.size() / 2);
    }
    std::size_t count() {
        take();
        return samples_.size();
    }
    // Milliseconds from since to the delivery of the first loud sample from
    // index from on, waiting up to the milliseconds for it.
    std::optional<double> firstLoudFrom(std::size_t from, const QElapsedTimer& since,
                                        int waitMs = 1000) {
        while (since.elapsed() < waitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(5);
            take();
            for (std::size_t i = from; i < samples_.size(); ++i)
                if (std::abs(samples_[i]) > 1000)
                    return static_cast<double>(since.nsecsElapsed()) / 1e6;
        }
        return std::nullopt;
    }

private:
    test_sound::Recorder recorder_{1, recordRate};
    std::vector<qint16> samples_;
};

// The event loop, idle but for what is due, for the milliseconds.
void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds from start() to its first sound at the sink, each run after
// the last has ended.
template <typename Start, typename Stop>
std::vector<double> latencies(Recorder& recorder, Start&& start, Stop&& stop) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        idle(300);
        const std::size_t at = recorder.count();
        QElapsedTimer since;
        since.start();
        start();
        const std::optional<double> loud = recorder.firstLoudFrom(at, since);
        stop();
        if (loud)
            ms.push_back(*loud);
    }
    return ms;
}

// The processor time of the process so far, in seconds. Windows' clock()
// is the wall time since the start.
double processSeconds() {
#ifdef Q_OS_WIN
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return 0;
    const auto ticks = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) * 1e-7; // 100 ns ticks
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

void press(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(box, &up);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Each line as it is printed, for a run that is cut short.
    (void)std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (const std::string& line : bench::processorLines())
        std::printf("%s\n", line.c_str());
    std::printf("Qt %s\n", qVersion());

    frmAttrattori screen;
    screen.Load();
    screen.Show();
    auto* pic2 = screen.findChild<platform::PictureBox*>(QStringLiteral("Pic2"));
    Recorder recorder;
    idle(500);
    // The first key of all, right after the focus that connects the output:
    // Qt's PulseAudio holds a process's first stream for a while.
    pic2->setFocus(Qt::TabFocusReason);
    {
        const std::size_t at = recorder.count();
        QElapsedTimer since;
        since.start();
        press(pic2, Qt::Key_H);
        const std::optional<double> loud = recorder.firstLoudFrom(at, since, 5000);
        press(pic2, Qt::Key_Escape);
        if (loud)
            std::printf("first key, right after the focus: %.1f ms\n", *loud);
        else
            std::printf("first key, right after the focus: nothing heard within 5 s\n");
    }
    // Past Qt's slow first answer from the sound server.
    idle(2500);

    // The bare stream: the same output, a tone started directly.
    platform::AudioOutput bare;
    bare.prepare();
    idle(2000);
    const std::vector<double> bareMs = latencies(
        recorder, [&] { bare.play({sound::heldNote(0.5, 0.3)}); }, [&] { bare.stop(); });
    const std::vector<double> keyMs = latencies(
        recorder, [&] { press(pic2, Qt::Key_H); }, [&] { press(pic2, Qt::Key_Escape); });
    if (bareMs.empty() || keyMs.empty()) {
        (void)std::fprintf(stderr, "sound: nothing was heard\n");
        return 1;
    }
    std::printf("bare stream: median %.1f ms of %zu\n", median(bareMs), bareMs.size());
    std::printf("key-to-sound = %.1f ms (median of %zu; worst %.1f ms)\n", median(keyMs),
                keyMs.size(), *std::max_element(keyMs.begin(), keyMs.end()));
    std::printf("key-to-sound/bare-stream = %.2f\n", median(keyMs) / median(bareMs));

    // A sweep from the middle to the right edge: ten seconds.
    const int from = pic2->clientWidth() / 2;
    pic2->setCursorPixel(QPoint(from, pic2->clientHeight() / 2));
    const double cpuStart = processSeconds();
    QElapsedTimer wall;
    wall.start();
    press(pic2, Qt::Key_H, Qt::ShiftModifier);
    while (pic2->soundPlaying())
        idle(50);
    const double cpu = processSeconds() - cpuStart;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("sweep: %.1f s (its notes %.1f s), cursor at column %d of %d\n", seconds,
                sound::melodySeconds(bifurcationSweep(pic2->clientWidth(), from)),
                pic2->cursorPixel().x(), pic2->clientWidth());
    std::printf("sweep cpu = %.2f %%\n", 100.0 * cpu / seconds);
    return 0;
}
