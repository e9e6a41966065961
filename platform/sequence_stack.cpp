// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sequence_stack.h"

#include <algorithm>

namespace platform {

// Pending waits name this object as their context: they end with it.
SequenceStack::~SequenceStack() = default;

bool SequenceStack::start(Sequence sequence) {
    if (!roomToPump())
        return false;
    entries_.push_back(std::make_unique<Entry>(++lastId_, std::move(sequence)));
    runPart(*entries_.back());
    return true;
}

void SequenceStack::runPart(Entry& entry) {
    const std::optional<double> wait = entry.next();
    if (wait) {
        const std::uint64_t id = entry.id;
        afterSeconds(*wait, this, [this, id] { waitOver(id); });
        return;
    }
    // The entry may no longer be on top: a part can start a sequence.
    entries_.erase(
        std::find_if(entries_.begin(), entries_.end(),
                     [&entry](const std::unique_ptr<Entry>& e) { return e.get() == &entry; }));
}

void SequenceStack::waitOver(std::uint64_t id) {
    for (const std::unique_ptr<Entry>& e : entries_)
        if (e->id == id)
            e->due = true;
    stepTop();
}

void SequenceStack::stepTop() {
    // A part that runs events (a test's fake does) may end another wait:
    // this loop, not a second one inside it, takes its step.
    if (stepping_)
        return;
    stepping_ = true;
    while (!entries_.empty() && entries_.back()->due) {
        Entry& top = *entries_.back();
        top.due = false;
        runPart(top);
    }
    stepping_ = false;
}

} // namespace platform
