// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget of a plot: what reaches the screen after Cls and Refresh,
// mouse presses in units, border sizes, what the box keeps across repaints
// and re-shows, its look on high-density screens, and its keyboard cursor:
// the keys that move it, the presses from the keyboard, and where it shows. The raster itself is
// tested on its own surface, without a widget.

#include "child_process.h"
#include "fake_services.h"
#include "keyboard.h"
#include "picture_box.h"
#include "small_plot.h"

#include <QProcessEnvironment>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using platform::PictureBox;
using platform::ValueAxis;
using namespace fixture::small_plot;

using fixture::Keys;

namespace {

constexpr int twipsPerPixel = 15;

// A top-level window holding one box, as a screen holds its plots.
struct Boxed {
    explicit Boxed(int widthPixels = smallWidth, int heightPixels = smallHeight,
                   PictureBox::Border border = PictureBox::Border::None) {
        window.resize(640, 480);
        box = new PictureBox(&window);
        box->setBorder(border);
        box->setGeometryTwips({2 * twipsPerPixel, 3 * twipsPerPixel, widthPixels * twipsPerPixel,
                               heightPixels * twipsPerPixel});
        box->setBackColor(background);
    }
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Shown, active, and the box focused as Tab would.
    bool focused() {
        box->setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::TabFocusReason);
        return box->hasFocus();
    }
    void type(const Keys& keys) { fixture::type(box, keys); }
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
    void clsAndRefresh();
    void imageOnlyWhileSomethingIsDrawn();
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
    void cursorKeys_data();
    void cursorKeys();
    void keyPressIsTheMousePress_data();
    void keyPressIsTheMousePress();
    void cursorShowsOverThePictureOnly();
    void cursorKeptAcrossClearingAndShowing();
    void soundKeys_data();
    void soundKeys();
    void soundStopsWithTheFocusAndTheScreen();
    void sweepMovesTheCursor();
    void soundWithoutADevice();
};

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
        box.setGeometryTwips({{0, 0}, twips});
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

void TstPictureBox::cursorKeys_data() {
    QTest::addColumn<ValueAxis>("axis");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QPoint>("cursor"); // on the 40 × 30 client area

    const auto across = ValueAxis::Across;
    const auto up = ValueAxis::Up;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    QTest::newRow("no key: the middle") << across << Keys{} << QPoint(20, 15);
    QTest::newRow("Right") << across << Keys{{Qt::Key_Right}} << QPoint(21, 15);
    QTest::newRow("Left") << across << Keys{{Qt::Key_Left}} << QPoint(19, 15);
    QTest::newRow("Up") << across << Keys{{Qt::Key_Up}} << QPoint(20, 14);
    QTest::newRow("Down, on a plot of heights")
        << up << Keys{{Qt::Key_Down}, {Qt::Key_Down}} << QPoint(20, 17);
    QTest::newRow("Shift+Right") << across << Keys{{Qt::Key_Right, shift}} << QPoint(30, 15);
    QTest::newRow("Shift+Up") << up << Keys{{Qt::Key_Up, shift}} << QPoint(20, 5);
    QTest::newRow("Shift+Left, Shift+Down")
        << across << Keys{{Qt::Key_Left, shift}, {Qt::Key_Down, shift}} << QPoint(10, 25);
    QTest::newRow("Page Up across: right") << across << Keys{{Qt::Key_PageUp}} << QPoint(30, 15);
    QTest::newRow("Page Down across: left") << across << Keys{{Qt::Key_PageDown}} << QPoint(10, 15);
    QTest::newRow("Page Up on heights: up") << up << Keys{{Qt::Key_PageUp}} << QPoint(20, 5);
    QTest::newRow("Page Down on heights: down") << up << Keys{{Qt::Key_PageDown}} << QPoint(20, 25);
    QTest::newRow("Home across: left edge") << across << Keys{{Qt::Key_Home}} << QPoint(0, 15);
    QTest::newRow("End across: right edge") << across << Keys{{Qt::Key_End}} << QPoint(39, 15);
    QTest::newRow("Home on heights: bottom edge") << up << Keys{{Qt::Key_Home}} << QPoint(20, 29);
    QTest::newRow("End on heights: top edge") << up << Keys{{Qt::Key_End}} << QPoint(20, 0);
    QTest::newRow("held at the left edge")
        << across << Keys{{Qt::Key_Home}, {Qt::Key_Left}, {Qt::Key_PageDown}} << QPoint(0, 15);
    QTest::newRow("held at the right edge")
        << across << Keys{{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right}}
        << QPoint(39, 15);
    QTest::newRow("held at the top edge")
        << up << Keys{{Qt::Key_End}, {Qt::Key_Up}, {Qt::Key_PageUp}} << QPoint(20, 0);
    QTest::newRow("held at the bottom edge")
        << across << Keys{{Qt::Key_Down, shift}, {Qt::Key_Down, shift}, {Qt::Key_Down}}
        << QPoint(20, 29);
    QTest::newRow("keypad arrow") << across << Keys{{Qt::Key_Right, Qt::KeypadModifier}}
                                  << QPoint(21, 15);
    QTest::newRow("Ctrl+Right, Alt+Up: not the cursor's")
        << across << Keys{{Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Up, Qt::AltModifier}}
        << QPoint(20, 15);
}

