// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Surface kept in a QImage of its client size, with an optional user
// scale, a background colour and a background picture: the raster of a
// picture box, usable without any widget (Qt Gui only).
//
// The image exists only while something is drawn: a surface that shows just
// its background paints it directly, so a screen of empty plots costs no
// image memory.

#include "surface.h"

#include <QImage>

#include <functional>

class QPainter;
class QPoint;

namespace canvas {

class ImageSurface final : public Surface {
public:
    ImageSurface();
    // It points into its own image: a copy would point into another's.
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;
    ImageSurface(ImageSurface&&) = delete;
    ImageSurface& operator=(ImageSurface&&) = delete;
    ~ImageSurface() override = default;

    // The client size in pixels (at least 1 each); back to the background.
    void resize(int width, int height);
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }

    QRgb BackColor() const { return backColor_; }
    void setBackColor(QRgb colour);
    void setPicture(const QImage& picture);

    float ScaleWidth() const override { return scaleWidth_; }
    float ScaleHeight() const override { return scaleHeight_; }
    // A user scale: the client measures this many units; the other axis keeps its scale.
    void setScaleWidth(float width);
    void setScaleHeight(float height);

    int DrawWidth() const override { return drawWidth_; }
    void setDrawWidth(int width) override;
    QRgb ForeColor() const override { return foreColor_; }
    void setForeColor(QRgb colour) override { foreColor_ = colour; }

    void Cls() override;
    void Refresh() override;
    void PSet(float x, float y, QRgb colour) override;
    void PSetMany(const PlotPoint* points, std::size_t count) override;
    bool beginPixelStores(PixelGrid& grid) override;
    void endPixelStores(bool stored) override;
    using Surface::Line;
    void Line(float x1, float y1, float x2, float y2, QRgb colour) override;
    void Circle(float x, float y, float radius, QRgb colour) override;

    // Back to the background with its picture, as when its screen is shown again.
    void restoreBackground() { dropDrawing(true); }

    // A coordinate of the scale as a whole pixel of the client area.
    double toPixelX(float x) const;
    double toPixelY(float y) const;

    // A deep copy of the client area as drawn.
    QImage image() const;
    QRgb pixel(int x, int y) const;
    // Whether the surface holds an image of a drawing, or shows only its background.
    bool holdsDrawing() const { return pixels_ != nullptr; }

    // The client area as it is now, at origin.
    void paint(QPainter& painter, QPoint origin) const;

    // Called once after the first change since the last changesShown(): a
    // widget schedules its repaint there. The hot path tests one flag.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    void changesShown() { changePending_ = false; }

private:
    // Back to the background, with or without the picture: the image goes.
    void dropDrawing(bool withPicture);
    // The back colour and, unless Cls took it, the picture, over the client
    // area placed at origin; and the same as an image of the client size.
    void paintBackground(QPainter& painter, QPoint origin) const;
    QImage background() const;
    // Makes the image before the first drawing call.
    void ensureImage() {
        if (pixels_ == nullptr)
            makeImage();
    }
    void makeImage();
    void markDirty();
    void dot(int px, int py, QRgb colour);
    // The pixel scale and a one-pixel pen: a dot is one store.
    bool onePixelDots() const;
    // PSet at the pixel scale with a one-pixel pen.
    void pixelPSet(float x, float y, QRgb colour);
    // PSet with a user scale or a pen wider than one pixel.
    void scaledPSet(float x, float y, QRgb colour);

    QImage image_; // null while only the background shows
    // The client size, kept here: PSet runs 200,000 times per diagram and
    // QImage::width() and height() are calls into the library.
    int width_ = 0;
    int height_ = 0;
    QRgb* pixels_ = nullptr;           // image_'s pixels, null with it
    bool backgroundHasPicture_ = true; // false after Cls
    qsizetype stride_ = 0;             // in pixels
    QImage picture_;
    QRgb backColor_ = qRgb(255, 255, 255);
    QRgb foreColor_ = qRgb(0, 0, 0);
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    bool userScaleX_ = false;
    bool userScaleY_ = false;
    int drawWidth_ = 1;
    bool changePending_ = false;
    std::function<void()> changed_;
};

} // namespace canvas
