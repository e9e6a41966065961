// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing interface that plot code draws on. Coordinates are in the
// surface's scale units; colours are explicit except for the Line overload
// that uses ForeColor.

#include "pixel_grid.h"

#include <QRgb>

#include <cstddef>

namespace canvas {

struct PlotPoint {
    float x;
    float y;
    QRgb colour;
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    virtual int DrawWidth() const = 0;
    virtual void setDrawWidth(int width) = 0;

    virtual QRgb ForeColor() const = 0;
    virtual void setForeColor(QRgb colour) = 0;

    // Erase to BackColor.
    virtual void Cls() = 0;
    // Erase to BackColor and the background picture; the screen shows it at
    // the next event turn, with whatever is drawn before then.
    virtual void Refresh() = 0;

    // A dot DrawWidth pixels across, centred on (x, y).
    virtual void PSet(float x, float y, QRgb colour) = 0;
    // PSet on each point in turn; one call for many, for the diagrams.
    virtual void PSetMany(const PlotPoint* points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            PSet(points[i].x, points[i].y, points[i].colour);
    }
    // Where a PSet is one pixel store (the pixel scale, a one-pixel pen),
    // hands out the pixels for a drawing that stores its dots itself, at
    // pixelIndex of each coordinate; false elsewhere, and PSet is the way.
    // No other call is made on the surface until endPixelStores.
    virtual bool beginPixelStores(PixelGrid&) { return false; }
    // After the stores; stored tells whether any pixel was written.
    virtual void endPixelStores(bool) {}
    virtual void Line(float x1, float y1, float x2, float y2, QRgb colour) = 0;
    void Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, ForeColor()); }
    // Unfilled outline; radius in horizontal units.
    virtual void Circle(float x, float y, float radius, QRgb colour) = 0;
};

} // namespace canvas
