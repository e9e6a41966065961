// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_surface.h"

#include "numeric.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace canvas {

namespace {

// Segments are clipped to the client area widened by this many pixels, so
// that huge coordinates never reach the integer rasteriser.
constexpr double clipMargin = 16.0;

// The area segments are clipped to: from low to high on both axes.
struct ClipBox {
    QPointF low;
    QPointF high;
};

// Liang–Barsky clipping of a segment to a box; nothing if no part lies in it.
std::optional<QLineF> clipped(const QLineF& segment, const ClipBox& box) {
    const QPointF o = segment.p1();
    const double dx = segment.dx();
    const double dy = segment.dy();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {o.x() - box.low.x(), box.high.x() - o.x(), o.y() - box.low.y(),
                         box.high.y() - o.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(o.x() + t0 * dx, o.y() + t0 * dy, o.x() + t1 * dx, o.y() + t1 * dy);
}

} // namespace

ImageSurface::ImageSurface() {
    resize(1, 1);
}

void ImageSurface::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    if (!userScaleX_)
        scaleWidth_ = static_cast<float>(width_);
    if (!userScaleY_)
        scaleHeight_ = static_cast<float>(height_);
    restoreBackground();
}

void ImageSurface::setBackColor(QRgb colour) {
    backColor_ = colour;
    restoreBackground();
}

void ImageSurface::setPicture(const QImage& picture) {
    // Kept in its own format (the background is greyscale, a quarter of the
    // size); drawing it converts on the way.
    picture_ = picture;
    restoreBackground();
}

void ImageSurface::setScaleWidth(float width) {
    scaleWidth_ = width;
    userScaleX_ = true;
}

void ImageSurface::setScaleHeight(float height) {
    scaleHeight_ = height;
    userScaleY_ = true;
}

void ImageSurface::setDrawWidth(int width) {
    drawWidth_ = std::max(1, width);
}

void ImageSurface::dropDrawing(bool withPicture) {
    image_ = QImage();
    pixels_ = nullptr;
    backgroundHasPicture_ = withPicture;
    markDirty();
}

void ImageSurface::paintBackground(QPainter& painter, QPoint origin) const {
    painter.fillRect(QRect(origin, QSize(width_, height_)), QColor(backColor_));
    if (backgroundHasPicture_ && !picture_.isNull())
        painter.drawImage(
            origin, picture_,
            QRect(0, 0, std::min(width_, picture_.width()), std::min(height_, picture_.height())));
}

QImage ImageSurface::background() const {
    // Filled and, for a greyscale picture such as the embedded one, copied
    // pixel by pixel: the same pixels as paintBackground, without a painter
    // (a tenth of a millisecond per diagram for the conversion alone) and
    // without a converted copy of the picture.
    QImage image(width_, height_, QImage::Format_RGB32);
    image.fill(backColor_ | 0xff000000u);
    if (!backgroundHasPicture_ || picture_.isNull())
        return image;
    if (picture_.format() != QImage::Format_Grayscale8) {
        QPainter painter(&image);
        paintBackground(painter, QPoint(0, 0));
        return image;
    }
    const int w = std::min(width_, picture_.width());
    const int h = std::min(height_, picture_.height());
    for (int y = 0; y < h; ++y) {
        const uchar* grey = picture_.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(grey[x], grey[x], grey[x]);
    }
    return image;
}

void ImageSurface::makeImage() {
    image_ = background();
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

QImage ImageSurface::image() const {
    return pixels_ != nullptr ? image_.copy() : background();
}

QRgb ImageSurface::pixel(int x, int y) const {
    return pixels_ != nullptr ? image_.pixel(x, y) : background().pixel(x, y);
}

void ImageSurface::Cls() {
    dropDrawing(false);
}

void ImageSurface::Refresh() {
    // The repaint waits for the next event turn, like any other: the one
    // caller draws the diagram over the background at once, so painting the
    // background first would only cost the press half a millisecond and show
    // nothing that stays.
    restoreBackground();
}

void ImageSurface::markDirty() {
    if (!changePending_) {
        changePending_ = true;
        if (changed_)
            changed_();
    }
}

double ImageSurface::toPixelX(float x) const {
    if (!userScaleX_)
        return numeric::roundHalfEven(static_cast<double>(x));
    return numeric::roundHalfEven(static_cast<double>(x) * width_ / scaleWidth_);
}

double ImageSurface::toPixelY(float y) const {
    if (!userScaleY_)
        return numeric::roundHalfEven(static_cast<double>(y));
    return numeric::roundHalfEven(static_cast<double>(y) * height_ / scaleHeight_);
}

void ImageSurface::dot(int px, int py, QRgb colour) {
    const int w = drawWidth_;
    const int left = px - w / 2;
    const int top = py - w / 2;
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + w, width_);
    const int y1 = std::min(top + w, height_);
    const QRgb value = colour | 0xff000000u;
    for (int y = y0; y < y1; ++y) {
        QRgb* row = pixels_ + y * stride_;
        for (int x = x0; x < x1; ++x)
            row[x] = value;
    }
}

