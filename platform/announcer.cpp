// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace platform {

namespace {

// The notification: named by its words, inside its screen, with no place on
// it.
class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleObject(notice) {}

    QWindow* window() const override { return notice()->screen().windowHandle(); }
    // Looked up afresh from the screen on each call, so no interface pointer is kept that could
    // outlive its widget.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&notice()->screen());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Answers with the words held when asked, not those at the time of the event.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notice()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    // The cast holds because noticeFactory builds this interface only for a Notice.
    Notice* notice() const { return static_cast<Notice*>(object()); }
};

// Null hands the object on to Qt's other factories.
QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new NoticeAccessible(static_cast<Notice*>(object));
    return nullptr;
}

} // namespace

Notice::Notice(Announcer& announcer) : QObject(&announcer) {}

QWidget& Notice::screen() const {
    // Relies on the parent set at construction: a notice must never be reparented.
    return static_cast<Announcer*>(parent())->screen();
}

Announcer::Announcer(QWidget& screen) : QObject(&screen), screen_(screen) {
    // A function static: the factory is installed once per process, by the first announcer.
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    (void)installed;
    for (Notice*& notice : notices_)
        notice = new Notice(*this);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    Notice* notice = notices_[next_];
    // With four notices the turns go 0, 1, 2, 3, 0, so a fifth text overwrites the first.
    next_ = (next_ + 1) % noticeCount;
    // Stored before the event goes out, since a listener may ask for the name while it is handled.
    notice->text_ = text;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}

} // namespace platform
