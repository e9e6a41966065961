// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "background_picture.h"

#include "bifurcation.h"
#include "colour.h"
#include "image_surface.h"
#include "twips.h"

namespace {

// 150 dots per inch.
constexpr int dotsPerMetre = 5906;

} // namespace

QImage drawBackgroundPicture() {
    canvas::ImageSurface pic2;
    pic2.resize(canvas::twipsToPixels(pic2WidthTwips), canvas::twipsToPixels(pic2HeightTwips));
    pic2.setBackColor(canvas::rgb(0, 0, 0));
    // The three components are equal, so the conversion to greyscale below keeps the points at
    // level 56 on a background of 0.
    drawBifurcation(pic2, canvas::rgb(backgroundLevel, backgroundLevel, backgroundLevel));

    QImage picture = pic2.image().convertToFormat(QImage::Format_Grayscale8);
    // QImage holds its resolution in dots per metre: 150 / 0.0254 is about 5905.5, rounded to
    // 5906.
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}