bool ImageSurface::onePixelDots() const {
    return drawWidth_ == 1 && !userScaleX_ && !userScaleY_;
}

void ImageSurface::PSet(float x, float y, QRgb colour) {
    ensureImage();
    if (onePixelDots())
        pixelPSet(x, y, colour);
    else
        scaledPSet(x, y, colour);
}

void ImageSurface::PSetMany(const PlotPoint* points, std::size_t count) {
    ensureImage();
    if (onePixelDots()) {
        for (std::size_t i = 0; i < count; ++i)
            pixelPSet(points[i].x, points[i].y, points[i].colour);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        scaledPSet(points[i].x, points[i].y, points[i].colour);
}

inline void ImageSurface::pixelPSet(float x, float y, QRgb colour) {
    // The same pixels as scaledPSet, with no call on the way.
    const long ix = pixelIndex(x, width_);
    const long iy = pixelIndex(y, height_);
    if (ix >= 0 && iy >= 0) {
        pixels_[iy * stride_ + ix] = colour | 0xff000000u;
        if (!changePending_)
            markDirty();
    }
}

bool ImageSurface::beginPixelStores(PixelGrid& grid) {
    if (!onePixelDots())
        return false;
    ensureImage();
    grid = PixelGrid{pixels_, stride_, width_, height_};
    return true;
}

void ImageSurface::endPixelStores(bool stored) {
    if (stored)
        markDirty();
}

void ImageSurface::scaledPSet(float x, float y, QRgb colour) {
    const double px = toPixelX(x);
    const double py = toPixelY(y);
    // Written so that NaN fails the test: a point that cannot be placed is skipped.
    const double reach = drawWidth_;
    if (!(px > -reach && px < width_ + reach && py > -reach && py < height_ + reach))
        return;
    const int ix = static_cast<int>(px);
    const int iy = static_cast<int>(py);
    if (drawWidth_ == 1) {
        if (ix >= 0 && iy >= 0 && ix < width_ && iy < height_)
            pixels_[iy * stride_ + ix] = colour | 0xff000000u;
    } else {
        dot(ix, iy, colour);
    }
    markDirty();
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, QRgb colour) {
    const QLineF segment(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2));
    if (!std::isfinite(segment.x1()) || !std::isfinite(segment.y1()) ||
        !std::isfinite(segment.x2()) || !std::isfinite(segment.y2()))
        return;
    const double m = clipMargin + drawWidth_;
    const std::optional<QLineF> inside =
        clipped(segment, {QPointF(-m, -m), QPointF(width_ + m, height_ + m)});
    if (!inside)
        return;
    ensureImage();
    const auto rounded = [](QPointF p) {
        return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    };
    const QPoint a = rounded(inside->p1());
    const QPoint b = rounded(inside->p2());
    if (a == b) {
        // A zero-length segment still leaves a dot of its colour.
        dot(a.x(), a.y(), colour);
    } else {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(colour), drawWidth_, Qt::SolidLine,
                            drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
        painter.drawLine(a, b);
    }
    markDirty();
}

void ImageSurface::Circle(float x, float y, float radius, QRgb colour) {
    const double cx = toPixelX(x);
    const double cy = toPixelY(y);
    const double r = userScaleX_ ? static_cast<double>(radius) * width_ / scaleWidth_
                                 : static_cast<double>(radius);
    const double limit = width_ + height_ + clipMargin;
    if (!(std::abs(cx) < limit + std::abs(r) && std::abs(cy) < limit + std::abs(r) &&
          std::abs(r) < 4 * limit))
        return;
    ensureImage();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour), drawWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(cx, cy), std::abs(r), std::abs(r));
    markDirty();
}

void ImageSurface::paint(QPainter& painter, QPoint origin) const {
    // On a high-density screen each drawn pixel becomes a block of device
    // pixels: repeated, never smoothed, so single-pixel plots stay sharp. Off
    // is Qt's default; it is stated here because the plots depend on it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (pixels_ != nullptr) {
        painter.drawImage(origin, image_);
        return;
    }
    paintBackground(painter, origin);
}

} // namespace canvas
