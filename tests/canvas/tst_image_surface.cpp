// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The raster under every plot, without a widget or an application: pixels
// set by PSet, Line and Circle, clipping of wild coordinates, the user
// scale, and the background the surface goes back to.

#include "image_surface.h"
#include "small_plot.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using canvas::ImageSurface;
using namespace fixture::small_plot;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float singleMax = std::numeric_limits<float>::max();

bool contains(const Pixels& pixels, QPoint p) {
    return std::find(pixels.begin(), pixels.end(), p) != pixels.end();
}

// A plain surface on the plots' black: 40 × 30 pixels unless told.
struct Plain {
    // Sets the background that inked measures against: whatever differs from it counts as ink, a
    // picture included.
    explicit Plain(int width = smallWidth, int height = smallHeight) {
        surface.resize(width, height);
        surface.setBackColor(background);
    }
    ImageSurface surface;
};

} // namespace

// Nearly every test draws on a fresh Plain and reads the whole image back through inked, so a
// stray pixel anywhere fails it, not only a missing one. The lists are compared in order, and the
// expected pixels are therefore written row by row, left to right.
class TstImageSurface : public QObject {
    Q_OBJECT

private slots:
    void pset_data();
    void pset();
    void line_data();
    void line();
    void lineSkipsWhatCannotBePlaced_data();
    void lineSkipsWhatCannotBePlaced();
    void circleOutline();
    void circleSkipsWhatCannotBePlaced_data();
    void circleSkipsWhatCannotBePlaced();
    void userScaleRows_data();
    void userScaleRows();
    void backgroundComesBack();
    void oneChangeNoticeUntilShown();
};

void TstImageSurface::pset_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("width 1") << 1 << 7.0f << 4.0f << Pixels{{7, 4}};
    // Ties go to the even neighbour on both axes: 6.5 becomes 6, 3.5 becomes 4.
    QTest::newRow("width 1, rounded half to even") << 1 << 6.5f << 3.5f << Pixels{{6, 4}};
    QTest::newRow("width 2 covers px-1..px")
        << 2 << 7.0f << 4.0f << Pixels{{6, 3}, {7, 3}, {6, 4}, {7, 4}};
    QTest::newRow("width 3 centred")
        << 3 << 7.0f << 4.0f
        << Pixels{{6, 3}, {7, 3}, {8, 3}, {6, 4}, {7, 4}, {8, 4}, {6, 5}, {7, 5}, {8, 5}};
    // The 2 × 2 block covers -1 to 0 on both axes, and one pixel of it lies in the box.
    QTest::newRow("width 2 at the corner, clipped") << 2 << 0.0f << 0.0f << Pixels{{0, 0}};
    // The point (40, 30) is itself outside, but its block reaches back to 39 and 29. Clipping has
    // to look at the block, not at the point.
    QTest::newRow("width 2 just past the far corner")
        << 2 << float(smallWidth) << float(smallHeight)
        << Pixels{{smallWidth - 1, smallHeight - 1}};
    // Columns run from 0 to 39, so with a pen of width 1 nothing of x = 40 is left.
    QTest::newRow("width 1 one past the right edge") << 1 << float(smallWidth) << 5.0f << Pixels{};
    QTest::newRow("width 1 left of the box") << 1 << -1.0f << 5.0f << Pixels{};
    QTest::newRow("width 1 below the box") << 1 << 5.0f << float(smallHeight) << Pixels{};
    QTest::newRow("NaN") << 1 << notANumber << 5.0f << Pixels{};
    QTest::newRow("+inf") << 2 << 5.0f << inf << Pixels{};
    QTest::newRow("-inf") << 1 << -inf << 5.0f << Pixels{};
    // Finite, yet far beyond the range of int, where a C++ conversion from float is undefined. No
    // pixel may come of it, not even one wrapped back into the box.
    QTest::newRow("1e30") << 2 << 1e30f << 1e30f << Pixels{};
    QTest::newRow("-1e30") << 1 << 5.0f << -1e30f << Pixels{};
    QTest::newRow("largest Single") << 1 << singleMax << -singleMax << Pixels{};
}

