// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound test and the sound benchmark record with, inside
// with_pulseaudio.sh: parec of the null sink's monitor, raw 16-bit samples
// into a file of the folder the script gives, by the path it gives. A
// Windows program under Wine starts it too (Wine runs a Linux program it is
// asked to start) and reads the file through Wine's drive Z:, which is /;
// the recorder's standard output would not reach it.

#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace test_sound {

class Recorder {
public:
    Recorder(int channels, int rate) : frameBytes_(2 * channels) {
        static int count = 0;
        const QString unixPath = qEnvironmentVariable("ATTRATTORI_RECORDINGS") +
                                 QStringLiteral("/recorded-%1.raw").arg(++count);
#ifdef Q_OS_WIN
        file_.setFileName(QStringLiteral("Z:") + unixPath);
#else
        file_.setFileName(unixPath);
#endif
        parec_.start(qEnvironmentVariable("ATTRATTORI_PAREC", QStringLiteral("parec")),
                     {QStringLiteral("-d"), QStringLiteral("attr.monitor"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                      QStringLiteral("--channels=%1").arg(channels), QStringLiteral("--raw"),
                      QStringLiteral("--latency-msec=20"), unixPath});
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() {
        stop();
    }
    bool started() {
        return parec_.waitForStarted();
    }
    QString error() const {
        return parec_.errorString();
    }
    // The whole frames recorded since the last call.
    QByteArray take() {
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
            return {};
        pending_ += file_.readAll();
        const qsizetype whole = pending_.size() - pending_.size() % frameBytes_;
        QByteArray frames = pending_.left(whole);
        pending_.remove(0, whole);
        return frames;
    }
    // Under Wine the recorder cannot be ended from here: it ends with the
    // sound server when with_pulseaudio.sh does.
    void stop() {
        if (parec_.state() == QProcess::NotRunning)
            return;
        parec_.terminate();
        parec_.waitForFinished(1000);
    }

private:
    int frameBytes_;
    QProcess parec_;
    QFile file_;
    QByteArray pending_;
};

} // namespace test_sound
