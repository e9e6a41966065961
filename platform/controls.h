// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens' controls, placed from twips: labels, graphical command
// buttons, text boxes, option buttons in a frame.

#include "control_colours.h"
#include "text_limit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRgb>

namespace platform {

struct LabelStyle {
    bool autoSize = false;   // fits its caption
    bool wordWrap = false;   // wraps within its width
    bool alignRight = false; // text aligned right
    bool transparent = true; // BackStyle 0
    QRgb backColor = 0;      // when opaque
};

// A label that raises Click and MouseMove. It keeps mouse moves to itself,
// so a move over it never counts as a move over the screen's background.
// Given a focus policy, it is a link the keyboard can use: Enter, Return and
// Space raise Click, and a dotted underline shows the focus.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& caption, QRgb foreColor, const QRect& twips,
          const QFont& font, LabelStyle style = {});

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    QRgb ForeColor() const { return foreColor_; }
    void setForeColor(QRgb colour);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);

signals:
    void Click();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyPalette();
    QRgb foreColor_;
    LabelStyle style_;
};

// A graphical command button: its back colour shows. Tab reaches it and
// Space presses it; while it has the focus, a dotted ring of black and white
// replaces the outer edge of its bevel, clear of the caption.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& caption, QRgb backColor, const QRect& twips,
                  const QFont& font);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

protected:
    // Painted here, not by a style sheet: the face in its back colour, a
    // two-pixel bevel, and the caption, which wraps at its blanks when it is
    // wider than the face, as a graphical button's does (the text itself
    // stays on one line). No style sheet keeps start-up lighter, too.
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb backColor_;
};

// A one-line text box of up to textBoxLimit characters. A paste (keys,
// middle click, context menu) longer than the room left is cut to it, and
// the undo history of pastes stays within its budget.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paste(QClipboard::Mode mode);
    // What comes next is undone on its own, not with the typing before it.
    void startUndoStep();
    UndoBudget undo_;
};

QLineEdit* makeTextBox(QWidget* parent, const QString& text, const QRect& twips, const QFont& font);

// A text box of several lines, text aligned right, of up to textBoxLimit
// characters and lineBreakLimit line breaks. Tab moves on to the next
// control, as in any other box, instead of typing a tab. Pastes and drops
// insert only plain text, cut to the room left; a source with no text
// inserts nothing (Qt 6.4's own paste crashes on an empty clipboard or
// selection).
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineTextBox(QWidget* parent, const QString& text, QRgb backColor, const QRect& twips,
                     const QFont& font);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    qsizetype length() const;
    UndoBudget undo_;
};

QGroupBox* makeFrame(QWidget* parent, const QString& caption, Back back, Fore fore,
                     const QRect& twips, const QFont& font);
// An option button placed within its frame.
QRadioButton* makeOptionButton(QGroupBox* frame, const QString& caption, Back back, Fore fore,
                               const QRect& twips, const QFont& font);

} // namespace platform