void TstImageSurface::pset() {
    QFETCH(int, drawWidth);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(Pixels, expected);
    Plain plain;
    plain.surface.setDrawWidth(drawWidth);
    constexpr QRgb odd = 0xff010203u; // a colour no rounding could produce by accident
    plain.surface.PSet(x, y, odd);
    const QImage image = plain.surface.image();
    QCOMPARE(inked(image), expected);
    for (const QPoint& p : expected)
        QCOMPARE(image.pixel(p), odd);

    // The diagrams' batch call sets the very same pixels.
    Plain batched;
    batched.surface.setDrawWidth(drawWidth);
    // The same point twice: a repeated entry in a batch must leave the same image as a single
    // PSet.
    const canvas::PlotPoint points[] = {{x, y, odd}, {x, y, odd}};
    batched.surface.PSetMany(points, 2);
    QCOMPARE(batched.surface.image(), image);
}

void TstImageSurface::line_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<Pixels>("mustBeInked");
    QTest::addColumn<int>("inkedCount"); // -1: not checked

    // Both ends are inked: columns 3 to 12 make 10 pixels.
    QTest::newRow("horizontal") << 1 << QLineF(3, 5, 12, 5) << Pixels{{3, 5}, {8, 5}, {12, 5}}
                                << 10;
    QTest::newRow("horizontal, right to left")
        << 1 << QLineF(12, 5, 3, 5) << Pixels{{3, 5}, {12, 5}} << 10;
    QTest::newRow("vertical") << 1 << QLineF(9, 2, 9, 20) << Pixels{{9, 2}, {9, 11}, {9, 20}} << 19;
    // One pixel per column from 2 to 12, so 11; a line that stepped along x and y separately would
    // ink more.
    QTest::newRow("diagonal") << 1 << QLineF(2, 3, 12, 13) << Pixels{{2, 3}, {7, 8}, {12, 13}}
                              << 11;
    QTest::newRow("diagonal, upwards")
        << 1 << QLineF(2, 13, 12, 3) << Pixels{{2, 13}, {12, 3}} << 11;
    QTest::newRow("zero length leaves a dot") << 1 << QLineF(6, 6, 6, 6) << Pixels{{6, 6}} << 1;
    // The same four pixels as PSet with a pen of width 2, here 5 to 6 on both axes.
    QTest::newRow("zero length, width 2")
        << 2 << QLineF(6, 6, 6, 6) << Pixels{{5, 5}, {6, 5}, {5, 6}, {6, 6}} << 4;
    // The samples fix the pen's three rows, 9 to 11; the total is left open with -1, so the shape
    // of the ends is not tested.
    QTest::newRow("wide pen covers the row")
        << 3 << QLineF(5, 10, 20, 10) << Pixels{{5, 9}, {12, 9}, {12, 10}, {12, 11}} << -1;
    QTest::newRow("across the box from far outside")
        << 1 << QLineF(-1e9, 7, 1e9, 7) << Pixels{{0, 7}, {smallWidth / 2, 7}, {smallWidth - 1, 7}}
        << smallWidth;
    // Clipping must keep the slope: the line x = y enters at (0, 0) and leaves at (29, 29), the
    // last of the 30 rows.
    QTest::newRow("diagonal from far outside")
        << 1 << QLineF(-1e7, -1e7, 1e7, 1e7) << Pixels{{0, 0}, {15, 15}, {29, 29}} << 30;
    QTest::newRow("to the largest Single")
        << 1 << QLineF(0, 4, singleMax, 4) << Pixels{{0, 4}, {smallWidth - 1, 4}} << smallWidth;
    // Row -5 passes above the box for its whole length, though its columns cross those of the box.
    QTest::newRow("wholly outside") << 1 << QLineF(-50, -5, 100, -5) << Pixels{} << 0;
}

