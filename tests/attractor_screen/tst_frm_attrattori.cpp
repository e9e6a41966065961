// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The attractor screen through its controls: layout, load, the start point,
// the site link, the parabola's warning, the search and its Stop button, the
// diagram and the choice of R, and the link from the keyboard (the keys and
// buttons of every screen are in tst_keys_and_buttons).
#include "cobweb.h"
#include "default_locale.h"
#include "fonts.h"
#include "frm_attrattori.h"
#include "image_checks.h"
#include "screens.h"
#include "services.h"
#include "site.h"
#include "stacking.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using platform::FontFace;

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
// Two different greens: startMarker is the circle a press leaves on Pic1, pressMarker the darker
// one a press leaves on Pic2. A test that looks for one is not satisfied by the other.
constexpr QRgb startMarker = qRgb(0, 255, 0);
constexpr QRgb olive = qRgb(120, 120, 0);
constexpr QRgb pressMarker = qRgb(0, 180, 0);
constexpr QRgb orange = qRgb(255, 180, 0);
constexpr QRgb linkRed = qRgb(255, 0, 0);
constexpr QRgb linkBlue = qRgb(0, 0, 255);

// Built from the configured site, so only the path is fixed here and a change of the site's
// address carries over to the link tests by itself.
const QString pageUrl = QString::fromLatin1(config::siteUrl) + "/FRATTALI/farfalla.htm";

using LoadedScreen = fixture::LoadedScreen<frmAttrattori>;
using ShownScreen = fixture::ShownScreen<frmAttrattori>;
using ActiveScreen = fixture::ActiveScreen<frmAttrattori>;
using fixture::countColour;
using fixture::DefaultLocale;
using fixture::hasColourNear;

// A press on Pic1 at the given client pixel (the box has a 1-pixel border).
void pressPic1(const fixture::AttractorControls& ui, int x, int y,
               Qt::MouseButton button = Qt::LeftButton) {
    // QTest takes the position in widget coordinates, which count the border, so client pixel
    // (100, 50) is pressed at (101, 51). Callers can then compare x directly with columns of
    // Pic1's image and with x0 = x / 223.
    QTest::mousePress(ui.Pic1, button, {}, QPoint(x + 1, y + 1));
}

// A move with no button pressed, delivered as the window system does: to the
// control under the point, from which an unhandled move passes to the screen.
void moveMouse(QWidget& form, QPoint at) {
    // childAt gives null where only the screen itself lies under the point; the move then goes
    // straight to the screen. The "background" places of linkLook take this path.
    QWidget* target = form.childAt(at);
    if (target == nullptr)
        target = &form;
    QMouseEvent move(QEvent::MouseMove, target->mapFrom(&form, QPointF(at)),
                     form.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so a caller can check the link's look
    // straight after the move without running an event loop.
    QApplication::sendEvent(target, &move);
}

// The number of steps a search showed, from its last caption "y N = …".
int shownStep(const fixture::AttractorControls& ui) {
    // For "y 3 =  0.5" the separator " = " starts at index 3, so mid(1, 2) is " 3", which trims to
    // 3. An empty caption, before the first step or after the parabola's button has cleared it,
    // gives 0, which no real step has because steps count from 1.
    const QString caption = ui.lblRis->Caption();
    if (!caption.startsWith('y'))
        return 0;
    return caption.mid(1, caption.indexOf(" = ") - 1).trimmed().toInt();
}

} // namespace

// Qt Test runs each test slot once per row of the slot with the same name and _data at its end.
// Every test builds its own screen, so none depends on what another left behind. Searches don't
// take real time: the fake services record each wait, and runWaits lets the waits fire, with
// onWait as the place where a test acts in the middle of a search.
class TstFrmAttrattori : public QObject {
    Q_OBJECT
private slots:
    void window();
    void buttons_data();
    void buttons();
    void labels_data();
    void labels();
    void fixedLabelsHoldTheirCaptions_data();
    void fixedLabelsHoldTheirCaptions();
    void axisLines_data();
    void axisLines();
    void plotsAndTextBox();
    void labelsAndLinesLieOnTheBackground();
    void formValuesStartAtZero();
    void loadSetsScaleAndHelp();

    void startPoint_data();
    void startPoint();

    void linkLook_data();
    void linkLook();
    void linkClickOpensThePage();

    void stopToggles_data();
    void stopToggles();

    void parabolaWarning_data();
    void parabolaWarning();

    void searchEnds_data();
    void searchEnds();
    void stopDuringSearch_data();
    void stopDuringSearch();
    void searchInsideASearch();
    void searchesNestAtMost64Deep();
    void boxPausesTheSearch_data();
    void boxPausesTheSearch();
    void runawaySearchEndsQuietly_data();
    void runawaySearchEndsQuietly();

    void logisticaRepaintsInWidthOne();
    void chooseR_data();
    void chooseR();
    void pressMarkerUsesTheCurrentPen();
    void pressDuringAPressIsOverwritten();

    void linkFromTheKeyboard_data();
    void linkFromTheKeyboard();
    void linkShowsItsFocus();
};

void TstFrmAttrattori::window() {
    LoadedScreen s;
    QCOMPARE(s.frm.windowTitle(),
             QStringLiteral("Metodo degli attrattori e curva logistica - dal sito ") +
                 config::siteUrl);
    QCOMPARE(s.frm.size(), QSize(633, 547));
    QCOMPARE(s.frm.palette().color(QPalette::Window), QColor(0, 0, 128));
}

void TstFrmAttrattori::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QFont>("font");

    const QFont sans = platform::layoutFont(FontFace::SansSerif, 8.25);
    const QFont courier = platform::layoutFont(FontFace::Courier, 9.75);
    QTest::newRow("cmdAvanti") << "cmdAvanti" << QRect(40, 8, 105, 25) << "Traccia attrattori"
                               << QColor(192, 64, 0) << sans;
    QTest::newRow("CmdInizio") << "CmdInizio" << QRect(16, 344, 89, 41) << "Disegna parabola"
                               << QColor(192, 0, 0) << courier;
    QTest::newRow("CmdSpirale") << "CmdSpirale" << QRect(104, 344, 97, 41) << "Cerca attrattore"
                                << QColor(192, 0, 0) << courier;
    QTest::newRow("Command1") << "Command1" << QRect(16, 384, 89, 41) << "Disegna Logistica"
                              << QColor(192, 0, 0) << courier;
    QTest::newRow("CmdStop") << "CmdStop" << QRect(104, 384, 97, 41) << "Stop"
                             << QColor(255, 255, 0) << courier;
    QTest::newRow("cmdEnd") << "cmdEnd" << QRect(16, 424, 185, 25) << "FINE" << QColor(192, 64, 0)
                            << sans;
}

