#pragma once
// The two plots as the screens place them, black, each in a window of its
// own that is never shown: the benchmarks time the image, the background and
// the drawing, and bench/press_to_pixels.sh the paint on a real display.

#include "background_picture.h"
#include "colour.h"
#include "picture_box.h"

#include <QImage>
#include <QWidget>

namespace bench {

// Picture1 of the sensitivity screen: 569 × 369 pixels, no border.
constexpr int picture1WidthTwips = 8535;
constexpr int picture1HeightTwips = 5535;

struct PlotBox {
    PlotBox(int widthTwips, int heightTwips) : box(new platform::PictureBox(&window)) {
        box->setGeometryTwips(0, 0, widthTwips, heightTwips);
        box->setBackColor(platform::rgb(0, 0, 0));
        window.resize(box->size());
    }

    QWidget window;
    platform::PictureBox* box; // owned by the window
};

// Pic2 over its background picture.
struct Pic2 : PlotBox {
    Pic2() : PlotBox(pic2WidthTwips, pic2HeightTwips) {
        box->setPicture(QImage(QStringLiteral(":/pic2_background.jpg"), "JPG"));
    }
};

struct Picture1 : PlotBox {
    Picture1() : PlotBox(picture1WidthTwips, picture1HeightTwips) {}
};

} // namespace bench
