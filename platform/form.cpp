// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "services.h"
#include "target.h"
#include "twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QWindow>

namespace platform {

namespace {

// What a user does to a screen: the mouse, the wheel, the keyboard with its
// shortcuts and input method, the context menu.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

// The window system sends a click to the window under the pointer when it
// happens; the program reads it later. A click read after an earlier one hid
// its screen would still press the button under it, and that handler would
// show a second screen or end the program. So input for a screen that is not
// shown, or is being hidden (Qt marks it hidden first), is dropped by a
// filter on the application, which sees each event before Qt acts on it:
// at the screen's window, where the window system's events arrive (before a
// press moves the focus or takes the mouse), and at each control, where
// events sent straight to a control arrive and where a release goes to the
// control that took the press. A screen shown again takes input at once.
class Form::InputGate final : public QObject {
public:
    explicit InputGate(const Form& form) : form_(form) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if ((form_.isVisible() && !form_.isHidden()) || !isInput(event->type()))
            return false;
        if (receiver->isWidgetType())
            return static_cast<const QWidget*>(receiver)->window() == &form_;
        return receiver == form_.windowHandle();
    }

private:
    const Form& form_;
};

Form::Form(const QString& caption, QSize clientTwips, QRgb backColor)
    : QWidget(nullptr, target::screenFlags()), size_(canvas::twipsToPixels(clientTwips)) {
    setWindowTitle(caption);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(backColor));
    setPalette(p);
    setAutoFillBackground(true);
    resize(size_);
    setMouseTracking(true);
    inputGate_ = std::make_unique<InputGate>(*this);
}

Form::~Form() = default;

void Form::Show() {
    target::placeScreen(*this, size_, !placed_);
    placed_ = true;
    show();
    activateWindow();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    // Moves over controls that do not take them arrive here too.
    if (childAt(event->position().toPoint()) == nullptr)
        Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // Qt delivers the window system's close to the widget as a non-spontaneous
    // event, the same as QWidget::close(), so the two cannot be told apart
    // here. The program itself never closes a screen (it hides them), so every
    // close is the window system's and ends the program.
    event->ignore();
    endProgram();
}

void Form::hideEvent(QHideEvent* event) {
    // A button pressed before the screen was hidden gets no release now: let
    // it go without a click, so that it does not come back pressed.
    if (!event->spontaneous())
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            if (button->isDown())
                button->setDown(false);
    QWidget::hideEvent(event);
}

} // namespace platform
