// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box: the widget of a plot. It owns the ImageSurface that holds
// the drawing, and adds what a widget does: the border, the copy of the
// surface to the screen, the presses and the placement of child controls.
// As a Surface it hands every drawing call to its image surface.
//
// It keeps its drawing when the window is merely exposed; it goes back to
// its background on Cls, on Refresh and when its screen is shown again.
//
// A keyboard cursor makes it work without a mouse (plot_cursor.h): Return or
// Space presses at the cursor, through the very MouseDown of a mouse press.
//
// A plot that has a sound plays it on H, from the cursor: H again, Escape or
// the focus leaving stops it. Shift+H plays its sweep, if it has one, whose
// notes carry the cursor columns they stand for: the cursor follows them
// quietly and is spoken once, where the sweep ends.

#include "image_surface.h"
#include "melody.h"
#include "plot_cursor.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {

class PictureBox : public QWidget, public canvas::Surface {
    Q_OBJECT
public:
    enum class Border { None, FlatSingle, Sunken3D };

    explicit PictureBox(QWidget* parent = nullptr);

    // Places the box from its outer geometry in twips; the client area is
    // the outer size less the border on each side.
    void setGeometryTwips(const QRect& twips);
    void setBorder(Border border);
    int borderWidth() const;
    int clientWidth() const { return surface_.clientWidth(); }
    int clientHeight() const { return surface_.clientHeight(); }

    // The raster the box shows.
    canvas::ImageSurface& surface() { return surface_; }
    const canvas::ImageSurface& surface() const { return surface_; }

    QRgb BackColor() const { return surface_.BackColor(); }
    void setBackColor(QRgb colour) { surface_.setBackColor(colour); }
    void setPicture(const QImage& picture) { surface_.setPicture(picture); }

    float ScaleWidth() const override { return surface_.ScaleWidth(); }
    float ScaleHeight() const override { return surface_.ScaleHeight(); }
    void setScaleWidth(float width) { surface_.setScaleWidth(width); }
    void setScaleHeight(float height) { surface_.setScaleHeight(height); }

    int DrawWidth() const override { return surface_.DrawWidth(); }
    void setDrawWidth(int width) override { surface_.setDrawWidth(width); }
    QRgb ForeColor() const override { return surface_.ForeColor(); }
    void setForeColor(QRgb colour) override { surface_.setForeColor(colour); }

    void Cls() override { surface_.Cls(); }
    void Refresh() override { surface_.Refresh(); }
    void PSet(float x, float y, QRgb colour) override { surface_.PSet(x, y, colour); }
    void PSetMany(const canvas::PlotPoint* points, std::size_t count) override {
        surface_.PSetMany(points, count);
    }
    bool beginPixelStores(canvas::PixelGrid& grid) override {
        return surface_.beginPixelStores(grid);
    }
    void endPixelStores(bool stored) override { surface_.endPixelStores(stored); }
    using canvas::Surface::Line;
    void Line(float x1, float y1, float x2, float y2, QRgb colour) override {
        surface_.Line(x1, y1, x2, y2, colour);
    }
    void Circle(float x, float y, float radius, QRgb colour) override {
        surface_.Circle(x, y, radius, colour);
    }

    // Moves a child control to (x, y) in the box's scale.
    void moveChild(QWidget* child, float x, float y);

    // A deep copy of the client area as drawn.
    QImage image() const { return surface_.image(); }
    QRgb pixel(int x, int y) const { return surface_.pixel(x, y); }
    // Whether the box holds an image of a drawing, or shows only its background.
    bool holdsDrawing() const { return surface_.holdsDrawing(); }

    // What the keyboard cursor's place means on this plot: the axis its value
    // grows on, and the words for what a press there would choose, from the
    // press's X and Y in the box's scale. A screen reader reads the words as
    // the plot's value.
    void setCursorMeaning(ValueAxis axis, std::function<QString(float x, float y)> words);
    // The cursor, a pixel of the client area: the middle until it is moved,
    // kept while the box is hidden and across Cls and Refresh.
    QPoint cursorPixel() const;
    // Moved to the pixel, held within the client area.
    void setCursorPixel(QPoint pixel);
    // The cursor's place in the box's scale, as a press there receives it.
    QPointF cursorInScale() const { return toScale(cursorPixel()); }
    // The words for the cursor's place; empty on a box without a meaning.
    QString cursorWords() const;
    // The cursor's place counted row by row from the top left, from 0: a
    // number that changes whenever the cursor moves, for a screen reader's value.
    int cursorIndex() const;
    // Painted over the picture while the box has the focus, unless a mouse
    // press gave it or came since the last key.
    bool cursorShown() const;

    // What the plot plays from the cursor's pixel, for H and for Shift+H.
    using SoundAt = std::function<sound::Melody(QPoint cursor)>;
    void setSoundMeaning(SoundAt play, SoundAt sweep = {});
    bool hasSound() const { return static_cast<bool>(play_); }
    // Started here and not yet over.
    bool soundPlaying() const;
    void stopSound();
    // The last words of the plot's description: how to hear it, or that it
    // cannot be heard.
    QString soundHint() const;

signals:
    // A press in the client area, in the box's scale. Button: 1 left, 2 right,
    // 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A client pixel in the box's scale.
    QPointF toScale(QPoint pixel) const;
    // A press at the client pixel, from the mouse or the keyboard.
    void press(QPoint pixel, int button, int shift);
    // The key plays, stops or is not the box's sound key.
    bool soundKey(int key, Qt::KeyboardModifiers modifiers);
    void startSound(bool sweep);
    // While a sound plays: the sweep's cursor follows it; its end is spoken.
    void followSound();
    // Moves the cursor without telling a screen reader.
    void moveCursorQuietly(QPoint pixel);

    canvas::ImageSurface surface_;
    Border border_ = Border::None;
    std::optional<QPoint> cursor_; // none: the middle
    bool cursorByKeys_ = false;
    ValueAxis axis_ = ValueAxis::Across;
    std::function<QString(float, float)> words_;
    SoundAt play_;
    SoundAt sweep_;
    QTimer soundTimer_;
    bool playing_ = false;
    bool sweeping_ = false;
    bool saidUnavailable_ = false;
};

} // namespace platform