// One pixel per arrow, ten with Shift; Page Up and Down ten and Home and End
// to the ends along the axis the plot's value grows on; always held inside.
void TstPictureBox::cursorKeys() {
    QFETCH(ValueAxis, axis);
    QFETCH(Keys, keys);
    QFETCH(QPoint, cursor);
    Boxed boxed;
    boxed.box->setCursorMeaning(axis, [](float x, float y) {
        return QStringLiteral("%1 %2").arg(double(x)).arg(double(y));
    });
    QVERIFY(boxed.focused());
    boxed.type(keys);
    QCOMPARE(boxed.box->cursorPixel(), cursor);
    QCOMPARE(boxed.box->cursorIndex(), cursor.y() * smallWidth + cursor.x());
    // The words are asked of the cursor's place in the box's scale.
    QCOMPARE(boxed.box->cursorWords(), QStringLiteral("%1 %2").arg(cursor.x()).arg(cursor.y()));
}

void TstPictureBox::keyPressIsTheMousePress_data() {
    QTest::addColumn<Keys>("keys"); // the last one presses
    QTest::addColumn<int>("shift");
    QTest::addColumn<QPoint>("at"); // the client pixel pressed

    QTest::newRow("Return in the middle") << Keys{{Qt::Key_Return}} << 0 << QPoint(20, 15);
    QTest::newRow("Space after moves")
        << Keys{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Space}} << 0
        << QPoint(22, 16);
    QTest::newRow("keypad Enter at the corner") << Keys{{Qt::Key_End},
                                                        {Qt::Key_Up, Qt::ShiftModifier},
                                                        {Qt::Key_Up, Qt::ShiftModifier},
                                                        {Qt::Key_Enter, Qt::KeypadModifier}}
                                                << 0 << QPoint(39, 0);
    QTest::newRow("Shift+Return, Shift given")
        << Keys{{Qt::Key_Home}, {Qt::Key_Return, Qt::ShiftModifier}} << 1 << QPoint(0, 15);
}

// A press from the keyboard raises the MouseDown of a left-button press at
// the cursor, in the box's own scale (a square user scale over 40 × 30), as
// the mouse does there.
void TstPictureBox::keyPressIsTheMousePress() {
    QFETCH(Keys, keys);
    QFETCH(int, shift);
    QFETCH(QPoint, at);
    // A client area of 40 × 30 within the border.
    Boxed boxed(smallWidth + 2, smallHeight + 2, PictureBox::Border::FlatSingle);
    boxed.box->setScaleHeight(boxed.box->ScaleWidth());
    QVERIFY(boxed.focused());
    QSignalSpy spy(boxed.box, &PictureBox::MouseDown);
    boxed.type(keys);
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> byKey = spy.takeFirst();
    QCOMPARE(byKey.at(0).toInt(), 1);
    QCOMPARE(byKey.at(1).toInt(), shift);
    QCOMPARE(byKey.at(2).toFloat(), static_cast<float>(at.x()));
    QCOMPARE(byKey.at(3).toFloat(), static_cast<float>(at.y() * 40.0 / 30.0));
    QTest::mousePress(boxed.box, Qt::LeftButton,
                      shift == 1 ? Qt::ShiftModifier : Qt::KeyboardModifiers(), at + QPoint(1, 1));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.takeFirst(), byKey);
    // Other keys press nothing.
    QTest::keyClick(boxed.box, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(boxed.box, Qt::Key_A);
    QCOMPARE(spy.size(), 0);
}

