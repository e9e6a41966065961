#pragma once
// A black picture box of a screen's plot size, borderless and shown in a
// window of its own, as the diagrams' benchmarks draw on it.

#include "picture_box.h"
#include "runtime.h"

#include <QWidget>

struct ShownBox {
    ShownBox(int widthTwips, int heightTwips) : box(new platform::PictureBox(&window)) {
        box->setGeometryTwips(0, 0, widthTwips, heightTwips);
        box->setBackColor(platform::rgb(0, 0, 0));
        window.resize(box->size());
    }
    void show() { window.show(); }

    QWidget window;
    platform::PictureBox* box; // owned by the window
};
