// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry.h"

#include "vector_state.h"

#include <QImage>

namespace bench {

void enter(Entry entry) {
    constexpr int side = 16;
    static QImage scratch(side, side, QImage::Format_RGB32);
    static unsigned shade = 0;
    scratch.fill(++shade);
    if (entry == Entry::Clean)
        canvas::clearUpperVectorState();
}

} // namespace bench