void TstFrmAttrattori::buttons() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, back);
    QFETCH(QFont, font);

    LoadedScreen s;
    // The rows name controls by their object name. A renamed control makes findChild return null,
    // and the QVERIFY below then ends this row before the pointer is used.
    auto* button = s.frm.findChild<platform::CommandButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(button->font(), font);
    // grab paints the button into a pixmap, so its colours can be read without relying on what the
    // desktop shows.
    const QImage face = button->grab().toImage();
    // Column 3 at half height lies inside the frame and left of the caption, so it shows the plain
    // face colour. The loop below checks the same colour down two columns on either side: 3, 4,
    // 100 and 101 for a button 105 wide.
    QCOMPARE(face.pixelColor(3, geometry.height() / 2), back);
    // The caption is whole: no stroke of it reaches the inner edges of the face,
    // where a caption too long for one line would be cut.
    for (int y = 3; y < face.height() - 3; ++y)
        for (const int x : {3, 4, face.width() - 5, face.width() - 4})
            QVERIFY2(face.pixelColor(x, y) == back,
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
}

void TstFrmAttrattori::labels_data() {
    // Names such as "Label9(0)" are complete object names, index included: the two labels of a
    // pair are separate controls with their own place and colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: fits its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QFont>("font");

    const QFont courier = platform::layoutFont(FontFace::Courier, 9.75);
    const QFont courierItalic = platform::layoutFont(FontFace::Courier, 9.75, {true, true});
    const QFont largeItalic = platform::layoutFont(FontFace::Courier, 12, {true, true});
    const QFont verdana = platform::layoutFont(FontFace::Verdana, 8.25, {false, false});
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    QTest::newRow("Label9(0)") << "Label9(0)" << QRect(0, 24, 17, 17) << "y" << red
                               << courierItalic;
    QTest::newRow("Label9(1)") << "Label9(1)" << QRect(272, 24, 9, 17) << "x" << green
                               << courierItalic;
    QTest::newRow("Label7(0)") << "Label7(0)" << QRect(16, 288, 17, 17) << "O" << red
                               << courierItalic;
    QTest::newRow("Label8(0)") << "Label8(0)" << QRect(232, 288, 17, 17) << "x" << red
                               << courierItalic;
    QTest::newRow("Label7(1)") << "Label7(1)" << QRect(288, 288, 17, 17) << "2" << green << courier;
    QTest::newRow("Lbl3") << "Lbl3" << QRect(449, 288, 0, 0) << "3" << green << courier;
    QTest::newRow("Label8(1)") << "Label8(1)" << QRect(600, 288, 17, 17) << "R" << green
                               << courierItalic;
    QTest::newRow("Lbl35") << "Lbl35" << QRect(529, 288, 0, 0) << "3.5" << green << courier;
    QTest::newRow("Label5") << "Label5" << QRect(32, 312, 0, 0) << "y=" << red << largeItalic;
    QTest::newRow("Label2") << "Label2" << QRect(112, 312, 65, 19) << "x(1-x)" << red
                            << largeItalic;
    QTest::newRow("Label4") << "Label4" << QRect(208, 312, 121, 17) << " x iniziale =" << red
                            << courier;
    QTest::newRow("Label1") << "Label1" << QRect(336, 312, 57, 17) << "0" << red << courier;
    QTest::newRow("lblRis") << "lblRis" << QRect(216, 336, 0, 0) << "" << red << courier;
    QTest::newRow("LblDiff") << "LblDiff" << QRect(216, 352, 0, 0) << "" << green << courier;
    QTest::newRow("lblAttra") << "lblAttra" << QRect(280, 392, 177, 41) << "" << red << courier;
    QTest::newRow("Label3") << "Label3" << QRect(208, 440, 169, 17)
                            << "Tutte le informazioni sul sito" << linkBlue << verdana;
    QTest::newRow("Lblx in Pic2") << "Lblx" << QRect(16, 32, 0, 0) << "" << green << courier;
}

void TstFrmAttrattori::labels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QRgb, colour);
    QFETCH(QFont, font);

    LoadedScreen s;
    auto* label = s.frm.findChild<platform::Label*>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), geometry.topLeft());
    // The position is checked for each row, the size only where the row gives one. QRect(449, 288,
    // 0, 0) has an empty size, so Lbl3 may be as wide as its font makes "3".
    if (!geometry.size().isEmpty())
        QCOMPARE(label->size(), geometry.size());
    QCOMPARE(label->Caption(), caption);
    QCOMPARE(label->ForeColor(), colour);
    // ForeColor is the control's own property, while WindowText is the palette entry a Qt label
    // paints its text with. Checking both catches a colour that is stored but never reaches the
    // screen.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(colour));
    QCOMPARE(label->font(), font);
    QVERIFY(!label->wordWrap());
    QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground)); // all transparent
    // Lblx is a child of the plot, so its QRect(16, 32, 0, 0) counts from the corner of Pic2 and
    // not from the screen's. The other labels are placed on the screen itself.
    QCOMPARE(label->parentWidget(),
             name == "Lblx" ? static_cast<QWidget*>(s.ui.Pic2) : static_cast<QWidget*>(&s.frm));
}

// A label with a fixed size cuts off whatever does not fit. These rows pair each such label with
// the longest or boldest content the tests give it, so a change of font, caption or box that would
// clip text fails here.
void TstFrmAttrattori::fixedLabelsHoldTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // empty: the stored one
    QTest::addColumn<bool>("bold");

    for (const char* name : {"Label9(0)", "Label9(1)", "Label7(0)", "Label7(1)", "Label8(0)",
                             "Label8(1)", "Label2", "Label4", "Label1", "Label3"})
        QTest::newRow(name) << name << "" << true;
    QTest::newRow("Label1 with x0") << "Label1"
                                    << "0,5" << true;
    QTest::newRow("lblAttra") << "lblAttra"
                              << "Attrattore trovato" << true;
    QTest::newRow("lblsito at rest") << "lblsito"
                                     << "" << false;
    QTest::newRow("lblsito lit") << "lblsito"
                                 << "" << true;
}

void TstFrmAttrattori::fixedLabelsHoldTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, bold);

    LoadedScreen s;
    auto* label = s.frm.findChild<platform::Label*>(name);
    QVERIFY(label);
    if (!caption.isEmpty())
        label->setCaption(caption);
    // The bold column matters for lblsito alone: it is plain at rest and bold under the mouse, and
    // its one fixed box must hold the address in both looks. The other rows keep the font they
    // were built with.
    if (name == "lblsito")
        label->setFontBold(bold);
    // The size hint is taken after caption and font are set, since it depends on both. It must fit
    // inside the label's actual size in each direction.
    const QSize needed = label->sizeHint();
    QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(label->width())
                            .arg(label->height())));
}