// The cursor is painted by the widget over the picture while the box has the
// focus from the keyboard: the surface's image never holds it, a mouse press
// hides it until the next key, and with the focus it goes.
void TstPictureBox::cursorShowsOverThePictureOnly() {
    Boxed boxed;
    QVERIFY(boxed.show());
    boxed.box->setFocusPolicy(Qt::StrongFocus);
    const QImage unfocused = boxed.box->grab().toImage();
    QVERIFY(boxed.focused());
    QVERIFY(boxed.box->cursorShown());
    const QImage focused = boxed.box->grab().toImage();
    // A cross round the middle, its centre left bare: white arms from 3 to 9
    // pixels off it, edged in black.
    int white = 0;
    for (int y = 0; y < smallHeight; ++y)
        for (int x = 0; x < smallWidth; ++x) {
            const QRgb seen = focused.pixel(x, y);
            const int dx = std::abs(x - 20);
            const int dy = std::abs(y - 15);
            const bool along = (dx <= 1 && dy >= 3 && dy <= 9) || (dy <= 1 && dx >= 3 && dx <= 9);
            if (along && (dx == 0 || dy == 0)) {
                QCOMPARE(seen, qRgb(255, 255, 255));
                ++white;
            } else if (along) {
                QCOMPARE(seen, qRgb(0, 0, 0));
            } else {
                QCOMPARE(seen, unfocused.pixel(x, y));
            }
        }
    QCOMPARE(white, 28);
    QVERIFY(!boxed.box->holdsDrawing());

    // Over a drawing, the drawing's image stays as drawn.
    boxed.box->Line(0, 15, 39, 15, ink);
    const QImage drawn = boxed.box->image();
    QTest::keyClick(boxed.box, Qt::Key_Left);
    QCOMPARE(boxed.box->image(), drawn);
    QVERIFY(boxed.box->grab().toImage() != drawn.convertToFormat(QImage::Format_RGB32));

    // A mouse press gives the focus without the cursor, which the next key shows.
    boxed.box->clearFocus();
    QTRY_COMPARE(boxed.box->grab().toImage(), boxed.box->image());
    QTest::mouseClick(boxed.box, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(boxed.box->hasFocus());
    QVERIFY(!boxed.box->cursorShown());
    QCOMPARE(boxed.box->grab().toImage(), boxed.box->image());
    QCOMPARE(boxed.box->cursorPixel(), QPoint(5, 5));
    // The window coming back leaves it so.
    QFocusEvent windowBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(boxed.box, &windowBack);
    QVERIFY(!boxed.box->cursorShown());
    QTest::keyClick(boxed.box, Qt::Key_Right);
    QVERIFY(boxed.box->cursorShown());
    QCOMPARE(boxed.box->cursorPixel(), QPoint(6, 5));
}

// Nothing of the cursor's place is lost when the screen is left and shown
// again, or the plot cleared.
void TstPictureBox::cursorKeptAcrossClearingAndShowing() {
    Boxed boxed;
    QVERIFY(boxed.focused());
    boxed.type({{Qt::Key_Home}, {Qt::Key_Up}});
    const QPoint moved(0, 14);
    QCOMPARE(boxed.box->cursorPixel(), moved);
    boxed.box->Cls();
    boxed.box->Refresh();
    boxed.window.hide();
    QVERIFY(boxed.show());
    QCOMPARE(boxed.box->cursorPixel(), moved);
}

QTEST_MAIN(TstPictureBox)
namespace {
// What the test box plays: one note whose value is the cursor's column, or
// a thousand more for the sweep; nothing while nothingDrawn.
struct SoundingBox : Boxed {
    SoundingBox() {
        box->setSoundMeaning(
            [this](QPoint cursor) {
                return nothingDrawn ? sound::Melody{}
                                    : sound::Melody{sound::heldNote(cursor.x(), 1.0)};
            },
            [](QPoint cursor) { return sound::Melody{sound::heldNote(1000 + cursor.x(), 1.0)}; });
    }
    fixture::FakeServices fake;
    bool nothingDrawn = false;
};
} // namespace

void TstPictureBox::soundKeys_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("nothingDrawn");
    QTest::addColumn<QList<double>>("asked"); // each melody's value
    QTest::addColumn<bool>("playing");

    QTest::newRow("H plays from the cursor") << Keys{{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_H}}
                                             << false << QList<double>{22} << true;
    QTest::newRow("H again stops")
        << Keys{{Qt::Key_H}, {Qt::Key_H}} << false << QList<double>{20} << false;
    QTest::newRow("then H plays again")
        << Keys{{Qt::Key_H}, {Qt::Key_H}, {Qt::Key_H}} << false << QList<double>{20, 20} << true;
    QTest::newRow("Escape stops") << Keys{{Qt::Key_H}, {Qt::Key_Escape}} << false
                                  << QList<double>{20} << false;
    QTest::newRow("Shift+H sweeps") << Keys{{Qt::Key_Home}, {Qt::Key_H, Qt::ShiftModifier}} << false
                                    << QList<double>{1000} << true;
    QTest::newRow("H stops a sweep") << Keys{{Qt::Key_H, Qt::ShiftModifier}, {Qt::Key_H}} << false
                                     << QList<double>{1020} << false;
    QTest::newRow("Ctrl+H, Alt+H: nothing")
        << Keys{{Qt::Key_H, Qt::ControlModifier}, {Qt::Key_H, Qt::AltModifier}} << false
        << QList<double>{} << false;
    QTest::newRow("nothing drawn, nothing heard")
        << Keys{{Qt::Key_H}} << true << QList<double>{} << false;
}

