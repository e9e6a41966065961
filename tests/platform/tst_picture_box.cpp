// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas: pixels set by PSet, Line and Circle, clipping of wild
// coordinates, the user scale, mouse presses in units, border sizes, what
// the box keeps across repaints and re-shows, and its look on high-density
// screens.

#include "child_process.h"
#include "image_checks.h"
#include "picture_box.h"

#include <QProcessEnvironment>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using platform::PictureBox;

namespace {

constexpr QRgb background = 0xff000000u; // black, as the screens' plots
constexpr QRgb ink = 0xffff0000u;        // red
constexpr QRgb pictureColour = 0xff3366ccu;
constexpr int twipsPerPixel = 15;
// A small plain box: 40 × 30 client pixels, no border.
constexpr int smallWidth = 40;
constexpr int smallHeight = 30;
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float singleMax = std::numeric_limits<float>::max();

using Pixels = std::vector<QPoint>;

// The pixels that differ from the background, in scan order.
Pixels inked(const QImage& image) {
    return fixture::pixelsOtherThan(image, background);
}

bool contains(const Pixels& pixels, QPoint p) {
    return std::find(pixels.begin(), pixels.end(), p) != pixels.end();
}

// A top-level window holding one box, as a screen holds its plots.
struct Boxed {
    explicit Boxed(int widthPixels = smallWidth, int heightPixels = smallHeight,
                   PictureBox::Border border = PictureBox::Border::None) {
        window.resize(640, 480);
        box = new PictureBox(&window);
        box->setBorder(border);
        box->setGeometryTwips(2 * twipsPerPixel, 3 * twipsPerPixel, widthPixels * twipsPerPixel,
                              heightPixels * twipsPerPixel);
        box->setBackColor(background);
    }
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    PictureBox* box = nullptr;
};

// What the window system was last given of the box's client area.
QImage onScreen(const PictureBox& box) {
    const QWidget* top = box.window();
    const QImage shot = top->screen()->grabWindow(top->winId()).toImage();
    const QPoint origin = box.mapTo(top, QPoint(box.borderWidth(), box.borderWidth()));
    return shot.copy(QRect(origin, QSize(box.clientWidth(), box.clientHeight())))
        .convertToFormat(QImage::Format_RGB32);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

constexpr QRgb lightSquare = 0xffffffffu;
constexpr QRgb darkSquare = 0xff0000ffu;
// Set in the child that checks a whole screen scaled by QT_SCALE_FACTOR.
constexpr char scaledChildVariable[] = "ATTRATTORI_SCALED_CHILD";
constexpr int scaledChildFactor = 2;

// A checkerboard of single pixels over the whole client area: any smoothing
// of the scaled image mixes the two colours at every block edge.
void drawCheckerboard(PictureBox& box) {
    for (int y = 0; y < box.clientHeight(); ++y)
        for (int x = 0; x < box.clientWidth(); ++x)
            box.PSet(float(x), float(y), (x + y) % 2 == 0 ? lightSquare : darkSquare);
}

// The box as painted at a pixel ratio of 1, border included.
QImage paintedAtOne(PictureBox& box) {
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    box.render(&image);
    return image;
}

// Empty when each logical pixel became a ratio × ratio block of exactly its
// colour in the device image; otherwise the first difference.
QString blocksDiffer(const QImage& logical, const QImage& device, int ratio) {
    if (device.size() != logical.size() * ratio)
        return QStringLiteral("device image of the wrong size");
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x)
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const int px = x * ratio + dx;
                    const int py = y * ratio + dy;
                    if (device.pixel(px, py) != logical.pixel(x, y))
                        return QStringLiteral("logical %1,%2 device %3,%4: %5 instead of %6")
                            .arg(x)
                            .arg(y)
                            .arg(px)
                            .arg(py)
                            .arg(device.pixel(px, py), 8, 16)
                            .arg(logical.pixel(x, y), 8, 16);
                }
    return {};
}

} // namespace