void TstFrmAttrattori::axisLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRgb>("colour");

    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    QTest::newRow("Line1: y axis of Pic1") << "Line1" << QPoint(16, 293) << QPoint(16, 8) << red;
    QTest::newRow("Line5") << "Line5" << QPoint(8, 16) << QPoint(16, 8) << red;
    QTest::newRow("Line6") << "Line6" << QPoint(16, 8) << QPoint(24, 16) << red;
    QTest::newRow("Line2: x axis of Pic1") << "Line2" << QPoint(0, 288) << QPoint(256, 288) << red;
    QTest::newRow("Line3") << "Line3" << QPoint(248, 280) << QPoint(256, 288) << red;
    QTest::newRow("Line4") << "Line4" << QPoint(256, 288) << QPoint(248, 296) << red;
    QTest::newRow("Line7: axis of Pic2") << "Line7" << QPoint(288, 8) << QPoint(288, 296) << green;
    QTest::newRow("Line8") << "Line8" << QPoint(288, 8) << QPoint(296, 16) << green;
    QTest::newRow("Line9") << "Line9" << QPoint(288, 8) << QPoint(280, 16) << green;
    QTest::newRow("Line10: R axis") << "Line10" << QPoint(280, 288) << QPoint(624, 288) << green;
    QTest::newRow("Line11") << "Line11" << QPoint(616, 296) << QPoint(624, 288) << green;
    QTest::newRow("Line12") << "Line12" << QPoint(616, 280) << QPoint(624, 288) << green;
}

void TstFrmAttrattori::axisLines() {
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRgb, colour);

    LoadedScreen s;
    auto* line = s.frm.findChild<platform::LineControl*>(name);
    QVERIFY(line);
    // The ends are compared in order. Line1 runs from (16, 293) up to (16, 8), and the same stroke
    // with its ends swapped would fail. loadSetsScaleAndHelp relies on the first end of Line1 for
    // the place of Pic1.
    QCOMPARE(line->X1Y1(), from);
    QCOMPARE(line->X2Y2(), to);
    QCOMPARE(line->BorderColor(), colour);
    QCOMPARE(line->BorderWidth(), 2);
}

void TstFrmAttrattori::plotsAndTextBox() {
    LoadedScreen s;
    platform::PictureBox* pic1 = s.ui.Pic1;
    QCOMPARE(pic1->geometry(), QRect(16, 64, 225, 223));
    QCOMPARE(pic1->borderWidth(), 1);
    // The border takes one pixel from each side: 225x223 outside leaves 223x221 for drawing. The
    // user scale set by Load is 223x223, so across one unit is one pixel, while down the plot a
    // unit is slightly less than one.
    QCOMPARE(QSize(pic1->clientWidth(), pic1->clientHeight()), QSize(223, 221));
    QCOMPARE(pic1->BackColor(), black);
    // Black pixels as many as the client area has, 223 times 221 or 49283, mean that nothing has
    // been drawn on the plot yet.
    QCOMPARE(countColour(pic1->image(), black), 223 * 221);

    platform::PictureBox* pic2 = s.ui.Pic2;
    QCOMPARE(pic2->geometry(), QRect(288, 24, 321, 263));
    QCOMPARE(pic2->borderWidth(), 0);
    QCOMPARE(QSize(pic2->clientWidth(), pic2->clientHeight()), QSize(321, 263));
    QCOMPARE(pic2->BackColor(), black);
    QCOMPARE(pic2->ForeColor(), qRgb(192, 0, 0));
    QCOMPARE(pic2->DrawWidth(), 1);
    // The background picture, from its top left corner.
    const QImage picture = QImage(":/pic2_background.jpg").convertToFormat(QImage::Format_RGB32);
    // Without a readable picture the plot must be plain black, so the test still has something
    // exact to check. With one, the plot must equal its top left 321x263 pixels; the picture was
    // turned into RGB32 first because the comparison of two QImages also looks at their format.
    if (picture.isNull())
        QCOMPARE(countColour(pic2->image(), black), 321 * 263);
    else
        QCOMPARE(pic2->image(), picture.copy(0, 0, 321, 263));

    platform::MultiLineTextBox* text = s.ui.Text1;
    // The stored text ends in a line break. It must still read as 2, which the "as at start" row
    // of parabolaWarning checks.
    QCOMPARE(text->text(), QStringLiteral("2.000\n"));
    QCOMPARE(text->geometry(), QRect(64, 312, 49, 19));
    QCOMPARE(text->font(), platform::layoutFont(FontFace::Courier, 9.75));
    QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 0, 0));
    QVERIFY(text->document()->defaultTextOption().alignment().testFlag(Qt::AlignRight));
}

