// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "services.h"
#include "twips.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

int mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Often enough for a sweep's cursor to move column by column.
    constexpr int followMilliseconds = 30;
    soundTimer_.setInterval(followMilliseconds);
    connect(&soundTimer_, &QTimer::timeout, this, [this] { followSound(); });
    // update() coalesces; the surface reports only its first change after a paint.
    surface_.setChangeHandler([this] { update(); });
}

void PictureBox::setGeometryTwips(const QRect& twips) {
    const QRect outer = canvas::twipsToPixels(twips);
    setGeometry(outer);
    const int b = borderWidth();
    surface_.resize(outer.width() - 2 * b, outer.height() - 2 * b);
}

void PictureBox::setBorder(Border border) {
    const int oldWidth = borderWidth();
    border_ = border;
    const int grow = 2 * (oldWidth - borderWidth());
    surface_.resize(clientWidth() + grow, clientHeight() + grow);
    update();
}

int PictureBox::borderWidth() const {
    switch (border_) {
    case Border::None:
        return 0;
    case Border::FlatSingle:
        return 1;
    case Border::Sunken3D:
        return 2;
    }
    return 0;
}

void PictureBox::moveChild(QWidget* child, float x, float y) {
    const double px = surface_.toPixelX(x);
    const double py = surface_.toPixelY(y);
    const double limit = 1 << 20;
    if (!(std::abs(px) < limit && std::abs(py) < limit))
        return;
    child->move(static_cast<int>(px) + borderWidth(), static_cast<int>(py) + borderWidth());
}

void PictureBox::paintEvent(QPaintEvent*) {
    surface_.changesShown();
    QPainter painter(this);
    const int b = borderWidth();
    const int w = width();
    const int h = height();
    // The border's lines are filled as rows and columns of whole pixels: a
    // stroked one-pixel line lands half a pixel off on a high-density screen
    // and leaves a seam of device pixels unpainted.
    const auto row = [&](int y, int left, int right, const QColor& colour) {
        painter.fillRect(left, y, right - left + 1, 1, colour);
    };
    const auto column = [&](int x, int top, int bottom, const QColor& colour) {
        painter.fillRect(x, top, 1, bottom - top + 1, colour);
    };
    if (border_ == Border::FlatSingle) {
        row(0, 0, w - 1, Qt::black);
        row(h - 1, 0, w - 1, Qt::black);
        column(0, 0, h - 1, Qt::black);
        column(w - 1, 0, h - 1, Qt::black);
    } else if (border_ == Border::Sunken3D) {
        // Later lines cover earlier ones at the corners they share.
        const QColor outerShadow(128, 128, 128);
        const QColor outerLight(255, 255, 255);
        const QColor innerShadow(64, 64, 64);
        const QColor innerLight(212, 208, 200);
        row(0, 0, w - 1, outerShadow);
        column(0, 0, h - 1, outerShadow);
        row(h - 1, 0, w - 1, outerLight);
        column(w - 1, 0, h - 1, outerLight);
        row(1, 1, w - 2, innerShadow);
        column(1, 1, h - 2, innerShadow);
        row(h - 2, 1, w - 2, innerLight);
        column(w - 2, 1, h - 2, innerLight);
    }
    surface_.paint(painter, QPoint(b, b));
    // Over the picture, never into the surface's image.
    if (cursorShown())
        drawPlotCursor(painter, cursorPixel(), QRect(b, b, clientWidth(), clientHeight()));
}

void PictureBox::setCursorMeaning(ValueAxis axis, std::function<QString(float x, float y)> words) {
    axis_ = axis;
    words_ = std::move(words);
}

QPoint PictureBox::cursorPixel() const {
    const QPoint p = cursor_.value_or(QPoint(clientWidth() / 2, clientHeight() / 2));
    return {std::clamp(p.x(), 0, std::max(0, clientWidth() - 1)),
            std::clamp(p.y(), 0, std::max(0, clientHeight() - 1))};
}

void PictureBox::setCursorPixel(QPoint pixel) {
    const QPoint before = cursorPixel();
    cursor_ = pixel;
    cursor_ = cursorPixel();
    if (*cursor_ == before)
        return;
    update();
    // Orca speaks a value change of the focused control, in its words.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, cursorIndex());
        QAccessible::updateAccessibility(&changed);
    }
}

