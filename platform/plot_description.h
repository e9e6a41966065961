// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A plot's accessible description: what its screen says is drawn on it now.
// The screen words it from its own plain values after each drawing; when the
// box goes back to its background because its screen is shown again, the
// screen forgets what it had drawn and the words go back with it. Kept by the
// screen, which outlives nothing of the box.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class PictureBox;

// The parts of a description as one sentence: joined with "; ", the first
// letter a capital.
QString descriptionSentence(const QStringList& parts);

class PlotDescription : public QObject {
    Q_OBJECT
public:
    // compose words what is drawn now; forget drops the screen's record of
    // it. The description is composed at once.
    PlotDescription(PictureBox& box, std::function<QString()> compose,
                    std::function<void()> forget);

    // After a drawing: the description composed anew. A screen reader is told
    // once, and only when the words change.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox& box_;
    std::function<QString()> compose_;
    std::function<void()> forget_;
};

} // namespace platform
