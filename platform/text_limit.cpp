// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_limit.h"

#include <algorithm>

namespace platform {

// Cuts texts to what a box may hold and adds up what pastes cost its undo history. Lengths count
// UTF-16 units, so the cut here watches for surrogate pairs; counting line breaks and cutting at
// them share one helper, so both agree on what a break is. Only UndoBudget keeps anything from one
// call to the next.
QString textThatFits(const QString& pasted, qsizetype length, qsizetype selected) {
    const qsizetype room = std::max<qsizetype>(0, textBoxLimit - (length - selected));
    if (pasted.size() <= room)
        return pasted;
    qsizetype kept = room;
    // Reading at(kept) is in range because pasted is longer than room here.
    if (kept > 0 && pasted.at(kept - 1).isHighSurrogate() && pasted.at(kept).isLowSurrogate())
        --kept;
    return pasted.left(kept);
}

namespace {

// The position after the line break at i, or i when there is none there.
qsizetype afterLineBreak(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c == u'\r')
        return i + 1 < text.size() && text.at(i + 1) == u'\n' ? i + 2 : i + 1;
    if (c == u'\n' || c == QChar::ParagraphSeparator)
        return i + 1;
    return i;
}

} // namespace

qsizetype lineBreaks(const QString& text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype next = afterLineBreak(text, i);
        n += next > i ? 1 : 0;
        i = next > i ? next : i + 1;
    }
    return n;
}

QString linesThatFit(const QString& text, qsizetype room) {
    qsizetype seen = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype next = afterLineBreak(text, i);
        // With room 2, "a\nb\nc\nd" is cut at its third break, giving "a\nb\nc".
        if (next > i && ++seen > room)
            return text.left(i);
        i = next > i ? next : i + 1;
    }
    return text;
}

bool UndoBudget::forgetBefore(qsizetype selected, qsizetype inserted) {
    const qsizetype cost = selected + inserted;
    // After 150,000, a cost of 60,000 passes 200,000: the count restarts at 60,000.
    if (spent_ + cost > budget) {
        spent_ = cost;
        return true;
    }
    spent_ += cost;
    return false;
}

} // namespace platform