// H plays what the plot's meaning gives at the cursor, Shift+H its sweep;
// H again or Escape stops it.
void TstPictureBox::soundKeys() {
    QFETCH(Keys, keys);
    QFETCH(bool, nothingDrawn);
    QFETCH(QList<double>, asked);
    QFETCH(bool, playing);
    SoundingBox boxed;
    boxed.nothingDrawn = nothingDrawn;
    QVERIFY(boxed.focused());
    boxed.type(keys);
    QList<double> values;
    for (const sound::Melody& melody : boxed.fake.speaker.melodies)
        values.append(melody.front().left);
    QCOMPARE(values, asked);
    QCOMPARE(boxed.fake.speaker.on, playing);
    QCOMPARE(boxed.box->soundPlaying(), playing);
    QCOMPARE(boxed.box->soundHint(), QStringLiteral("H per ascoltare"));
}

// Another control taking the focus stops the sound; so does the screen
// going away.
void TstPictureBox::soundStopsWithTheFocusAndTheScreen() {
    SoundingBox boxed;
    auto* other = new QWidget(&boxed.window);
    other->setFocusPolicy(Qt::StrongFocus);
    QVERIFY(boxed.focused());
    QTest::keyClick(boxed.box, Qt::Key_H);
    QVERIFY(boxed.fake.speaker.on);
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!boxed.fake.speaker.on);
    QVERIFY(!boxed.box->soundPlaying());

    boxed.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(boxed.box, Qt::Key_H);
    QVERIFY(boxed.fake.speaker.on);
    boxed.window.hide();
    QVERIFY(!boxed.fake.speaker.on);
}

// The cursor follows the sweep's marks, and the sweep's end leaves the box
// silent and the cursor where the sweep got to.
void TstPictureBox::sweepMovesTheCursor() {
    SoundingBox boxed;
    QVERIFY(boxed.focused());
    QTest::keyClick(boxed.box, Qt::Key_Up);
    QTest::keyClick(boxed.box, Qt::Key_H, Qt::ShiftModifier);
    boxed.fake.speaker.markNow = 31;
    QTRY_COMPARE(boxed.box->cursorPixel(), QPoint(31, 14));
    boxed.fake.speaker.markNow = 39;
    QTRY_COMPARE(boxed.box->cursorPixel(), QPoint(39, 14));
    boxed.fake.speaker.on = false;
    QTRY_VERIFY(!boxed.box->soundPlaying());
    QCOMPARE(boxed.box->cursorPixel(), QPoint(39, 14));
}

// Without a device H plays nothing, and the hint says there is no sound.
void TstPictureBox::soundWithoutADevice() {
    SoundingBox boxed;
    boxed.fake.speaker.missing = true;
    QVERIFY(boxed.focused());
    QTest::keyClick(boxed.box, Qt::Key_H);
    QTest::keyClick(boxed.box, Qt::Key_H);
    QCOMPARE(boxed.fake.speaker.melodies.size(), std::size_t{2});
    QVERIFY(!boxed.box->soundPlaying());
    QCOMPARE(boxed.box->soundHint(), QStringLiteral("audio non disponibile"));
}

#include "tst_picture_box.moc"