class TstPictureBox : public QObject {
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
    void clsAndRefresh();
    void imageOnlyWhileSomethingIsDrawn();
    void userScaleRows_data();
    void userScaleRows();
    void mouseDownInUnits_data();
    void mouseDownInUnits();
    void pressOnTheBorderIsIgnored_data();
    void pressOnTheBorderIsIgnored();
    void clientSizeLessBorder_data();
    void clientSizeLessBorder();
    void drawingSurvivesRepaint();
    void reshownScreenShowsOnlyBackground_data();
    void reshownScreenShowsOnlyBackground();
    void coalescedUpdatesReachTheScreen();
    void highDensityRepeatsPixels_data();
    void highDensityRepeatsPixels();
    void scaledScreenRepeatsPixels();
};

void TstPictureBox::pset_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("width 1") << 1 << 7.0f << 4.0f << Pixels{{7, 4}};
    QTest::newRow("width 1, rounded half to even") << 1 << 6.5f << 3.5f << Pixels{{6, 4}};
    QTest::newRow("width 2 covers px-1..px")
        << 2 << 7.0f << 4.0f << Pixels{{6, 3}, {7, 3}, {6, 4}, {7, 4}};
    QTest::newRow("width 3 centred")
        << 3 << 7.0f << 4.0f
        << Pixels{{6, 3}, {7, 3}, {8, 3}, {6, 4}, {7, 4}, {8, 4}, {6, 5}, {7, 5}, {8, 5}};
    QTest::newRow("width 2 at the corner, clipped") << 2 << 0.0f << 0.0f << Pixels{{0, 0}};
    QTest::newRow("width 2 just past the far corner")
        << 2 << float(smallWidth) << float(smallHeight)
        << Pixels{{smallWidth - 1, smallHeight - 1}};
    QTest::newRow("width 1 one past the right edge") << 1 << float(smallWidth) << 5.0f << Pixels{};
    QTest::newRow("width 1 left of the box") << 1 << -1.0f << 5.0f << Pixels{};
    QTest::newRow("width 1 below the box") << 1 << 5.0f << float(smallHeight) << Pixels{};
    QTest::newRow("NaN") << 1 << notANumber << 5.0f << Pixels{};
    QTest::newRow("+inf") << 2 << 5.0f << inf << Pixels{};
    QTest::newRow("-inf") << 1 << -inf << 5.0f << Pixels{};
    QTest::newRow("1e30") << 2 << 1e30f << 1e30f << Pixels{};
    QTest::newRow("-1e30") << 1 << 5.0f << -1e30f << Pixels{};
    QTest::newRow("largest Single") << 1 << singleMax << -singleMax << Pixels{};
}

void TstPictureBox::pset() {
    QFETCH(int, drawWidth);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(Pixels, expected);
    Boxed boxed;
    boxed.box->setDrawWidth(drawWidth);
    constexpr QRgb odd = 0xff010203u; // a colour no rounding could produce by accident
    boxed.box->PSet(x, y, odd);
    const QImage image = boxed.box->image();
    QCOMPARE(inked(image), expected);
    for (const QPoint& p : expected)
        QCOMPARE(image.pixel(p), odd);

    // The diagrams' batch call sets the very same pixels.
    Boxed batched;
    batched.box->setDrawWidth(drawWidth);
    const canvas::PlotPoint points[] = {{x, y, odd}, {x, y, odd}};
    batched.box->PSetMany(points, 2);
    QCOMPARE(batched.box->image(), image);
}

