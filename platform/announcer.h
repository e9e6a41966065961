// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Words a screen reader speaks at once, wherever the focus is: what a button
// drew, how a search goes on and ends, a button's new caption. Qt 6.4 has no
// announcement call, and a screen reader speaks a changed name or
// description only of the focused control (and Qt sends it the object, not
// the text). What Orca does speak unasked is a notification shown: the
// announcer has a few, objects of its screen with no widget and no pixel,
// and tells the screen reader that one of them is shown with each new text.

#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace platform {

class Announcer;

// One notification: the words it was last shown with, kept until its turn
// comes again.
class Notice : public QObject {
    Q_OBJECT
public:
    explicit Notice(Announcer& announcer);

    const QString& text() const { return text_; }
    QWidget& screen() const;

private:
    friend class Announcer;
    QString text_;
};

class Announcer : public QObject {
    Q_OBJECT
public:
    // Of the screen whose window the screen reader names with the words.
    explicit Announcer(QWidget& screen);

    // Spoken once; an empty text says nothing.
    void announce(const QString& text);

    QWidget& screen() const { return screen_; }

signals:
    // Each text as it is announced.
    void announced(const QString& text);

private:
    // Orca reads a notification's words only when it comes to the event,
    // and drops a "shown" of an object that is still waiting when the same
    // object is shown again. Words that follow others closely ("Riprendi",
    // then the search's end a search step later, while Orca is still busy
    // with the key) would then be lost or read as the later ones; each text
    // goes out on the next notice in turn instead.
    static constexpr std::size_t noticeCount = 4;

    QWidget& screen_;
    std::array<Notice*, noticeCount> notices_{};
    std::size_t next_ = 0;
};

} // namespace platform
