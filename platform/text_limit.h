// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How much a text box takes: a limit on its length, and a budget for the
// undo history that pastes build up. Both keep a paste of any size from
// taking the memory and the time of the screen.

#include <QString>

namespace platform {

// The most characters a text box holds: three times the 32,767 of the
// classic boxes, and far beyond any number a student means to type. At this
// length a paste of digits is answered in tens of milliseconds, one of the
// costliest characters to lay out (bidirectional controls, combining marks)
// in a quarter of a second, and a handler reads either in under one.
constexpr qsizetype textBoxLimit = 100000;

// The most line breaks the multi-line box holds. Each line is a paragraph of
// its own, with its own layout and its own undo records: 100,000 line feeds
// took about 100 MB and a quarter of a second per paste, where 1,000 cost
// nothing noticeable. Far more lines than a box one line high can show.
constexpr qsizetype lineBreakLimit = 1000;

// The line breaks a text makes in the multi-line box: "\n", "\r", a
// paragraph separator ("\r\n" makes one).
qsizetype lineBreaks(const QString& text);
// The text up to its line break after the first room ones, that break left out.
QString linesThatFit(const QString& text, qsizetype room);

// The part of a pasted text that fits a box of the given length whose
// selection (of the given length) the paste replaces. Never ends between the
// two halves of a surrogate pair.
QString textThatFits(const QString& pasted, qsizetype length, qsizetype selected);

// The characters that pastes put into a box's undo history, and removed from
// it. Once one more paste would take the history past this budget, the box
// forgets its older history first: the latest paste can always be undone,
// and the history never holds more than about four full boxes.
class UndoBudget {
public:
    static constexpr qsizetype budget = 2 * textBoxLimit;
    // Counts a paste that removes the selected characters and inserts the
    // pasted ones; true when the history must be forgotten before it.
    bool forgetBefore(qsizetype selected, qsizetype inserted);

private:
    qsizetype spent_ = 0;
};

} // namespace platform