void TstPictureBox::line_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<Pixels>("mustBeInked");
    QTest::addColumn<int>("inkedCount"); // -1: not checked

    QTest::newRow("horizontal") << 1 << QLineF(3, 5, 12, 5) << Pixels{{3, 5}, {8, 5}, {12, 5}}
                                << 10;
    QTest::newRow("horizontal, right to left")
        << 1 << QLineF(12, 5, 3, 5) << Pixels{{3, 5}, {12, 5}} << 10;
    QTest::newRow("vertical") << 1 << QLineF(9, 2, 9, 20) << Pixels{{9, 2}, {9, 11}, {9, 20}} << 19;
    QTest::newRow("diagonal") << 1 << QLineF(2, 3, 12, 13) << Pixels{{2, 3}, {7, 8}, {12, 13}}
                              << 11;
    QTest::newRow("diagonal, upwards")
        << 1 << QLineF(2, 13, 12, 3) << Pixels{{2, 13}, {12, 3}} << 11;
    QTest::newRow("zero length leaves a dot") << 1 << QLineF(6, 6, 6, 6) << Pixels{{6, 6}} << 1;
    QTest::newRow("zero length, width 2")
        << 2 << QLineF(6, 6, 6, 6) << Pixels{{5, 5}, {6, 5}, {5, 6}, {6, 6}} << 4;
    QTest::newRow("wide pen covers the row")
        << 3 << QLineF(5, 10, 20, 10) << Pixels{{5, 9}, {12, 9}, {12, 10}, {12, 11}} << -1;
    QTest::newRow("across the box from far outside")
        << 1 << QLineF(-1e9, 7, 1e9, 7) << Pixels{{0, 7}, {smallWidth / 2, 7}, {smallWidth - 1, 7}}
        << smallWidth;
    QTest::newRow("diagonal from far outside")
        << 1 << QLineF(-1e7, -1e7, 1e7, 1e7) << Pixels{{0, 0}, {15, 15}, {29, 29}} << 30;
    QTest::newRow("to the largest Single")
        << 1 << QLineF(0, 4, singleMax, 4) << Pixels{{0, 4}, {smallWidth - 1, 4}} << smallWidth;
    QTest::newRow("wholly outside") << 1 << QLineF(-50, -5, 100, -5) << Pixels{} << 0;
}

void TstPictureBox::line() {
    QFETCH(int, drawWidth);
    QFETCH(QLineF, segment);
    QFETCH(Pixels, mustBeInked);
    QFETCH(int, inkedCount);
    Boxed boxed;
    boxed.box->setDrawWidth(drawWidth);
    constexpr QRgb odd = 0xff0a0b0cu;
    boxed.box->Line(float(segment.x1()), float(segment.y1()), float(segment.x2()),
                    float(segment.y2()), odd);
    const QImage image = boxed.box->image();
    const Pixels got = inked(image);
    for (const QPoint& p : mustBeInked) {
        QVERIFY2(contains(got, p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(image.pixel(p), odd);
    }
    if (inkedCount >= 0)
        QCOMPARE(int(got.size()), inkedCount);
}

void TstPictureBox::lineSkipsWhatCannotBePlaced_data() {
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
void TstPictureBox::lineSkipsWhatCannotBePlaced() {
    QFETCH(float, x1);
    QFETCH(float, y1);
    QFETCH(float, x2);
    QFETCH(float, y2);
    Boxed boxed;
    boxed.box->Line(x1, y1, x2, y2, ink);
    for (const QPoint& p : inked(boxed.box->image()))
        QCOMPARE(p.y(), 5);
}

void TstPictureBox::circleOutline() {
    Boxed boxed;
    boxed.box->Circle(10, 12, 2, ink);
    const QImage image = boxed.box->image();
    QCOMPARE(image.pixel(10, 12), background);
    for (const QPoint& p : {QPoint(12, 12), QPoint(8, 12), QPoint(10, 14), QPoint(10, 10)})
        QCOMPARE(image.pixel(p), ink);
    // An outline: nothing beyond distance 3 from the centre, nothing at distance < 1.
    const Pixels got = inked(image);
    QVERIFY(!got.empty());
    for (const QPoint& p : got) {
        const double d = std::hypot(p.x() - 10.0, p.y() - 12.0);
        QVERIFY2(d >= 1.0 && d <= 3.0, qPrintable(QString::number(d)));
    }
}

void TstPictureBox::circleSkipsWhatCannotBePlaced_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("radius");

    QTest::newRow("NaN centre") << notANumber << 10.0f << 3.0f;
    QTest::newRow("NaN radius") << 10.0f << 10.0f << notANumber;
    QTest::newRow("infinite centre") << inf << 10.0f << 3.0f;
    QTest::newRow("infinite radius") << 10.0f << 10.0f << inf;
    QTest::newRow("far away") << 1e30f << -1e30f << 3.0f;
    QTest::newRow("huge radius") << 10.0f << 10.0f << 1e30f;
}

void TstPictureBox::circleSkipsWhatCannotBePlaced() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, radius);
    Boxed boxed;
    boxed.box->Circle(x, y, radius, ink);
    QCOMPARE(inked(boxed.box->image()), Pixels{});
}

