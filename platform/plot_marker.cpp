// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_marker.h"

#include "controls.h"
#include "picture_box.h"
#include "services.h"

namespace platform {

void placeMarker(PictureBox& box, Label& marker, float x, float y, const QString& caption) {
    box.moveChild(&marker, x, y);
    pumpEvents();
    marker.setCaption(caption);
}

} // namespace platform
