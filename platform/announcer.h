// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Words a screen reader speaks at once, wherever the focus is: what a button
// drew, how a search goes on and ends, a button's new caption. Qt 6.4 has no
// announcement call, and a screen reader speaks a changed name or
// description only of the focused control (and Qt sends it the object, not
// the text). What Orca does speak unasked is a notification shown: the
// announcer is one, an object of its screen with no widget and no pixel,
// that tells the screen reader it is shown again with each new text.

#include <QObject>
#include <QString>

class QWidget;

namespace platform {

class Announcer : public QObject {
    Q_OBJECT
public:
    // Of the screen whose window the screen reader names with the words.
    explicit Announcer(QWidget& screen);

    // Spoken once; an empty text says nothing.
    void announce(const QString& text);
    // The latest words, what the notification reads now.
    const QString& text() const { return text_; }

    QWidget& screen() const { return screen_; }

signals:
    // Each text as it is announced.
    void announced(const QString& text);

private:
    QWidget& screen_;
    QString text_;
};

} // namespace platform
