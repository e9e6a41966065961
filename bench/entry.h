// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a benchmark enters a drawing: as a click meets it, just after Qt has
// filled something (its AVX2 fill leaves the upper vector state in use), or
// with that state cleared.

namespace bench {

enum class Entry { Clean, Dirty };

// A small QImage::fill, then, for Entry::Clean, a vzeroupper. The same work
// both ways, so that only the state differs.
void enter(Entry entry);

} // namespace bench