void TstFrmAttrattori::labelsAndLinesLieOnTheBackground() {
    LoadedScreen s;
    // The helper answers with a description of what it found, so an empty string is the pass and
    // any other text becomes the failure message.
    const QString fault = fixture::backgroundStackingFault(s.frm);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstFrmAttrattori::formValuesStartAtZero() {
    // The screen is built by hand here, without Load, to see the values it is born with. The fake
    // services are declared first, so they are in place before the screen's constructor runs and
    // are destroyed after the screen.
    fixture::FakeServices fake;
    frmAttrattori frm;
    const fixture::AttractorControls ui{frm};
    QCOMPARE(frm.formValues().R, 0.0);
    QCOMPARE(frm.formValues().x0, 0.0f);
    QCOMPARE(frm.formValues().stopFlag, std::int16_t{0});
    QCOMPARE(ui.Label6->Caption(), QString()); // written by Load
}

void TstFrmAttrattori::loadSetsScaleAndHelp() {
    fixture::FakeServices fake;
    frmAttrattori frm;
    const fixture::AttractorControls ui{frm};
    // Load stands each plot on its axis line, wherever it was.
    ui.Pic1->move(100, 64);
    // Only the column is disturbed: the rows 64 and 24 are the plots' own and are expected back
    // unchanged. Load must bring Pic1 from 100 to 16 and Pic2 from 300 to 288, the columns of
    // their axis lines.
    ui.Pic2->move(300, 24);
    frm.Load();

    QCOMPARE(ui.Pic1->ScaleWidth(), 223.0f);
    QCOMPARE(ui.Pic1->ScaleHeight(), 223.0f);
    QCOMPARE(ui.Pic1->pos(), QPoint(ui.Line1->X1Y1().x(), 64));
    // The column is also pinned as a number. The comparison with Line1 alone would still hold if
    // line and plot had moved together.
    QCOMPARE(ui.Pic1->x(), 16);
    QCOMPARE(ui.Pic2->pos(), QPoint(288, 24));

    const QString help = ui.Label6->Caption();
    // The exact length guards the whole help text, while the checks below look only at its start,
    // two places inside and its end. A deliberate change of wording needs a new count here, in
    // UTF-16 units, where "ù" counts as one.
    QCOMPARE(help.size(), 487);
    QVERIFY(help.startsWith("Inserisci il coefficiente desiderato nella casella di testo, "));
    QVERIFY(help.contains("quindi clicca su  Cerca attrattore. A seconda"));
    QVERIFY(help.contains(QStringLiteral("per uno studio più approfondito")));
    QVERIFY(help.endsWith("degli attrattori al variare del punto di partenza"));
    QCOMPARE(ui.Label6->geometry(), QRect(16, 480, 601, 65));
    QVERIFY(ui.Label6->wordWrap());
    QCOMPARE(ui.Label6->font(), platform::defaultFont());
    QCOMPARE(ui.Label6->ForeColor(), qRgb(94, 142, 234));
    // The text wraps at the label's width, 601 pixels, and the height it then needs must fit in
    // the 65 the label has, or its last line would be cut.
    QVERIFY(ui.Label6->heightForWidth(ui.Label6->width()) <= ui.Label6->height());
}

void TstFrmAttrattori::startPoint_data() {
    // The start point is the column over the scale width, column / 223, as a Single. The caption
    // shows it with one decimal: 100 / 223 = 0.448 gives "0.4", and 222 / 223 = 0.9955 gives "1.0"
    // although x0 itself stays below 1.
    QTest::addColumn<QList<int>>("presses"); // columns, in order
    QTest::addColumn<bool>("right");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<float>("x0");
    QTest::addColumn<QString>("caption");

    const QLocale c = QLocale::c();
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("X = 100") << QList<int>{100} << false << c << 100 / 223.0f << "0.4";
    QTest::newRow("X = 100, decimal comma")
        << QList<int>{100} << false << italian << 100 / 223.0f << "0,4";
    QTest::newRow("X = 112") << QList<int>{112} << false << c << 112 / 223.0f << "0.5";
    QTest::newRow("right button") << QList<int>{100} << true << c << 100 / 223.0f << "0.4";
    QTest::newRow("left edge") << QList<int>{0} << false << c << 0.0f << "0.0";
    QTest::newRow("right edge") << QList<int>{222} << false << c << 222 / 223.0f << "1.0";
    QTest::newRow("the last of two counts")
        << QList<int>{40, 150} << false << c << 150 / 223.0f << "0.7";
}

void TstFrmAttrattori::startPoint() {
    QFETCH(QList<int>, presses);
    QFETCH(bool, right);
    QFETCH(QLocale, locale);
    QFETCH(float, x0);
    QFETCH(QString, caption);

    // Declared before the screen, so the locale is already set when the screen is built and
    // loaded, and the caption's decimal sign can follow it.
    DefaultLocale in(locale);
    ShownScreen s;
    constexpr int row = 50;
    for (const int x : presses)
        pressPic1(s.ui, x, row, right ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(s.frm.formValues().x0, x0);
    QCOMPARE(s.ui.Label1->Caption(), caption);
    // A green circle of radius 2 around each press, none at its centre.
    const QImage image = s.ui.Pic1->image();
    // Earlier circles stay on the plot. After presses at 40 and 150 both marks are looked for,
    // while x0 and the caption follow only the second press.
    for (const int x : presses) {
        QVERIFY(hasColourNear(image, {x, row}, 2, startMarker));
        QCOMPARE(image.pixel(x, row), black);
    }
    // Choosing a start point must leave the Stop flag alone; only the Stop button is meant to turn
    // it.
    QCOMPARE(s.frm.formValues().stopFlag, std::int16_t{0});
}

void TstFrmAttrattori::linkLook_data() {
    // The link lights up on a move over it and goes back to rest only when a move reaches the
    // screen itself. Labels, buttons and plots keep such moves, so the link stays lit over them;
    // an axis line lets them through, and so does the bare background.
    QTest::addColumn<QStringList>("path"); // where the mouse moves, in order
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("bold");

    QTest::newRow("untouched") << QStringList{} << linkBlue << false;
    QTest::newRow("over the link") << QStringList{"lblsito"} << linkRed << true;
    QTest::newRow("link, then its neighbour label")
        << QStringList{"lblsito", "Label3"} << linkRed << true;
    QTest::newRow("link, then a button") << QStringList{"lblsito", "cmdEnd"} << linkRed << true;
    QTest::newRow("link, then a plot") << QStringList{"lblsito", "Pic1"} << linkRed << true;
    QTest::newRow("link, then an axis line")
        << QStringList{"lblsito", "Line10"} << linkBlue << false;
    QTest::newRow("link, then the background")
        << QStringList{"lblsito", "background"} << linkBlue << false;
    QTest::newRow("link, background, link again")
        << QStringList{"lblsito", "background", "lblsito"} << linkRed << true;
}

void TstFrmAttrattori::linkLook() {
    QFETCH(QStringList, path);
    QFETCH(QRgb, colour);
    QFETCH(bool, bold);

    ShownScreen s;
    const QPoint background(500, 420); // right of the link row, above the help text
    // The background rows only mean something if no control lies at this point. This check fails
    // first if a later layout puts one there.
    QCOMPARE(s.frm.childAt(background), nullptr);
    for (const QString& place : path) {
        QPoint at = background;
        if (place != "background") {
            QWidget* w = s.frm.findChild<QWidget*>(place);
            QVERIFY2(w, qPrintable(place));
            // A quarter of the way along Line10, from (280, 288) to (624, 288), is (366, 288). The
            // middle would be (452, 288), where Lbl3 begins at (449, 288) and would take the move
            // in place of the line.
            if (auto* line = qobject_cast<platform::LineControl*>(w))
                at = line->X1Y1() + (line->X2Y2() - line->X1Y1()) / 4; // clear of the labels
            else
                at = w->mapTo(&s.frm, w->rect().center());
        }
        moveMouse(s.frm, at);
    }
    QCOMPARE(s.ui.lblsito->ForeColor(), colour);
    QCOMPARE(s.ui.lblsito->FontBold(), bold);
    QCOMPARE(s.ui.lblsito->Caption(), QString::fromLatin1(config::siteUrl));
    QCOMPARE(s.ui.lblsito->pos(), QPoint(376, 440));
}

void TstFrmAttrattori::linkClickOpensThePage() {
    ShownScreen s;
    QTest::mouseClick(s.ui.lblsito, Qt::LeftButton);
    // The fake records each address that the screen asks to open, so no browser starts and both
    // the number and the order of the requests can be compared.
    QCOMPARE(s.fake.urls, std::vector<QUrl>{QUrl(pageUrl)});
    QTest::mouseClick(s.ui.lblsito, Qt::LeftButton);
    QCOMPARE(s.fake.urls, (std::vector<QUrl>{QUrl(pageUrl), QUrl(pageUrl)}));
    QVERIFY(s.fake.messages.isEmpty());
    // Its neighbour is no link.
    QTest::mouseClick(s.ui.Label3, Qt::LeftButton);
    QCOMPARE(s.fake.urls.size(), std::size_t{2});
}

void TstFrmAttrattori::stopToggles_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("caption");
    // The flag is 0 while searches may run and -1 once Stop is pressed. The caption names what the
    // next press does: with the flag set it reads "Riprendi".
    QTest::addColumn<int>("flag");

    QTest::newRow("never") << 0 << "Stop" << 0;
    QTest::newRow("once") << 1 << "Riprendi" << -1;
    QTest::newRow("twice") << 2 << "Stop" << 0;
    QTest::newRow("three times") << 3 << "Riprendi" << -1;
}

void TstFrmAttrattori::stopToggles() {
    QFETCH(int, presses);
    QFETCH(QString, caption);
    QFETCH(int, flag);

    ShownScreen s;
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(s.ui.CmdStop, Qt::LeftButton);
    QCOMPARE(s.ui.CmdStop->Caption(), caption);
    QCOMPARE(int(s.frm.formValues().stopFlag), flag);
    // Each search begins with a wait, so a count of zero shows that the button alone, even as
    // "Riprendi", never starts or resumes one.
    QCOMPARE(s.fake.waits, 0); // it starts no search
}

void TstFrmAttrattori::parabolaWarning_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("r");
    // The range that passes without warning is open at both ends: 0 and 4 are warned about, 3.99
    // is not. Empty text and text that is no number read as 0 and so fall under the warning too,
    // while a decimal comma is accepted, "2,5" being 2.5.
    QTest::addColumn<bool>("warned");

    QTest::newRow("5") << "5" << 5.0 << true;
    QTest::newRow("0") << "0" << 0.0 << true;
    QTest::newRow("empty") << "" << 0.0 << true;
    QTest::newRow("-1") << "-1" << -1.0 << true;
    QTest::newRow("4") << "4" << 4.0 << true;
    QTest::newRow("no number") << "abc" << 0.0 << true;
    QTest::newRow("2,5") << "2,5" << 2.5 << false;
    QTest::newRow("as at start") << "2.000\n" << 2.0 << false;
    QTest::newRow("3.99") << "3.99" << 3.99 << false;
}

