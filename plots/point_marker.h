// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The point marker of the plots: a press captioned with its height
// (logistic::markerLevel).

#include "number_text.h"

#include <QString>

namespace plots {

// The marker's caption: the level with two decimals.
inline QString markerCaption(float level) {
    return number_text::formatNumber(level, QStringLiteral("0.00"));
}

// The height that a press would caption, in words.
inline QString markerWords(float level) {
    return QStringLiteral("altezza ") + markerCaption(level);
}

} // namespace plots