void TstPictureBox::clsAndRefresh() {
    Boxed boxed;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(pictureColour);
    boxed.box->setPicture(picture);
    QVERIFY(boxed.show());
    const QImage clean = boxed.box->image();
    QCOMPARE(clean.pixel(3, 3), pictureColour);
    QCOMPARE(clean.pixel(20, 20), background);

    boxed.box->Line(0, 0, 39, 29, ink);
    QTRY_COMPARE(onScreen(*boxed.box).pixel(20, 15), ink);
    boxed.box->Refresh();
    QCOMPARE(boxed.box->image(), clean);
    // The screen follows at the next event turn, so that a drawing made at
    // once after Refresh is painted with the background in one paint.
    QTRY_COMPARE(onScreen(*boxed.box), clean);

    // A drawing at once after Refresh, as "Disegna Logistica" makes: the
    // screen shows the background with the new drawing, none of the old.
    boxed.box->Line(0, 0, 39, 29, ink);
    QTRY_COMPARE(onScreen(*boxed.box).pixel(20, 15), ink);
    boxed.box->Refresh();
    boxed.box->PSet(30, 5, ink);
    QImage expected = clean;
    expected.setPixel(30, 5, ink);
    QTRY_COMPARE(onScreen(*boxed.box), expected);

    boxed.box->Line(0, 0, 39, 29, ink);
    boxed.box->Cls();
    QCOMPARE(inked(boxed.box->image()), Pixels{}); // the picture goes too
}

// A box that shows only its background paints it directly, with no image of
// its own; the first drawing call makes one, and Refresh and Cls drop it.
void TstPictureBox::imageOnlyWhileSomethingIsDrawn() {
    Boxed boxed;
    QImage picture(10, 10, QImage::Format_Grayscale8); // as the embedded background
    picture.fill(0x38);
    boxed.box->setPicture(picture);
    QVERIFY(boxed.show());
    QVERIFY(!boxed.box->holdsDrawing());
    const QImage clean = boxed.box->image();
    QCOMPARE(clean.pixel(3, 3), qRgb(0x38, 0x38, 0x38));
    QCOMPARE(inked(clean).size(), std::size_t(100));
    QTRY_COMPARE(onScreen(*boxed.box), clean);

    boxed.box->PSet(30, 5, ink);
    QVERIFY(boxed.box->holdsDrawing());
    QTRY_COMPARE(onScreen(*boxed.box).pixel(30, 5), ink);
    QCOMPARE(onScreen(*boxed.box).pixel(3, 3), clean.pixel(3, 3));
    boxed.box->Refresh();
    QVERIFY(!boxed.box->holdsDrawing());
    QTRY_COMPARE(onScreen(*boxed.box), clean);

    boxed.box->Circle(20, 15, 5, ink);
    boxed.box->Cls();
    QVERIFY(!boxed.box->holdsDrawing());
    QTRY_COMPARE(inked(onScreen(*boxed.box)), Pixels{}); // the picture goes too
}

