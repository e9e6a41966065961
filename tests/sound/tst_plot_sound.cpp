// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The plots heard through the real sound output: each test presses H on a
// focused plot, records what a PulseAudio null sink plays (parec of its
// monitor, started by with_pulseaudio.sh) and finds each note's frequency,
// which it holds to f(v) = 220·4^v for the values the logistic map gives,
// computed here from the map itself. Without a sound device, H leaves the
// program working and says so once.

#include "accessibility.h"
#include "audio_output.h"
#include "default_locale.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "heard_notes.h"
#include "orbits_parting.h"
#include "r_from_press.h"
#include "screens.h"
#include "sound_recorder.h"

#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The fake services with the program's real sound.
struct SoundingServices : fixture::FakeServices {
    platform::SoundOutput& sound() override { return audio; }
    platform::AudioOutput audio;
};

using heard::Recording;
using heard::recordRate;

// Whether the test runs inside with_pulseaudio.sh.
bool insideSoundServer() {
    return qEnvironmentVariableIsSet("ATTRATTORI_RECORDINGS");
}

} // namespace

class TstPlotSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bifurcationColumn_data();
    void bifurcationColumn();
    void parabolaGlide();
    void traceGlide();
    void orbitsPart();
    void noDevice();

private:
    // Records while H is pressed on the focused box, for the seconds.
    Recording hear(platform::PictureBox& box, double seconds);
    fixture::DefaultLocale italian{QLocale(QLocale::Italian, QLocale::Italy)};
};

// Qt's PulseAudio holds the first stream of a process for about 1.5 s after
// it first connects (the program connects soon after a plot is shown): the
// tests start once a first tone has been heard, as a student's first key
// comes later.
void TstPlotSound::initTestCase() {
    if (!insideSoundServer())
        return;
    test_sound::Recorder recorder(1, recordRate);
    QVERIFY2(recorder.started(), qPrintable(recorder.error()));
    platform::AudioOutput first;
    const auto heard = [&recorder] {
        const QByteArray bytes = recorder.take();
        const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
        return std::any_of(s, s + bytes.size() / 2, [](qint16 v) { return std::abs(v) > 1000; });
    };
    bool any = false;
    for (int attempt = 0; attempt < 30 && !any; ++attempt) {
        if (!first.playing())
            QVERIFY(first.play({sound::heldNote(0.5, 0.3)}));
        QTest::qWait(300);
        any = heard();
    }
    first.stop();
    QVERIFY2(any, "no tone reached the sink in 9 s");
}

void TstPlotSound::init() {
    if (!insideSoundServer() && QByteArray(QTest::currentTestFunction()) != "noDevice")
        QFAIL("run under with_pulseaudio.sh");
}

Recording TstPlotSound::hear(platform::PictureBox& box, double seconds) {
    test_sound::Recorder recorder(2, recordRate);
    [&] { QVERIFY2(recorder.started(), qPrintable(recorder.error())); }();
    // The recording stream is up before the key.
    box.setFocus(Qt::TabFocusReason);
    QTest::qWait(400);
    // What was recorded up to the key: the frame the key came at, or later.
    QByteArray bytes = recorder.take();
    const long keyFrame = static_cast<long>(bytes.size() / 4);
    QTest::keyClick(&box, Qt::Key_H);
    [&] { QVERIFY(box.soundPlaying()); }();
    QTest::qWait(static_cast<int>(seconds * 1000) + 500);
    bytes += recorder.take();
    recorder.stop();
    // Kept for a look when asked.
    const QString keep = qEnvironmentVariable("ATTRATTORI_KEEP_RECORDING");
    if (QFile kept(keep); !keep.isEmpty() && kept.open(QIODevice::WriteOnly))
        kept.write(bytes);
    Recording recording = heard::fromRaw(bytes);
    // A figure, not a check: from the key to the first sound recorded, an
    // upper bound (the recorder's 20 ms and its writes included).
    if (const long onset = recording.onset(); onset >= keyFrame)
        qInfo("key to sound: %.0f ms", 1000.0 * static_cast<double>(onset - keyFrame) / recordRate);
    return recording;
}

void TstPlotSound::bifurcationColumn_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("tones");
    QTest::newRow("R = 2,8: one tone") << 2.8 << 1;
    QTest::newRow("R = 3,2: two alternating") << 3.2 << 2;
    QTest::newRow("R = 3,5: four") << 3.5 << 4;
}

// Sixteen notes, eight a second, each at the pitch of one of the attractor's
// values, every value heard; a cycle's values take turns.
void TstPlotSound::bifurcationColumn() {
    QFETCH(double, r);
    QFETCH(int, tones);
    fixture::ActiveScreen<frmAttrattori, SoundingServices> screen;
    QVERIFY(screen.ready());
    platform::PictureBox& pic2 = *screen.ui.Pic2;
    const int width = pic2.clientWidth();
    const int column = static_cast<int>(std::lround((r - 2.0) / 2.0 * width));
    pic2.setCursorPixel(QPoint(column, pic2.clientHeight() / 2));
    QCOMPARE(pic2.cursorWords(), QStringLiteral("R = %1").arg(QLocale().toString(r, 'f', 2)));
    QCOMPARE(static_cast<int>(heard::attractorValues(r).size()), tones);
    const heard::Verdict verdict = heard::bifurcationColumn(hear(pic2, 2.0), r);
    qInfo("%s", qPrintable(verdict.heard.join(QLatin1Char('\n'))));
    QVERIFY2(verdict.fault.isEmpty(), qPrintable(verdict.fault));
}

