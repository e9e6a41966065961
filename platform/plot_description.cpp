// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_description.h"

#include "picture_box.h"

#include <QEvent>

#include <utility>

namespace platform {

QString descriptionSentence(const QStringList& parts) {
    QString text = parts.join(QStringLiteral("; "));
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

PlotDescription::PlotDescription(PictureBox& box, std::function<QString()> compose,
                                 std::function<void()> forget)
    : box_(box), compose_(std::move(compose)), forget_(std::move(forget)) {
    box_.installEventFilter(this);
    update();
}

void PlotDescription::update() {
    // Qt tells a screen reader of every description set, the same one again
    // too: only a change is set.
    const QString text = compose_();
    if (text != box_.accessibleDescription())
        box_.setAccessibleDescription(text);
}

bool PlotDescription::eventFilter(QObject* watched, QEvent* event) {
    // The box drops its drawing on the same show, a restore from the task bar
    // (spontaneous) excepted.
    if (watched == &box_ && event->type() == QEvent::Show && !event->spontaneous()) {
        forget_();
        update();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