QString PictureBox::cursorWords() const {
    if (!words_)
        return {};
    const QPointF at = cursorInScale();
    return words_(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

int PictureBox::cursorIndex() const {
    const QPoint p = cursorPixel();
    return p.y() * clientWidth() + p.x();
}

bool PictureBox::cursorShown() const {
    return cursorByKeys_ && hasFocus();
}

QPointF PictureBox::toScale(QPoint pixel) const {
    const double px = pixel.x();
    const double py = pixel.y();
    return {static_cast<float>(px * ScaleWidth() / clientWidth()),
            static_cast<float>(py * ScaleHeight() / clientHeight())};
}

void PictureBox::press(QPoint pixel, int button, int shift) {
    const QPointF at = toScale(pixel);
    emit MouseDown(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const int b = borderWidth();
    const QPointF p = event->position() - QPointF(b, b);
    const double px = std::floor(p.x());
    const double py = std::floor(p.y());
    if (px < 0 || py < 0 || px >= clientWidth() || py >= clientHeight())
        return;
    // The keys go on from where the mouse pressed; the cursor hides until one does.
    const QPoint pixel(static_cast<int>(px), static_cast<int>(py));
    cursorByKeys_ = false;
    setCursorPixel(pixel);
    update();
    press(pixel, mouseButton(event->button()), shiftState(event->modifiers()));
}

void PictureBox::setSoundMeaning(SoundAt play, SoundAt sweep) {
    play_ = std::move(play);
    sweep_ = std::move(sweep);
}

bool PictureBox::soundPlaying() const {
    return playing_;
}

void PictureBox::stopSound() {
    if (!playing_)
        return;
    services().sound().stop();
    followSound();
}

QString PictureBox::soundHint() const {
    return services().sound().unavailable() ? QStringLiteral("audio non disponibile")
                                            : QStringLiteral("H per ascoltare");
}

bool PictureBox::soundKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!hasSound())
        return false;
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && playing_) {
        stopSound();
        return true;
    }
    if (key != Qt::Key_H || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    const bool sweep = modifiers == Qt::ShiftModifier;
    if (playing_)
        stopSound();
    else if (!sweep || sweep_)
        startSound(sweep);
    return true;
}

void PictureBox::startSound(bool sweep) {
    sound::Melody melody = sweep ? sweep_(cursorPixel()) : play_(cursorPixel());
    // Nothing drawn, nothing heard.
    if (melody.empty())
        return;
    if (!services().sound().play(std::move(melody))) {
        // The description's last words change, once.
        if (!saidUnavailable_ && QAccessible::isActive()) {
            saidUnavailable_ = true;
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return;
    }
    playing_ = true;
    sweeping_ = sweep;
    soundTimer_.start();
}

void PictureBox::followSound() {
    const bool still = services().sound().playing();
    if (sweeping_) {
        const int column = services().sound().mark();
        if (column >= 0)
            moveCursorQuietly(QPoint(column, cursorPixel().y()));
    }
    if (still)
        return;
    soundTimer_.stop();
    playing_ = false;
    if (sweeping_ && QAccessible::isActive()) {
        // Spoken once, at the end, where the sweep stopped.
        QAccessibleValueChangeEvent changed(this, cursorIndex());
        QAccessible::updateAccessibility(&changed);
    }
    sweeping_ = false;
}

void PictureBox::moveCursorQuietly(QPoint pixel) {
    const QPoint before = cursorPixel();
    cursor_ = pixel;
    cursor_ = cursorPixel();
    if (*cursor_ != before)
        update();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (soundKey(key, modifiers))
        return;
    if (pressesAtCursor(key, modifiers)) {
        cursorByKeys_ = true;
        update();
        // As the left button, with the keys' shift state.
        press(cursorPixel(), 1, shiftState(modifiers));
        return;
    }
    const std::optional<QPoint> moved =
        cursorAfterKey(cursorPixel(), key, modifiers, QSize(clientWidth(), clientHeight()), axis_);
    if (!moved) {
        QWidget::keyPressEvent(event);
        return;
    }
    cursorByKeys_ = true;
    update();
    setCursorPixel(*moved);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    // The window coming back, or a popup closing, returns the focus as it was.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        cursorByKeys_ = event->reason() != Qt::MouseFocusReason;
    }
    // The sound system is slow to answer at first: asked when a plot takes
    // the focus, while its description is read, well before a key. Not when
    // a screen is shown: a start with no plot heard loads no sound at all.
    if (hasSound())
        services().sound().prepare();
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    // A popup menu taking the focus for a while leaves it playing; another
    // control, another window or the screen going away stops it.
    if (event->reason() != Qt::PopupFocusReason)
        stopSound();
    update();
    QWidget::focusOutEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event) {
    // Its screen going away silences it, whatever the focus did.
    if (!event->spontaneous())
        stopSound();
    QWidget::hideEvent(event);
}

void PictureBox::showEvent(QShowEvent* event) {
    // Shown again after its screen was hidden: the drawing is gone, as the
    // navigation between screens requires. A restore from the task bar is
    // spontaneous and keeps it.
    if (!event->spontaneous())
        surface_.restoreBackground();
    QWidget::showEvent(event);
}

} // namespace platform
