// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "focus_ring.h"
#include "twips.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

#include <algorithm>

namespace platform {

namespace {

QString cssColour(QRgb c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

Label::Label(QWidget* parent, const QString& caption, QRgb foreColor, const QRect& twips,
             const QFont& font, LabelStyle style)
    : QLabel(parent), foreColor_(foreColor), style_(style) {
    setFont(font);
    setGeometry(canvas::twipsToPixels(twips));
    setWordWrap(style.wordWrap);
    setAlignment((style.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, style.transparent);
    setAutoFillBackground(!style.transparent);
    applyPalette();
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (style_.autoSize)
        resize(sizeHint());
}

void Label::setForeColor(QRgb colour) {
    foreColor_ = colour;
    applyPalette();
}

void Label::setFontBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    if (style_.autoSize)
        resize(sizeHint());
}

void Label::applyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(foreColor_));
    if (!style_.transparent)
        p.setColor(QPalette::Window, QColor(style_.backColor));
    setPalette(p);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMove();
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void Label::keyPressEvent(QKeyEvent* event) {
    // Only a label that takes the focus receives keys at all.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        if (!event->isAutoRepeat())
            emit Click();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // An underline under the caption, on the label's last row: below the
    // glyphs, so that it never crosses them. In black and white dots, as the
    // other focus rings: the link's own blue hardly shows on the navy screen.
    const QRect room = contentsRect();
    const int textWidth = std::min(room.width(), fontMetrics().horizontalAdvance(text()));
    const int left = style_.alignRight ? room.right() - textWidth + 1 : room.left();
    QPainter painter(this);
    drawFocusRing(painter, QRect(left, room.bottom(), textWidth, 1));
}

CommandButton::CommandButton(QWidget* parent, const QString& caption, QRgb backColor,
                             const QRect& twips, const QFont& font)
    : QPushButton(caption, parent), backColor_(backColor) {
    setFont(font);
    setGeometry(canvas::twipsToPixels(twips));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::paintEvent(QPaintEvent*) {
    constexpr int bevel = 2;
    QPainter painter(this);
    const QRect area = rect();
    const QColor back(backColor_);
    const QColor light = back.lighter(150);
    const QColor dark = back.darker(200);
    const bool pressed = isDown();
    painter.fillRect(area, back);
    for (int i = 0; i < bevel; ++i) {
        const QRect ring = area.adjusted(i, i, -i, -i);
        const QColor& topLeft = pressed ? dark : light;
        const QColor& bottomRight = pressed ? light : dark;
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, topLeft);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), topLeft);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, bottomRight);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), bottomRight);
    }

    const QRect face = area.adjusted(bevel + 1, bevel, -(bevel + 1), -bevel);
    const QFontMetrics metrics(font());
    QString caption = text();
    if (metrics.horizontalAdvance(caption) > face.width()) {
        // Greedy: as many words per line as fit; a word wider than the face
        // keeps a line of its own.
        QString wrapped;
        QString line;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= face.width()) {
                line = longer;
            } else {
                wrapped += line + QLatin1Char('\n');
                line = word;
            }
        }
        caption = wrapped + line;
    }
    painter.setPen(Qt::black);
    painter.setFont(font());
    // The caption sinks by a pixel while the button is held down.
    painter.drawText(pressed ? face.translated(1, 1) : face, Qt::AlignCenter, caption);
    if (hasFocus())
        drawFocusRing(painter, area);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(static_cast<int>(textBoxLimit));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        event->accept();
        paste(QClipboard::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection, as Qt's own box does.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        event->accept();
        deselect();
        paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own menu, with its paste going through ours. Its actions have no
    // names: the paste is the one with Qt's own (translated) caption.
    QMenu* menu = createStandardContextMenu();
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteCaption)) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::paste(QClipboard::Mode mode) {
    const qsizetype selected = selectedText().size();
    const QString pasted =
        textThatFits(QGuiApplication::clipboard()->text(mode), text().size(), selected);
    // A source without text leaves the box as it is, as in the multi-line box.
    if (pasted.isEmpty())
        return;
    if (undo_.forgetBefore(selected, pasted.size())) {
        // Setting the text forgets the history; the selection comes back.
        const int start = selectionStart();
        const int cursor = cursorPosition();
        setText(text());
        if (selected > 0)
            setSelection(start, static_cast<int>(selected));
        else
            setCursorPosition(cursor);
    }
    if (selected == 0)
        startUndoStep();
    insert(pasted);
    startUndoStep();
}