void TstImageSurface::line() {
    QFETCH(int, drawWidth);
    QFETCH(QLineF, segment);
    QFETCH(Pixels, mustBeInked);
    QFETCH(int, inkedCount);
    Plain plain;
    plain.surface.setDrawWidth(drawWidth);
    constexpr QRgb odd = 0xff0a0b0cu;
    // QLineF holds doubles. The casts lose nothing, because each coordinate in the table, 1e9 and
    // the largest Single included, is exactly a float.
    plain.surface.Line(float(segment.x1()), float(segment.y1()), float(segment.x2()),
                       float(segment.y2()), odd);
    const QImage image = plain.surface.image();
    const Pixels got = inked(image);
    // The listed pixels are only samples; the count further down catches extra or missing ones.
    for (const QPoint& p : mustBeInked) {
        QVERIFY2(contains(got, p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(image.pixel(p), odd);
    }
    if (inkedCount >= 0)
        QCOMPARE(int(got.size()), inkedCount);
}

void TstImageSurface::lineSkipsWhatCannotBePlaced_data() {
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("y1");
    QTest::addColumn<float>("x2");
    QTest::addColumn<float>("y2");

    QTest::newRow("NaN start") << notANumber << 5.0f << 10.0f << 5.0f;
    QTest::newRow("NaN end") << 1.0f << 5.0f << 10.0f << notANumber;
    QTest::newRow("+inf end on the row") << 1.0f << 5.0f << inf << 5.0f;
    QTest::newRow("-inf start on the row") << -inf << 5.0f << 10.0f << 5.0f;
    QTest::newRow("all infinite") << -inf << -inf << inf << inf;
}

// A segment that cannot be placed is skipped; one with an infinite end may at
// most be drawn along its own row. Either way nothing else is touched.
void TstImageSurface::lineSkipsWhatCannotBePlaced() {
    QFETCH(float, x1);
    QFETCH(float, y1);
    QFETCH(float, x2);
    QFETCH(float, y2);
    Plain plain;
    plain.surface.Line(x1, y1, x2, y2, ink);
    for (const QPoint& p : inked(plain.surface.image()))
        QCOMPARE(p.y(), 5);
}

void TstImageSurface::circleOutline() {
    Plain plain;
    plain.surface.Circle(10, 12, 2, ink);
    const QImage image = plain.surface.image();
    QCOMPARE(image.pixel(10, 12), background);
    // The four points at distance 2 along the axes, which the outline must touch whatever its
    // rounding elsewhere.
    for (const QPoint& p : {QPoint(12, 12), QPoint(8, 12), QPoint(10, 14), QPoint(10, 10)})
        QCOMPARE(image.pixel(p), ink);
    // An outline: nothing beyond distance 3 from the centre, nothing at distance < 1.
    const Pixels got = inked(image);
    QVERIFY(!got.empty());
    for (const QPoint& p : got) {
        // Allows one pixel on either side of the radius 2, which leaves the rasteriser free
        // between the four fixed points and still rejects a filled disc.
        const double d = std::hypot(p.x() - 10.0, p.y() - 12.0);
        QVERIFY2(d >= 1.0 && d <= 3.0, qPrintable(QString::number(d)));
    }
}

void TstImageSurface::circleSkipsWhatCannotBePlaced_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("radius");

    QTest::newRow("NaN centre") << notANumber << 10.0f << 3.0f;
    QTest::newRow("NaN radius") << 10.0f << 10.0f << notANumber;
    QTest::newRow("infinite centre") << inf << 10.0f << 3.0f;
    QTest::newRow("infinite radius") << 10.0f << 10.0f << inf;
    QTest::newRow("far away") << 1e30f << -1e30f << 3.0f;
    // Finite, but the outline runs nowhere near the box, so drawing nothing is also the right
    // picture.
    QTest::newRow("huge radius") << 10.0f << 10.0f << 1e30f;
}

void TstImageSurface::circleSkipsWhatCannotBePlaced() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, radius);
    Plain plain;
    plain.surface.Circle(x, y, radius, ink);
    // Stricter than for lines: no ink at all is accepted, for infinite values too.
    QCOMPARE(inked(plain.surface.image()), Pixels{});
}

// Pic1: 223 × 221 client pixels under a height of 223 units.
void TstImageSurface::userScaleRows_data() {
    QTest::addColumn<float>("unitY");
    QTest::addColumn<int>("pixelRow"); // -1: nothing drawn

    QTest::newRow("top") << 0.0f << 0;
    // A unit is 221 / 223 of a pixel: 222 · 221 / 223 = 220.009, the last row.
    QTest::newRow("222 -> 220") << 222.0f << 220;
    // 223 units are exactly 221 pixels, one past the last row, 220.
    QTest::newRow("223 lands just outside") << 223.0f << -1;
    // 111.5 · 221 / 223 is exactly 110.5. Any rounding error on the way would break the tie and
    // could give 111.
    QTest::newRow("111.5 is an exact tie, to even") << 111.5f << 110;
    // 112 · 221 / 223 = 110.996, so neighbouring units can lie on neighbouring rows even though
    // the scale shrinks.
    QTest::newRow("112 -> 111") << 112.0f << 111;
}