// Pic1: 223 × 221 client pixels under a height of 223 units.
void TstPictureBox::userScaleRows_data() {
    QTest::addColumn<float>("unitY");
    QTest::addColumn<int>("pixelRow"); // -1: nothing drawn

    QTest::newRow("top") << 0.0f << 0;
    QTest::newRow("222 -> 220") << 222.0f << 220;
    QTest::newRow("223 lands just outside") << 223.0f << -1;
    QTest::newRow("111.5 is an exact tie, to even") << 111.5f << 110;
    QTest::newRow("112 -> 111") << 112.0f << 111;
}

void TstPictureBox::userScaleRows() {
    QFETCH(float, unitY);
    QFETCH(int, pixelRow);
    Boxed boxed(225, 223, PictureBox::Border::FlatSingle);
    QCOMPARE(boxed.box->clientWidth(), 223);
    QCOMPARE(boxed.box->clientHeight(), 221);
    boxed.box->setScaleHeight(223);
    QCOMPARE(boxed.box->ScaleHeight(), 223.0f);
    QCOMPARE(boxed.box->ScaleWidth(), 223.0f); // the other axis keeps its scale
    boxed.box->PSet(5, unitY, ink);
    const Pixels expected = pixelRow < 0 ? Pixels{} : Pixels{{5, pixelRow}};
    QCOMPARE(inked(boxed.box->image()), expected);
}

void TstPictureBox::mouseDownInUnits_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expectedButton");
    QTest::addColumn<int>("expectedShift");

    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers{} << 1 << 0;
    QTest::newRow("right with Shift")
        << Qt::RightButton << Qt::KeyboardModifiers{Qt::ShiftModifier} << 2 << 1;
    QTest::newRow("middle with Ctrl+Alt")
        << Qt::MiddleButton << Qt::KeyboardModifiers{Qt::ControlModifier | Qt::AltModifier} << 4
        << 6;
}

void TstPictureBox::mouseDownInUnits() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expectedButton);
    QFETCH(int, expectedShift);
    Boxed boxed(225, 223, PictureBox::Border::FlatSingle);
    boxed.box->setScaleHeight(223);
    QVERIFY(boxed.show());
    QSignalSpy spy(boxed.box, &PictureBox::MouseDown);
    // Client pixel (17, 220), one border pixel in from the widget's corner.
    QTest::mousePress(boxed.box, button, modifiers, QPoint(1 + 17, 1 + 220));
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> args = spy.takeFirst();
    QCOMPARE(args.at(0).toInt(), expectedButton);
    QCOMPARE(args.at(1).toInt(), expectedShift);
    QCOMPARE(args.at(2).toFloat(), 17.0f);
    QCOMPARE(args.at(3).toFloat(), static_cast<float>(220.0 * 223.0 / 221.0));
}

void TstPictureBox::pressOnTheBorderIsIgnored_data() {
    QTest::addColumn<PictureBox::Border>("border");
    QTest::addColumn<QPoint>("at"); // in the widget, border included
    QTest::addColumn<bool>("reported");

    // The boxes measure 44 × 34 pixels outside.
    QTest::newRow("flat, left edge") << PictureBox::Border::FlatSingle << QPoint(0, 10) << false;
    QTest::newRow("flat, bottom edge") << PictureBox::Border::FlatSingle << QPoint(20, 33) << false;
    QTest::newRow("flat, first client pixel")
        << PictureBox::Border::FlatSingle << QPoint(1, 1) << true;
    QTest::newRow("3-D, inner ring") << PictureBox::Border::Sunken3D << QPoint(1, 10) << false;
    QTest::newRow("3-D, right edge") << PictureBox::Border::Sunken3D << QPoint(43, 10) << false;
    QTest::newRow("3-D, last client pixel")
        << PictureBox::Border::Sunken3D << QPoint(41, 31) << true;
}