void TextBox::startUndoStep() {
    // Qt's box starts a new undo step once its cursor has moved (its own paste
    // marks one inside): a move away and back marks one here. A selection
    // marks one by itself.
    const int cursor = cursorPosition();
    const int away = cursor > 0 ? cursor - 1 : cursor + 1;
    if (away > text().size())
        return;
    setCursorPosition(away);
    setCursorPosition(cursor);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& text, const QRect& twips,
                       const QFont& font) {
    auto* box = new TextBox(parent);
    box->setFont(font);
    box->setGeometry(canvas::twipsToPixels(twips));
    box->setText(text);
    box->setCursorPosition(0);
    return box;
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& text, QRgb backColor,
                                   const QRect& twips, const QFont& font)
    : QPlainTextEdit(parent) {
    setFont(font);
    setGeometry(canvas::twipsToPixels(twips));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Long words break at the edge, as in any multi-line box. Qt's default
    // tries a word boundary first, which costs time quadratic in a word's
    // length: a pasted 100,000-digit number froze the screen for seconds.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setFrameShape(QFrame::Box);
    document()->setDocumentMargin(1);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document()->setDefaultTextOption(option);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(backColor));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setText(text);
}

void MultiLineTextBox::setText(const QString& text) {
    setPlainText(linesThatFit(textThatFits(text, 0, 0), lineBreakLimit));
    moveCursor(QTextCursor::Start);
    // Shown from its first line: Qt keeps the view's line from before, and
    // with the cursor already at the start, moving it there scrolls nothing.
    verticalScrollBar()->setValue(0);
}

qsizetype MultiLineTextBox::length() const {
    // The document counts the separator after its last paragraph too.
    return document()->characterCount() - 1;
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText() && !isReadOnly();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source))
        return;
    QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    const qsizetype lineRoom =
        lineBreakLimit - (document()->blockCount() - 1 - lineBreaks(cursor.selectedText()));
    const QString pasted = linesThatFit(textThatFits(source->text(), length(), selected), lineRoom);
    if (pasted.isEmpty())
        return;
    if (undo_.forgetBefore(selected, pasted.size()))
        document()->clearUndoRedoStacks();
    // One edit block, as Qt's own paste: undone apart from the typing before.
    cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(pasted);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event) {
    // A full box takes no more typed characters, nor a new line once it holds
    // its most lines; keys that only move, select or delete still work, as do
    // shortcuts (a key with Ctrl may carry its letter as text too).
    const QString typed = event->text();
    const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool inserts = !shortcut && !typed.isEmpty() && (typed.at(0).isPrint() || newLine);
    const bool full = length() + typed.size() > textBoxLimit ||
                      (newLine && document()->blockCount() - 1 >= lineBreakLimit);
    if (inserts && !textCursor().hasSelection() && full) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    const QString commit = textThatFits(event->commitString(), length(), selected);
    if (commit.size() < event->commitString().size())
        event->setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, Back back, Fore fore,
                     const QRect& twips, const QFont& font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(font);
    frame->setGeometry(canvas::twipsToPixels(twips));
    frame->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; color: %2;"
                                        " border: 1px solid %2; margin-top: 0px; }"
                                        "QGroupBox::title { subcontrol-origin: padding;"
                                        " left: 6px; top: -1px; padding: 0 2px; }")
                             .arg(cssColour(back.rgb), cssColour(fore.rgb)));
    return frame;
}

QRadioButton* makeOptionButton(QGroupBox* frame, const QString& caption, Back back, Fore fore,
                               const QRect& twips, const QFont& font) {
    auto* option = new QRadioButton(caption, frame);
    option->setFont(font);
    option->setGeometry(canvas::twipsToPixels(twips));
    // A style sheet on the button also restyles its indicator, which would
    // vanish on a dark back colour: draw it as a white well with a black dot.
    option->setStyleSheet(
        QStringLiteral(
            "QRadioButton { background-color: %1; color: %2; }"
            "QRadioButton::indicator { width: 9px; height: 9px; border-radius: 6px;"
            " border: 2px solid #808080; background-color: white; }"
            "QRadioButton::indicator:checked { background-color: qradialgradient(cx: 0.5,"
            " cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 black, stop: 0.45 black,"
            " stop: 0.55 white, stop: 1 white); }")
            .arg(cssColour(back.rgb), cssColour(fore.rgb)));
    return option;
}

} // namespace platform
