// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sequences that take their steps from timers, stacked as if each ran inside
// the wait of the one below it: only the top one steps, and one started while
// others wait runs to its end before they go on. A wait below goes on meanwhile;
// once the sequences above it have ended, its sequence steps at once if its
// wait is over, or when it ends. No handler waits in a loop of its own, so
// this works where nested event loops do not (a browser).

#include "services.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class SequenceStack : public QObject {
public:
    // Runs the sequence's next part and returns how long to wait before the
    // part after it, in seconds; nothing once the sequence has ended.
    using Sequence = std::function<std::optional<double>()>;

    SequenceStack() = default;
    ~SequenceStack() override;
    SequenceStack(const SequenceStack&) = delete;
    SequenceStack& operator=(const SequenceStack&) = delete;

    // Puts the sequence on top and runs its first part at once. Each sequence
    // on the stack is a level (services.h): at the deepest level it starts
    // nothing and returns false.
    bool start(Sequence sequence);
    // How many sequences have started and not yet ended.
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        Entry(std::uint64_t number, Sequence sequence) : id(number), next(std::move(sequence)) {}
        std::uint64_t id;
        Sequence next;
        bool due = false; // its wait is over
        PumpingLevel level;
    };

    // Runs the entry's next part, and its wait or its end.
    void runPart(Entry& entry);
    void waitOver(std::uint64_t id);
    // Steps the top sequence for as long as its wait is over, and the one
    // below once it has ended.
    void stepTop();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
    bool stepping_ = false;
};

} // namespace platform