void TstImageSurface::userScaleRows() {
    QFETCH(float, unitY);
    QFETCH(int, pixelRow);
    Plain plain(223, 221);
    plain.surface.setScaleHeight(223);
    QCOMPARE(plain.surface.ScaleHeight(), 223.0f);
    QCOMPARE(plain.surface.ScaleWidth(), 223.0f); // the other axis keeps its scale
    // x = 5 stays column 5, since the width scale still equals the width in pixels.
    plain.surface.PSet(5, unitY, ink);
    const Pixels expected = pixelRow < 0 ? Pixels{} : Pixels{{5, pixelRow}};
    QCOMPARE(inked(plain.surface.image()), expected);
}

// Refresh and restoreBackground go back to the colour and the picture, Cls
// to the colour alone; the image exists only while something is drawn.
void TstImageSurface::backgroundComesBack() {
    Plain plain;
    QImage picture(10, 10, QImage::Format_Grayscale8); // as the embedded background
    picture.fill(0x38);
    plain.surface.setPicture(picture);
    const QImage clean = plain.surface.image();
    // Setting a picture and reading the image must not count as drawing.
    QVERIFY(!plain.surface.holdsDrawing());
    QCOMPARE(clean.pixel(3, 3), qRgb(0x38, 0x38, 0x38));
    // The picture lies unscaled in the top left corner: 10 × 10 pixels that differ from the
    // background.
    QCOMPARE(inked(clean).size(), std::size_t(100));

    plain.surface.Line(0, 0, 39, 29, ink);
    QVERIFY(plain.surface.holdsDrawing());
    QCOMPARE(plain.surface.pixel(20, 15), ink);
    // Inside the picture but off the line, which at x = 3 has come down only 3 · 29 / 39 = 2.2
    // rows and so inks row 2.
    QCOMPARE(plain.surface.pixel(3, 3), clean.pixel(3, 3));
    plain.surface.Refresh();
    QVERIFY(!plain.surface.holdsDrawing());
    QCOMPARE(plain.surface.image(), clean);

    // Draws again first, so that restoreBackground has something to remove.
    plain.surface.PSet(30, 5, ink);
    plain.surface.restoreBackground();
    QVERIFY(!plain.surface.holdsDrawing());
    QCOMPARE(plain.surface.image(), clean);

    plain.surface.Circle(20, 15, 5, ink);
    plain.surface.Cls();
    QVERIFY(!plain.surface.holdsDrawing());
    // An empty list shows that the picture's 100 pixels are gone along with the circle.
    QCOMPARE(inked(plain.surface.image()), Pixels{}); // the picture goes too
    plain.surface.Refresh();
    QCOMPARE(plain.surface.image(), clean); // and comes back on Refresh

    QImage coloured(10, 10, QImage::Format_RGB32);
    coloured.fill(pictureColour);
    plain.surface.setPicture(coloured);
    // The picture's last pixel; (10, 10) in the next check is the first beyond its corner. The new
    // picture shows at once, without a Refresh.
    QCOMPARE(plain.surface.pixel(9, 9), pictureColour);
    QCOMPARE(plain.surface.pixel(10, 10), background);
}

// A widget repaints once per batch of drawing calls: the surface tells it of
// the first change only, until the change has been shown.
void TstImageSurface::oneChangeNoticeUntilShown() {
    Plain plain;
    int notices = 0;
    plain.surface.setChangeHandler([&] { ++notices; });
    // Plain has already resized and coloured the surface. Marking those changes as shown makes the
    // first PSet the first change to be announced.
    plain.surface.changesShown(); // as the widget's first paint
    for (int i = 0; i < 100; ++i)
        plain.surface.PSet(float(i % smallWidth), 3, ink);
    plain.surface.Line(0, 0, 39, 29, ink);
    // 101 drawing calls, one notice.
    QCOMPARE(notices, 1);
    plain.surface.changesShown();
    plain.surface.Circle(20, 15, 5, ink);
    plain.surface.Cls();
    // The circle gives the second notice; Cls follows before changesShown and stays silent.
    QCOMPARE(notices, 2);
    plain.surface.changesShown();
    plain.surface.Refresh();
    // Refresh counts as a change too, and the notice was armed again just before it.
    QCOMPARE(notices, 3);
}

QTEST_APPLESS_MAIN(TstImageSurface)
#include "tst_image_surface.moc"
