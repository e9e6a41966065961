// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the browser benchmark (bench/browser), and the same on the desktop:
// with ATTRATTORI_TIME_CLICKS=1 in the environment, each button of a
// watched screen (the start screen) prints how long its click handlers ran,
//   attrattori: Disegna Logistica 2.812 ms
// from its released() signal, which Qt emits just before clicked(), to a slot
// on clicked() connected after the screen's own. Neither Qt's delivery of the
// press nor the painting that follows is counted.

#include <QAbstractButton>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>

class ClickTimer : public QObject {
public:
    void watch(QWidget& screen) {
        if (qEnvironmentVariableIntValue("ATTRATTORI_TIME_CLICKS") != 1)
            return;
        for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
            connect(button, &QAbstractButton::released, this,
                    [this] { started_ = std::chrono::steady_clock::now(); });
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - started_;
                // NOLINTNEXTLINE(cert-err33-c): a missing line is the benchmark's to report
                std::printf("attrattori: %s %.3f ms\n", qPrintable(button->text().simplified()),
                            took.count());
                std::fflush(stdout); // NOLINT(cert-err33-c)
            });
        }
    }

private:
    std::chrono::steady_clock::time_point started_;
};
