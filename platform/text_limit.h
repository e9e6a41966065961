#pragma once
// How much a text box takes: a limit on its length, and a budget for the
// undo history that pastes build up. Both keep a paste of any size from
// taking the memory and the time of the screen.

#include <QString>

namespace platform {

// The most characters a text box holds: three times the 32,767 of the
// classic boxes, and far beyond any number a student means to type. At this
// length a box takes a paste and answers the next click within a few
// milliseconds, and a handler reads it in well under one.
constexpr qsizetype textBoxLimit = 100000;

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