void TstPictureBox::pressOnTheBorderIsIgnored() {
    QFETCH(PictureBox::Border, border);
    QFETCH(QPoint, at);
    QFETCH(bool, reported);
    Boxed boxed(smallWidth + 4, smallHeight + 4, border);
    QVERIFY(boxed.show());
    QSignalSpy spy(boxed.box, &PictureBox::MouseDown);
    QTest::mousePress(boxed.box, Qt::LeftButton, {}, at);
    QCOMPARE(spy.size(), reported ? 1 : 0);
    if (reported) {
        const QList<QVariant> args = spy.takeFirst();
        const int b = boxed.box->borderWidth();
        QCOMPARE(args.at(2).toFloat(), float(at.x() - b));
        QCOMPARE(args.at(3).toFloat(), float(at.y() - b));
    }
}

void TstPictureBox::clientSizeLessBorder_data() {
    QTest::addColumn<PictureBox::Border>("border");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QSize>("client");

    QTest::newRow("flat single, Pic1")
        << PictureBox::Border::FlatSingle << QSize(3375, 3345) << QSize(223, 221);
    QTest::newRow("3-D, pic1") << PictureBox::Border::Sunken3D << QSize(7655, 5175)
                               << QSize(506, 341);
    QTest::newRow("none, Picture1")
        << PictureBox::Border::None << QSize(8535, 5535) << QSize(569, 369);
    QTest::newRow("none, Pic2") << PictureBox::Border::None << QSize(4812, 3948) << QSize(321, 263);
}

void TstPictureBox::clientSizeLessBorder() {
    QFETCH(PictureBox::Border, border);
    QFETCH(QSize, twips);
    QFETCH(QSize, client);
    // The border may be set before or after the geometry.
    for (const bool borderFirst : {true, false}) {
        QWidget window;
        PictureBox box(&window);
        if (borderFirst)
            box.setBorder(border);
        box.setGeometryTwips(0, 0, twips.width(), twips.height());
        if (!borderFirst)
            box.setBorder(border);
        QCOMPARE(QSize(box.clientWidth(), box.clientHeight()), client);
        QCOMPARE(box.image().size(), client);
        QCOMPARE(box.ScaleWidth(), float(client.width()));
        QCOMPARE(box.ScaleHeight(), float(client.height()));
        QCOMPARE(box.size(), client + QSize(2, 2) * box.borderWidth());
    }
}

// Being exposed again (uncovered, restored from the task bar) keeps the drawing.
void TstPictureBox::drawingSurvivesRepaint() {
    Boxed boxed;
    QVERIFY(boxed.show());
    boxed.box->Line(0, 0, 39, 29, ink);
    const QImage drawn = boxed.box->image();
    boxed.box->update();
    boxed.box->repaint();
    boxed.window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(boxed.box->image(), drawn);
    QCOMPARE(onScreen(*boxed.box), drawn);

    // Minimised and restored: the window system's own hide and show.
    boxed.window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    boxed.window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QCOMPARE(boxed.box->image(), drawn);
}

void TstPictureBox::reshownScreenShowsOnlyBackground_data() {
    QTest::addColumn<bool>("shownBeforeDrawing");

    QTest::newRow("hidden and shown again") << true;
    QTest::newRow("drawn while never shown, then shown") << false;
}

void TstPictureBox::reshownScreenShowsOnlyBackground() {
    QFETCH(bool, shownBeforeDrawing);
    Boxed boxed;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(pictureColour);
    boxed.box->setPicture(picture);
    const QImage clean = boxed.box->image();
    if (shownBeforeDrawing)
        QVERIFY(boxed.show());
    boxed.box->Line(0, 0, 39, 29, ink);
    boxed.box->PSet(30, 5, ink);
    QVERIFY(boxed.box->image() != clean);
    if (shownBeforeDrawing)
        boxed.window.hide();
    QVERIFY(boxed.show());
    QCOMPARE(boxed.box->image(), clean);
    QTRY_COMPARE(onScreen(*boxed.box), clean);
}