void TstFrmAttrattori::parabolaWarning() {
    QFETCH(QString, text);
    QFETCH(double, r);
    QFETCH(bool, warned);

    ShownScreen s;
    frmAttrattori& f = s.frm;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText(text);
    ui.lblAttra->setCaption("Attrattore trovato");
    ui.LblDiff->setCaption("delta =  0.1");
    ui.lblRis->setCaption("y 3 =  0.5");
    pressPic1(ui, 5, 5);
    int shown = 0;
    // This runs while the warning is open and so pins the order of the handler: lblAttra is
    // emptied before the box, the two value captions and the plot only after it. A failed QCOMPARE
    // leaves just this lambda, but the failure is still recorded for the test.
    s.fake.onMessage = [&](const QString&) {
        ++shown;
        QCOMPARE(ui.lblAttra->Caption(), QString());
        QCOMPARE(ui.LblDiff->Caption(), QStringLiteral("delta =  0.1"));
        QCOMPARE(ui.lblRis->Caption(), QStringLiteral("y 3 =  0.5"));
        QVERIFY(hasColourNear(ui.Pic1->image(), {5, 5}, 2, startMarker)); // not cleared yet
    };
    QTest::mouseClick(ui.CmdInizio, Qt::LeftButton);

    QCOMPARE(s.fake.messages,
             warned ? QStringList{QString::fromUtf8(rangeWarning)} : QStringList{});
    // The counter proves that the checks inside the lambda really ran. Without it, a warning that
    // never came up would pass them unseen.
    QCOMPARE(shown, warned ? 1 : 0);
    // R takes the value read even when it was warned about: 5 stays 5 and is neither clamped nor
    // replaced by the previous one.
    QCOMPARE(f.formValues().R, r);
    QCOMPARE(ui.lblAttra->Caption(), QString());
    QCOMPARE(ui.LblDiff->Caption(), QString());
    QCOMPARE(ui.lblRis->Caption(), QString());
    // Warned or not, the plot is cleared and the curves drawn.
    const QImage image = ui.Pic1->image();
    // The press at (5, 5) was there to leave a mark. It is gone now, although it was still on the
    // plot while the box was open, so the clearing comes after the warning.
    QVERIFY(!hasColourNear(image, {5, 5}, 2, startMarker));
    QVERIFY(countColour(image, qRgb(255, 0, 0)) > 0);
    // For R <= 0 the curve lies on or below the bottom edge, out of sight.
    QCOMPARE(countColour(image, qRgb(0, 0, 255)) > 0, r > 0);
    QCOMPARE(f.formValues().x0, 5 / 223.0f); // the start point is kept
}

void TstFrmAttrattori::searchEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column"); // of the press on Pic1; -1: none
    // The steps count up to the one that ends the search, and 399 is the last a search may take.
    // With no press x0 is 0, so step 1 already changes nothing. With R = 0 from 50/223, step 1
    // moves from the start point to 0 and step 2 finds 0 again. At R = 3.2 the values alternate
    // between two numbers, so the change never dies away.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("found");

    QTest::newRow("no start point") << "2.000\n" << -1 << 1 << true;
    QTest::newRow("R = 2 from 50/223") << "2" << 50 << 7 << true;
    QTest::newRow("R = 2,5 from 22/223") << "2,5" << 22 << 32 << true;
    QTest::newRow("R = 3.2: a 2-cycle") << "3.2" << 50 << 399 << false;
    QTest::newRow("R = 3: too slow") << "3" << 50 << 399 << false;
    QTest::newRow("no number: r = 0") << "abc" << 50 << 2 << true;
}

void TstFrmAttrattori::searchEnds() {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, steps);
    QFETCH(bool, found);

    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText(text);
    if (column >= 0)
        pressPic1(ui, column, 100);
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    // The click returns at once: the search waits for its first segment across.
    QCOMPARE(s.fake.pendingWaits(), 1);
    QCOMPARE(shownStep(ui), 0);
    s.fake.runWaits();

    // One long wait comes before the first segment across and one short wait before each step. For
    // R = 2 from 50/223 that is 1 + 7 = 8 waits.
    QCOMPARE(s.fake.waits, 1 + steps);
    QCOMPARE(s.fake.waitIntervals.front(), searchFirstWait);
    QCOMPARE(s.fake.waitIntervals.back(), searchStepWait);
    QCOMPARE(shownStep(ui), steps);
    QVERIFY(ui.LblDiff->Caption().startsWith("delta = "));
    QCOMPARE(ui.lblAttra->Caption(), found ? QStringLiteral("Attrattore trovato") : QString());
    QVERIFY(s.fake.messages.isEmpty());
    // Each step sets the width to 2 for its point on Pic2, and the end of the search does not put
    // it back. logisticaRepaintsInWidthOne and pressMarkerUsesTheCurrentPen start from this state.
    QCOMPARE(ui.Pic2->DrawWidth(), 2);
    QCOMPARE(ui.CmdStop->Caption(), QStringLiteral("Stop"));
    if (column < 0) {
        QCOMPARE(ui.lblRis->Caption(), QStringLiteral("y 1 =  0"));
        QCOMPARE(ui.LblDiff->Caption(), QStringLiteral("delta =  0"));
    }
}

