// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of the screens: a top-level window with a caption, a back colour, a
// client size from twips and a title bar without control box. It is centred
// the first time it is shown and reappears where it was afterwards. A screen
// that is not shown takes no input.

#include "announcer.h"

#include <QRgb>
#include <QSize>
#include <QWidget>

#include <memory>

namespace platform {

// The back colour of every screen, behind every control.
constexpr QRgb screenBack = qRgb(0, 0, 128);

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, QSize clientTwips, QRgb backColor);
    ~Form() override;

    // Runs once, right after the screen is created.
    virtual void Load() {}

    // The screens' own show and hide, which the handlers and the registry
    // call. Show also places the screen (centred the first time, where it was
    // afterwards) and activates it; QWidget::show() alone does neither and is
    // left for Qt. Hide is QWidget::hide(), named beside Show for symmetry.
    void Show();
    void Hide() { hide(); }

    // Words the screen reader speaks at once, the focus staying where it is.
    void announce(const QString& text) { announcer_.announce(text); }

protected:
    // A move over the screen's own background, not over a control.
    virtual void Form_MouseMove() {}

    void mouseMoveEvent(QMouseEvent* event) override;
    // The screens offer no close box; a close by the window system ends the
    // program, as the end buttons do. Screens are hidden, never closed: any
    // close, close() included, asks for the end.
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Drops the input meant for this screen while it is not shown.
    class InputGate;

    // The client size of the layout, which the screen has whenever it is shown.
    const QSize size_;
    bool placed_ = false;
    std::unique_ptr<InputGate> inputGate_;
    Announcer announcer_{*this};
};

} // namespace platform