// Only the parabola: a two-second glide up to f(R/4) at the middle and down
// again, along y = R·x·(1 − x).
void TstPlotSound::parabolaGlide() {
    fixture::ActiveScreen<frmAttrattori, SoundingServices> screen;
    QVERIFY(screen.ready());
    screen.ui.Text1->setText(QStringLiteral("3,2"));
    screen.frm.CmdInizio_Click();
    const heard::Verdict verdict = heard::parabolaGlide(hear(*screen.ui.Pic1, 2.0), 3.2);
    qInfo("%s", qPrintable(verdict.heard.join(QLatin1Char('\n'))));
    QVERIFY2(verdict.fault.isEmpty(), qPrintable(verdict.fault));
}

// The trace at R = 3,57: a four-second glide through the hundredth iterate
// from the left edge to the right, one start point per unit across.
void TstPlotSound::traceGlide() {
    fixture::ActiveScreen<FrmOscilla, SoundingServices> screen;
    QVERIFY(screen.ready());
    screen.ui.txtR->setText(QStringLiteral("3,57"));
    screen.frm.cmdTraccia_Click();
    platform::PictureBox& picture1 = *screen.ui.Picture1;
    const heard::Verdict verdict =
        heard::traceGlide(hear(picture1, 4.0), 3.57, picture1.ScaleWidth());
    qInfo("%s", qPrintable(verdict.heard.join(QLatin1Char('\n'))));
    QVERIFY2(verdict.fault.isEmpty(), qPrintable(verdict.fault));
}

// Two orbits from 0,123 and 0,1231: step by step, four a second, the older in
// the left channel and the newer in the right; one tone until they part at
// the step the description names.
void TstPlotSound::orbitsPart() {
    fixture::ActiveScreen<frm4, SoundingServices> screen;
    QVERIFY(screen.ready());
    screen.frm.cmdVai_Click();
    screen.ui.optVerde->setChecked(true);
    screen.ui.txtx0->setText(QStringLiteral("0,1231"));
    screen.frm.cmdVai_Click();
    const std::optional<std::int16_t> parting = logistic::partingStep(0.123, 0.1231);
    QVERIFY(parting);
    QVERIFY(screen.ui.pic1->accessibleDescription().endsWith(
        QStringLiteral("al passo %1").arg(*parting)));
    const heard::Verdict verdict =
        heard::orbitsPart(hear(*screen.ui.pic1, (*parting + 4) * 0.25), 0.123, 0.1231);
    qInfo("%s", qPrintable(verdict.heard.join(QLatin1Char('\n'))));
    QVERIFY2(verdict.fault.isEmpty(), qPrintable(verdict.fault));
}

// Without a sound server the program goes on: H plays nothing, the
// description says so, and the message is printed once, alone (checked in a child
// process of this test, which reads its standard error). It runs outside
// with_pulseaudio.sh, as tst_plot_sound_no_device: a Windows program under
// Wine reaches the sound server named in the Linux environment it was
// started in, which its children inherit whatever it gives them.
void TstPlotSound::noDevice() {
    if (insideSoundServer())
        QSKIP("run by tst_plot_sound_no_device, where no sound server answers");
    if (qEnvironmentVariableIsSet("ATTRATTORI_NO_DEVICE")) {
        platform::installAccessibility();
        fixture::ActiveScreen<frmAttrattori, SoundingServices> screen;
        QVERIFY(screen.ready());
        platform::PictureBox& pic2 = *screen.ui.Pic2;
        pic2.setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&pic2, Qt::Key_H);
            QVERIFY(!pic2.soundPlaying());
        }
        QTest::keyClick(&pic2, Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(QAccessible::queryAccessibleInterface(&pic2)->text(QAccessible::Description),
                 QStringLiteral("Diagramma di biforcazione in grigio; audio non disponibile"));
        // The screen still works.
        screen.frm.Command1_Click();
        QVERIFY(pic2.holdsDrawing());
        return;
    }
    // The child's platform and report by its arguments: a Windows test under
    // Wine passes its children no QT_* variable, and Qt Test's output there
    // reaches a file only.
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("report.txt"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ATTRATTORI_NO_DEVICE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/socket"));
    // A runtime folder of its own (the folder is made private), or Qt says
    // on standard error that there is none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                 QStringLiteral("noDevice"), QStringLiteral("-o"),
                 report + QStringLiteral(",txt")});
    QVERIFY(child.waitForFinished(60000));
    QFile reportFile(report);
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    const QString out = QString::fromLocal8Bit(reportFile.readAll());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(out + err));
    // The program's line alone: Qt's own warning on the failed connection
    // (which QtTest logs as a QWARN line) is not added to it. The Windows
    // offscreen platform's note that it has no font folder (the program
    // brings its fonts) is no part of the sound.
    QCOMPARE(err.count(QStringLiteral("attrattori: audio non disponibile")), 1);
    const QStringList warnings =
        out.split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^QWARN(?!.*QFontDatabase)")));
    QVERIFY2(err.trimmed().count(QLatin1Char('\n')) == 0 && warnings.isEmpty(),
             qPrintable(out + err));
}

QTEST_MAIN(TstPlotSound)
#include "tst_plot_sound.moc"
