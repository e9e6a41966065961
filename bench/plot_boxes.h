// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two plots as the screens size them, black, each on an image surface
// of its own, with no widget: the benchmarks time the image, the background
// and the drawing (the picture box adds only the copy to the screen, which
// bench/press_to_pixels measures on a real display).

#include "background_picture.h"
#include "colour.h"
#include "coloured_bifurcation.h"
#include "image_surface.h"
#include "twips.h"

#include <QImage>
#include <QtGlobal>

namespace bench {

struct PlotBox {
    PlotBox(int widthTwips, int heightTwips) {
        box->resize(canvas::twipsToPixels(widthTwips), canvas::twipsToPixels(heightTwips));
        box->setBackColor(canvas::rgb(0, 0, 0));
    }

    canvas::ImageSurface surface;
    canvas::ImageSurface* const box = &surface;
};

// Pic2 over its background picture.
struct Pic2 : PlotBox {
    Pic2() : PlotBox(pic2WidthTwips, pic2HeightTwips) {
        const QImage picture(QStringLiteral(":/pic2_background.jpg"), "JPG");
        // Without it every figure would time a lighter drawing than the screen's.
        if (picture.isNull())
            qFatal("the embedded background picture is missing: link the plots library");
        box->setPicture(picture);
    }
};

struct Picture1 : PlotBox {
    Picture1() : PlotBox(picture1WidthTwips, picture1HeightTwips) {}
};

} // namespace bench