void TstFrmAttrattori::stopDuringSearch_data() {
    // The search looks at the flag after each step, not during a wait, and starting a search does
    // not clear it. So one press, whether made before the search or in its first wait, ends it
    // after step 1, and a second press made before that step lets it run to 399.
    QTest::addColumn<int>("before");      // presses of Stop before the search
    QTest::addColumn<int>("inFirstWait"); // presses during the one-second wait
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("caption");

    QTest::newRow("never") << 0 << 0 << 399 << "Stop";
    QTest::newRow("once in the first wait") << 0 << 1 << 1 << "Riprendi";
    QTest::newRow("twice in the first wait") << 0 << 2 << 399 << "Stop";
    QTest::newRow("once while idle") << 1 << 0 << 1 << "Riprendi";
    QTest::newRow("idle, then Riprendi in the wait") << 1 << 1 << 399 << "Stop";
}

void TstFrmAttrattori::stopDuringSearch() {
    QFETCH(int, before);
    QFETCH(int, inFirstWait);
    QFETCH(int, steps);
    QFETCH(QString, caption);

    ShownScreen s;
    frmAttrattori& f = s.frm;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText("3.2");
    pressPic1(ui, 50, 100);
    for (int i = 0; i < before; ++i)
        QTest::mouseClick(ui.CmdStop, Qt::LeftButton);
    // The waits are numbered from 1, and number 1 is the long one before any step. The presses
    // happen while the search is under way but has not yet looked at the flag.
    s.fake.onWait = [&](int wait) {
        if (wait == 1)
            for (int i = 0; i < inFirstWait; ++i)
                QTest::mouseClick(ui.CmdStop, Qt::LeftButton);
    };
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    s.fake.runWaits();

    QCOMPARE(s.fake.waits, 1 + steps);
    QCOMPARE(shownStep(ui), steps); // step 1 is still shown after an early Stop
    QCOMPARE(ui.CmdStop->Caption(), caption);
    // The flag stays as the buttons left it when the search is over, and the caption must still
    // agree with it.
    QCOMPARE(int(f.formValues().stopFlag), caption == "Stop" ? 0 : -1);
    QCOMPARE(ui.lblAttra->Caption(), QString());
}

// The waits run in this order: 1 is the outer search's long wait, 2 the inner one's, 3 to 9 come
// before the inner steps 1 to 7, and 10 to 16 before the outer steps 1 to 7. The numbers in onWait
// and in the checks at the end follow from this.
void TstFrmAttrattori::searchInsideASearch() {
    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText("2");
    pressPic1(ui, 50, 100);
    QStringList captionsDuringWaits;
    s.fake.onWait = [&](int wait) {
        // The caption is noted before the click below, because that click begins the inner
        // search's wait and so calls this function again. The list thus stays in wait order, with
        // wait n at index n - 1.
        captionsDuringWaits << ui.lblRis->Caption();
        if (wait == 1) {
            QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
            QCOMPARE(platform::pumpingDepth(), 2); // the inner search on top of the outer
        }
        // The outer search's first step waits: the inner search has run to
        // its end before the outer one goes on.
        if (wait == 10) {
            QCOMPARE(platform::pumpingDepth(), 1);
            QCOMPARE(shownStep(ui), 7);
            QCOMPARE(ui.lblAttra->Caption(), QStringLiteral("Attrattore trovato"));
            // The inner search has left its success message. Emptying it here means that the one
            // checked at the end can only come from the outer search.
            ui.lblAttra->setCaption(QString());
        }
    };
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    s.fake.runWaits();

    // Outer one-second wait, the inner search's 1 + 7 waits, the outer 7 steps.
    std::vector<double> expected = {searchFirstWait, searchFirstWait};
    // Seven short waits for the inner search and seven for the outer one, after the two long ones:
    // 16 in all.
    expected.insert(expected.end(), 14, searchStepWait);
    QCOMPARE(s.fake.waitIntervals, expected);
    QCOMPARE(shownStep(ui), 7);
    QCOMPARE(ui.lblAttra->Caption(), QStringLiteral("Attrattore trovato"));
    // The outer search's first step came after the inner one's last: in its
    // wait the inner step 7 is on show, in its second wait its own step 1.
    QVERIFY(captionsDuringWaits.at(9).startsWith("y 7 = "));
    QVERIFY(captionsDuringWaits.at(10).startsWith("y 1 = "));
    QCOMPARE(platform::pumpingDepth(), 0);
}

// Every search presses "Cerca attrattore" again in its first wait: 64 stand
// on the stack, and the press in the top one's wait starts nothing. A press
// on Pic2 there still chooses R, only without pumping events.
void TstFrmAttrattori::searchesNestAtMost64Deep() {
    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText("2");
    pressPic1(ui, 50, 100);
    int deepest = 0;
    int refused = 0;
    s.fake.onWait = [&](int wait) {
        deepest = std::max(deepest, platform::pumpingDepth());
        // Only a long wait presses the button again, so each search starts at most one more.
        // Without this the short waits before the steps would start searches as well.
        if (s.fake.waitIntervals.at(wait - 1) != searchFirstWait)
            return;
        // If the click starts a search, that search's own long wait calls this function again and
        // raises the count before the click returns. An unchanged count therefore means that the
        // press was refused, which happens only in the deepest wait.
        const int waits = s.fake.waits;
        QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
        if (s.fake.waits != waits)
            return;
        ++refused;
        // Column 240 of 321 gives 2 + 480 / 321 = 3.495, shown as "R=3.50" with two decimals and
        // written to the text box as "3.5".
        QTest::mousePress(ui.Pic2, Qt::LeftButton, {}, QPoint(240, 100));
        QCOMPARE(ui.Lblx->Caption(), QStringLiteral("R=3.50"));
        QCOMPARE(ui.Text1->text(), QStringLiteral("3.5"));
    };
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    s.fake.runWaits();

    const auto searches =
        std::count(s.fake.waitIntervals.begin(), s.fake.waitIntervals.end(), searchFirstWait);
    QCOMPARE(searches, platform::deepestPumping);
    QCOMPARE(deepest, platform::deepestPumping);
    QCOMPARE(refused, 1);
    // Every search ran its 7 steps: the nesting ends none of them early.
    QCOMPARE(s.fake.waits, platform::deepestPumping * 8);
    QCOMPARE(platform::pumpingDepth(), 0);

    // Out of the nesting, a press starts a search again.
    s.fake.onWait = nullptr;
    // The count is taken afresh, because a search that starts shows itself only by adding to it.
    // The runWaits at the end lets this last search finish before the screen is destroyed.
    const int waits = s.fake.waits;
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    QVERIFY(s.fake.waits > waits);
    s.fake.runWaits();
}