void TstPictureBox::coalescedUpdatesReachTheScreen() {
    Boxed boxed;
    QVERIFY(boxed.show());
    PaintCounter counter;
    boxed.box->installEventFilter(&counter);
    QCoreApplication::processEvents();

    constexpr int dots = 1000;
    // Two rounds: the second proves that a paint clears the pending mark.
    for (const int row : {3, 20}) {
        counter.paints = 0;
        for (int i = 0; i < dots; ++i)
            boxed.box->PSet(float(i % smallWidth), float(row), ink);
        QTRY_VERIFY(counter.paints > 0);
        QVERIFY2(counter.paints < 5, qPrintable(QString::number(counter.paints)));
        const QImage shown = onScreen(*boxed.box);
        for (int x = 0; x < smallWidth; ++x)
            QCOMPARE(shown.pixel(x, row), ink);
        QCOMPARE(boxed.box->grab().toImage().pixel(7, row), ink);
    }
}

void TstPictureBox::highDensityRepeatsPixels_data() {
    QTest::addColumn<int>("ratio");
    QTest::addColumn<PictureBox::Border>("border");

    QTest::newRow("ratio 2, no border") << 2 << PictureBox::Border::None;
    QTest::newRow("ratio 2, flat border") << 2 << PictureBox::Border::FlatSingle;
    QTest::newRow("ratio 2, sunken border") << 2 << PictureBox::Border::Sunken3D;
    QTest::newRow("ratio 3, flat border") << 3 << PictureBox::Border::FlatSingle;
}

// Painted onto a device of a higher pixel ratio, as a high-density screen's
// backing store is, each pixel of the box, border included, is repeated:
// never smoothed, never shifted by half a pixel.
void TstPictureBox::highDensityRepeatsPixels() {
    QFETCH(int, ratio);
    QFETCH(PictureBox::Border, border);

    Boxed boxed(smallWidth, smallHeight, border);
    drawCheckerboard(*boxed.box);
    const QImage logical = paintedAtOne(*boxed.box);
    // The checkerboard itself, in the client area.
    const int b = boxed.box->borderWidth();
    QCOMPARE(logical.copy(b, b, boxed.box->clientWidth(), boxed.box->clientHeight()),
             boxed.box->image());
    QImage device(boxed.box->size() * ratio, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::gray);
    boxed.box->render(&device);
    const QString difference = blocksDiffer(logical, device, ratio);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The whole program scaled by QT_SCALE_FACTOR: checked in a child process,
// since the factor is read once, when the application starts.
void TstPictureBox::scaledScreenRepeatsPixels() {
    if (!qEnvironmentVariableIsSet(scaledChildVariable)) {
        QProcessEnvironment changes;
        changes.insert(QString::fromLatin1(scaledChildVariable), QStringLiteral("1"));
        changes.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scaledChildFactor));
        const fixture::ChildResult child =
            fixture::runSelf(changes, {QStringLiteral("scaledScreenRepeatsPixels")}, 60000);
        QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
        return;
    }
    Boxed boxed(smallWidth, smallHeight, PictureBox::Border::Sunken3D);
    QVERIFY(boxed.show());
    QCOMPARE(boxed.box->devicePixelRatio(), qreal(scaledChildFactor));
    // Placed and sized in logical pixels, as at a factor of 1.
    QCOMPARE(boxed.box->geometry(), QRect(2, 3, smallWidth, smallHeight));
    QCOMPARE(boxed.box->clientWidth(), smallWidth - 4);
    drawCheckerboard(*boxed.box);
    const QImage logical = paintedAtOne(*boxed.box);
    const QImage grabbed = boxed.box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference = blocksDiffer(logical, grabbed, scaledChildFactor);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // What the window system was given, too, once the pending paint is done.
    const QRect place(boxed.box->pos() * scaledChildFactor, grabbed.size());
    const auto onScreenDifference = [&] {
        const QImage shot = boxed.window.screen()->grabWindow(boxed.window.winId()).toImage();
        return blocksDiffer(logical, shot.copy(place).convertToFormat(QImage::Format_RGB32),
                            scaledChildFactor);
    };
    QTRY_COMPARE(onScreenDifference(), QString());
}

QTEST_MAIN(TstPictureBox)
#include "tst_picture_box.moc"
