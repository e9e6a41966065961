// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The point marker's press path, which the screens with a marker share: the
// marker moved to the press and captioned, with the events that arrived
// meanwhile handled in between. The screen words the caption and shows the
// marker when its own handling is done.

#include <QString>

namespace platform {

class Label;
class PictureBox;

void placeMarker(PictureBox& box, Label& marker, float x, float y, const QString& caption);

} // namespace platform