// "Disegna parabola" with an R out of range during a search: while the
// warning is open the search takes no step, however long it stays open; once
// the box is closed the parabola is drawn, then the step that came due is
// taken at once. With a second box over the first, both must close.
void TstFrmAttrattori::boxPausesTheSearch_data() {
    QTest::addColumn<int>("boxes");

    QTest::newRow("one box") << 1;
    QTest::newRow("a second box over the first") << 2;
}

void TstFrmAttrattori::boxPausesTheSearch() {
    QFETCH(int, boxes);

    ShownScreen s;
    frmAttrattori& f = s.frm;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText("3.2");
    pressPic1(ui, 50, 100);
    // Boxes now stay open after the click that raised them, until closeMessage. Without this the
    // warning would be over at once and there would be no pause to observe.
    s.fake.holdMessages = true;
    s.fake.onWait = [&](int wait) {
        // Wait 1 is the long one and wait 2 comes before step 1, so in wait 3 step 1 is on show
        // and step 2 is about to fall due.
        if (wait != 3) // the wait before step 2
            return;
        ui.Text1->setText("5");
        for (int i = 0; i < boxes; ++i)
            QTest::mouseClick(ui.CmdInizio, Qt::LeftButton);
    };
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    s.fake.runWaits();

    // Every timer has fired, and the search is still at step 1; the rest of
    // the parabola's handler waits for the box too.
    QCOMPARE(s.fake.messages.size(), boxes);
    QCOMPARE(platform::messagesOpen(), boxes);
    // Nothing is pending: the timer before step 2 has fired while the box was open, and the step
    // is held back instead of being put on another timer.
    QCOMPARE(s.fake.pendingWaits(), 0);
    QCOMPARE(shownStep(ui), 1);
    // R is read before the warning appears, so it is already 5 although the parabola is not yet
    // drawn.
    QCOMPARE(f.formValues().R, 5.0);
    const QImage cobweb = ui.Pic1->image();
    QCOMPARE(countColour(cobweb, qRgb(0, 0, 255)), 0);   // no parabola yet
    QVERIFY(hasColourNear(cobweb, {50, 200}, 1, olive)); // the search's first segment

    for (int open = boxes; open > 1; --open) {
        // The box opened last closes first, and its handler clears the captions and draws its
        // parabola, so the shown step falls to 0. With a single box this loop does not run.
        s.fake.closeMessage();
        // That box's parabola is drawn; the search still waits for the other.
        QCOMPARE(shownStep(ui), 0);
        QVERIFY(countColour(ui.Pic1->image(), qRgb(0, 0, 255)) > 0);
        QCOMPARE(s.fake.pendingWaits(), 0);
    }
    s.fake.closeMessage();
    QCOMPARE(platform::messagesOpen(), 0);
    // Cleared, the parabola drawn, and then step 2 over it at once.
    QCOMPARE(shownStep(ui), 2);
    const QImage redrawn = ui.Pic1->image();
    QVERIFY(countColour(redrawn, qRgb(0, 0, 255)) > 0);
    QVERIFY(!hasColourNear(redrawn, {50, 200}, 1, olive)); // cleared
    // Step 2 was taken without a further wait, and the one pending wait is that before step 3: the
    // search is back in its usual rhythm.
    QCOMPARE(s.fake.pendingWaits(), 1);

    s.fake.runWaits();
    // The search still reaches the last step of R = 3.2, although the form's R has been 5 since
    // the warning: a running search keeps its own R. The pause costs no extra wait either, so the
    // total stays at 400.
    QCOMPARE(shownStep(ui), 399);
    QCOMPARE(s.fake.waits, 1 + 399);
}

void TstFrmAttrattori::runawaySearchEndsQuietly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");

    QTest::newRow("R = 5 from 50/223") << "5" << 50;
    QTest::newRow("R = -10 from 150/223") << "-10" << 150;
    QTest::newRow("R = 1e300") << "1e300" << 100;
}

void TstFrmAttrattori::runawaySearchEndsQuietly() {
    QFETCH(QString, text);
    QFETCH(int, column);

    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    ui.Text1->setText(text);
    pressPic1(ui, column, 100);
    // A caption of the test's own shows that this kind of ending writes nothing there, neither a
    // success message nor an empty text.
    ui.lblAttra->setCaption("before");
    QTest::mouseClick(ui.CmdSpirale, Qt::LeftButton);
    s.fake.runWaits();

    // The values grow without bound; once one no longer fits a Single the
    // search ends, without a message and without that step's captions.
    QVERIFY(s.fake.waits < 400);
    QVERIFY(s.fake.messages.isEmpty());
    QCOMPARE(ui.lblAttra->Caption(), QStringLiteral("before"));
    // Beside the steps shown there are two waits: the long one at the start and the one before the
    // step that could not be drawn. With R = 1e300 not even the first step can be, which gives 2
    // waits and step 0.
    QCOMPARE(shownStep(ui), s.fake.waits - 2);
    // The last step shown was still a drawable value.
    if (shownStep(ui) > 0) {
        bool ok = false;
        const QString caption = ui.lblRis->Caption();
        const double last = caption.mid(caption.indexOf(" = ") + 3).toDouble(&ok);
        QVERIFY2(ok, qPrintable(caption));
        QVERIFY(std::fabs(last) <= std::numeric_limits<float>::max());
    }
}

void TstFrmAttrattori::logisticaRepaintsInWidthOne() {
    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    // Puts Pic2 in the state a search and a press leave behind, a width of 2 and a mark on the
    // plot. The button must undo both before it draws.
    ui.Pic2->setDrawWidth(2);
    ui.Pic2->Circle(200, 20, 2, pressMarker);
    QTest::mouseClick(ui.Command1, Qt::LeftButton);

    const QImage image = ui.Pic2->image();
    QCOMPARE(ui.Pic2->DrawWidth(), 1);
    QVERIFY(!hasColourNear(image, {200, 20}, 2, pressMarker));
    // The single branch at c = 2 lies on row 131, in one-pixel points.
    QCOMPARE(image.pixel(1, 131), orange);
    QVERIFY(image.pixel(1, 130) != orange);
    QVERIFY(image.pixel(1, 132) != orange);
    QVERIFY(countColour(image, orange) > 1000);

    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    QCOMPARE(ui.Pic2->image(), image); // the same diagram again
}

void TstFrmAttrattori::chooseR_data() {
    // R runs from 2 at the left edge towards 4 and is rounded to two decimals: column 80 gives 2 +
    // 160 / 321 = 2.498 and so 2.5, column 320 gives 3.99. The caption always shows two decimals,
    // the text box drops trailing zeros, and both use the locale's decimal sign.
    QTest::addColumn<int>("x");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("r");

    const QLocale c = QLocale::c();
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("left edge") << 0 << c << "R=2.00"
                               << "2" << 2.0;
    QTest::newRow("left edge, decimal comma") << 0 << italian << "R=2,00"
                                              << "2" << 2.0;
    QTest::newRow("middle") << 160 << c << "R=3.00"
                            << "3" << 3.0;
    QTest::newRow("rightmost column") << 320 << c << "R=3.99"
                                      << "3.99" << 3.99;
    QTest::newRow("2.5, decimal comma") << 80 << italian << "R=2,50"
                                        << "2,5" << 2.5;
}

void TstFrmAttrattori::chooseR() {
    QFETCH(int, x);
    QFETCH(QLocale, locale);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(double, r);

    DefaultLocale in(locale);
    ShownScreen s;
    frmAttrattori& f = s.frm;
    const fixture::AttractorControls& ui = s.ui;
    QSignalSpy chosen(&f, &frmAttrattori::rChosen);
    for (const int y : {40, 200}) { // the height does not matter
        QTest::mousePress(ui.Pic2, Qt::LeftButton, {}, QPoint(x, y));
        QVERIFY(hasColourNear(ui.Pic2->image(), {x, y}, 2, pressMarker));
        QCOMPARE(ui.Lblx->Caption(), caption);
        // The caption starts out empty, so the label must have grown with its new text or part of
        // it would be cut off.
        QVERIFY(ui.Lblx->width() >= ui.Lblx->sizeHint().width());
        QCOMPARE(ui.Text1->text(), text);
        // Taking the signal out leaves the list empty for the next press. The check after the loop
        // then shows that each press emitted rChosen exactly once.
        QCOMPARE(chosen.takeFirst().at(0).toString(), text);
    }
    QVERIFY(chosen.isEmpty());
    // What the parabola then reads.
    QTest::mouseClick(ui.CmdInizio, Qt::LeftButton);
    // The way back: the text a press wrote, "2,5" with a decimal comma included, is read as the
    // same R by the parabola's button.
    QCOMPARE(f.formValues().R, r);
}

void TstFrmAttrattori::pressMarkerUsesTheCurrentPen() {
    ShownScreen s;
    const fixture::AttractorControls& ui = s.ui;
    QTest::mousePress(ui.Pic2, Qt::RightButton, {}, QPoint(100, 100));
    const int thin = countColour(ui.Pic2->image(), pressMarker);
    ui.Pic2->setDrawWidth(2); // as a cobweb step leaves it
    QTest::mousePress(ui.Pic2, Qt::LeftButton, {}, QPoint(200, 100));
    const int both = countColour(ui.Pic2->image(), pressMarker);
    QVERIFY(thin > 0);
    // The second count holds both circles, which stand 100 pixels apart and do not overlap, so the
    // difference is the second circle alone. It must have more pixels than the first because its
    // line is wider. The first press also shows that the right button leaves a mark.
    QVERIFY(both - thin > thin);
}

void TstFrmAttrattori::pressDuringAPressIsOverwritten() {
    ShownScreen s;
    frmAttrattori& f = s.frm;
    const fixture::AttractorControls& ui = s.ui;
    QSignalSpy chosen(&f, &frmAttrattori::rChosen);
    // A press at the left edge waits in the queue; the press at the middle
    // runs it inside its pumpEvents, then writes its own R over it.
    QCoreApplication::postEvent(ui.Pic2, new QMouseEvent(QEvent::MouseButtonPress, QPointF(0, 10),
                                                         ui.Pic2->mapToGlobal(QPointF(0, 10)),
                                                         Qt::LeftButton, Qt::LeftButton, {}));
    QTest::mousePress(ui.Pic2, Qt::LeftButton, {}, QPoint(160, 10));
    // The signals come in the order in which the handlers finish: the queued press runs to its end
    // inside the other one and reports 2, then the outer press reports 3. Captions and text
    // therefore end up at 3, the press that was handled first but finished last.
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("2"));
    QCOMPARE(chosen.at(1).at(0).toString(), QStringLiteral("3"));
    QCOMPARE(ui.Lblx->Caption(), QStringLiteral("R=3.00"));
    QCOMPARE(ui.Text1->text(), QStringLiteral("3"));
}

void TstFrmAttrattori::linkFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");

    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TstFrmAttrattori::linkFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(bool, opens);

    ActiveScreen s;
    QVERIFY(s.ready());
    // One step backwards from the control that has the focus at the start leads to the link. A
    // change of the tab order or of that first control fails the next check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), s.ui.lblsito);
    QTest::keyClick(s.ui.lblsito, Qt::Key(key));
    const std::vector<QUrl> once{QUrl(pageUrl)};
    // Keys that don't activate the link must open nothing at all, so for them the list stays
    // empty, not merely shorter.
    QCOMPARE(s.fake.urls, opens ? once : std::vector<QUrl>{});
    // A held key repeats; the page opens once per press.
    QTest::keyPress(s.ui.lblsito, Qt::Key(key));
    // The last argument marks the event as an automatic repeat. It is sent between press and
    // release, as happens while a key is held down. The click before opened the page once and this
    // held press opens it once more, so 2 are expected and not 3.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(s.ui.lblsito, &repeat);
    QTest::keyRelease(s.ui.lblsito, Qt::Key(key));
    QCOMPARE(s.fake.urls.size(), opens ? std::size_t{2} : std::size_t{0});
    QVERIFY(s.fake.messages.isEmpty());
}

// The focused link is underlined in dots below its caption; the description a
// screen reader reads with its caption says where it leads.
void TstFrmAttrattori::linkShowsItsFocus() {
    ActiveScreen s;
    QVERIFY(s.ready());
    platform::Label* link = s.ui.lblsito;
    QCOMPARE(link->accessibleDescription(), pageUrl);

    // Painted on the screen's own background, as the link shows.
    const auto face = [&] {
        // The label is transparent, so the picture is cut out of the whole screen at the label's
        // place. A grab of the label alone would not have the navy behind it.
        const QRect place(link->mapTo(&s.frm, QPoint(0, 0)), link->size());
        return s.frm.grab(place).toImage();
    };
    // Taken before the link gets the focus, as the reference for the pixel by pixel comparison
    // below.
    const QImage plain = face();
    link->setFocus();
    QVERIFY(link->hasFocus());
    const QImage focused = face();
    const int last = plain.height() - 1;
    int underlined = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            // Only the bottom row may change with the focus. Any difference above it would mean
            // that the underline runs into the caption or that the text itself is painted
            // differently.
            if (y < last) {
                QCOMPARE(focused.pixel(x, y), plain.pixel(x, y));
            } else if (focused.pixel(x, y) != plain.pixel(x, y)) {
                // Black and white dots, which show on the navy screen.
                const QRgb dot = focused.pixel(x, y);
                QVERIFY(dot == qRgb(0, 0, 0) || dot == qRgb(255, 255, 255));
                ++underlined;
            }
        }
    // At least as wide as the address's first half.
    QVERIFY2(underlined > link->width() / 2, qPrintable(QString::number(underlined)));
}

// Supplies main with a QApplication, which widgets need, and runs the slots of the class. The
// include that follows is required because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TstFrmAttrattori)
#include "tst_frm_attrattori.moc"
