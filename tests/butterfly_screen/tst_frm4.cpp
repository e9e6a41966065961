// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The butterfly screen through its controls: layout, colour choice, the
// orbit drawn by "VAI", "Cancella", the point marker, and what survives a
// visit to another screen.
#include "default_locale.h"
#include "frm4.h"
#include "image_checks.h"
#include "orbit.h"
#include "screens.h"
#include "site.h"

#include <QtTest>

#include <set>

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
// The box is 510 × 345 pixels outside and 506 × 341 inside, so two pixels of border lie on each
// side.
constexpr int pic1Border = 2;

// initialState compares the label with this text character for character, so a change to the
// wording on the form has to be made here as well.
const QString helpText = QStringLiteral(
    "Scegli un colore e visualizza l'andamento degli attrattori nel corso del processo "
    "iterativo, nel caso di R=4. Prova poi a cambiare colore e punto di partenza e sovrapporre "
    "il nuovo andamento al precendente. Cambiando, anche minimamente, il valore del punto di "
    "partenza, si ottengono andamenti completamente diversi. Si ha cioè una dinamica caotica");

using ShownScreen = fixture::ShownScreen<frm4>;
using fixture::containsColour;
using fixture::DefaultLocale;

// The colours drawn on the plot other than its black background.
std::set<QRgb> drawnColours(const platform::PictureBox& box) {
    // An empty set means a blank plot. The tests compare the set with exact colours, so a single
    // blended pixel at the edge of a line would already make them fail.
    return fixture::coloursOtherThan(box.image(), black);
}

// The orbit colour the last "VAI" chose.
QRgb chosenColour(const frm4& frm) {
    // The colour is read from the form and not from pic1, which lets orbitColour check the form's
    // choice and the plot's ForeColor separately.
    const frm4::FormValues values = frm.formValues();
    return qRgb(values.red, values.green, values.blue);
}

// Takes a point in the plot's own pixels. QTest counts from the widget's outer corner, so the
// border is added: plot pixel (0, 0) is clicked at (2, 2).
void press(platform::PictureBox* box, int x, int y) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x + pic1Border, y + pic1Border));
}

} // namespace

// Qt Test runs each slot once per row of its _data partner, or once if it has none. Every test
// builds its own form, so nothing carries over from one row to the next and the order of the slots
// does not matter.
class TstFrm4 : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void captionsAndColours_data();
    void captionsAndColours();
    void initialState();
    void plotBox();
    void orbitColour_data();
    void orbitColour();
    void laterOrbitCoversEarlier();
    void commaStartPointKeepsText();
    void startPointsOutsideTheInterval_data();
    void startPointsOutsideTheInterval();
    void marker_data();
    void marker();
    void markerAndCancella();
    void choicesSurvive_data();
    void choicesSurvive();
};

// QWidget::geometry is relative to the parent, so a control moved into another container needs a
// new rectangle here even if it stays in the same place on screen.
void TstFrm4::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("cmdEnd") << "cmdEnd" << QRect(296, 8, 41, 17);
    QTest::newRow("Command2") << "Command2" << QRect(344, 8, 65, 17);
    QTest::newRow("cmdVai") << "cmdVai" << QRect(296, 32, 41, 17);
    QTest::newRow("Command1") << "Command1" << QRect(344, 32, 65, 17);
    QTest::newRow("Frame1") << "Frame1" << QRect(8, 0, 273, 49);
    // The option buttons are placed within the frame.
    QTest::newRow("optRosso") << "optRosso" << QRect(8, 21, 73, 13);
    QTest::newRow("optGiallo") << "optGiallo" << QRect(72, 21, 57, 17);
    QTest::newRow("optBlu") << "optBlu" << QRect(144, 21, 49, 17);
    QTest::newRow("optVerde") << "optVerde" << QRect(200, 21, 65, 13);
    QTest::newRow("txtx0") << "txtx0" << QRect(416, 24, 101, 19);
    // This is the outer size; plotBox checks the client area left inside the border, on which the
    // orbit's coordinates depend.
    QTest::newRow("pic1") << "pic1" << QRect(8, 56, 510, 345);
    QTest::newRow("Label2") << "Label2" << QRect(8, 416, 513, 57);
}

void TstFrm4::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // The fake is built before the form and, as locals are destroyed in reverse order, goes away
    // after it. Neither Load nor Show is called, so the layout has to be complete when the
    // constructor returns.
    fixture::FakeServices fake;
    frm4 frm;
    // findChild searches by object name through all levels, so it also reaches the option buttons
    // inside Frame1. An unknown name gives null, which the check below stops before it is used.
    QWidget* control = frm.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
}

void TstFrm4::captionsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRgb>("back");
    QTest::addColumn<QRgb>("fore");
    const QRgb orange = qRgb(255, 128, 0);
    const QRgb frameBlue = qRgb(0, 0, 192);
    QTest::newRow("cmdEnd") << "cmdEnd"
                            << "FINE" << orange << black;
    QTest::newRow("Command2") << "Command2"
                              << "Indietro" << orange << black;
    QTest::newRow("cmdVai") << "cmdVai"
                            << "VAI" << orange << black;
    QTest::newRow("Command1") << "Command1"
                              << "Cancella" << orange << black;
    QTest::newRow("Frame1") << "Frame1"
                            << "Colore" << frameBlue << orange;
    QTest::newRow("optRosso") << "optRosso"
                              << "rosso" << frameBlue << qRgb(255, 0, 0);
    QTest::newRow("optGiallo") << "optGiallo"
                               << "Giallo" << frameBlue << qRgb(255, 255, 0);
    QTest::newRow("optBlu") << "optBlu"
                            << "Blu" << frameBlue << qRgb(128, 255, 255);
    QTest::newRow("optVerde") << "optVerde"
                              << "Verde" << frameBlue << qRgb(0, 255, 0);
}

// Each caption is drawn in its colour on its back colour, in bold, and fits.
void TstFrm4::captionsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRgb, back);
    QFETCH(QRgb, fore);
    ShownScreen s;
    QWidget* widget = s.frm.findChild<QWidget*>(name);
    QVERIFY(widget);
    // A group box keeps its caption in the property "title", buttons in "text". An unknown
    // property yields an empty string, so a control of the wrong kind fails the comparison.
    const QString text = widget->property(name == "Frame1" ? "title" : "text").toString();
    QCOMPARE(text, caption);
    QVERIFY(widget->font().bold());
    // grab also renders child widgets, so the picture of Frame1 includes the option buttons. None
    // of their captions is orange, so that colour has to come from the frame's own title.
    const QImage face = widget->grab().toImage();
    QVERIFY(containsColour(face, back));
    QVERIFY(containsColour(face, fore));
}

void TstFrm4::initialState() {
    fixture::FakeServices fake;
    frm4 frm;
    const fixture::ButterflyControls ui{frm};
    // Before any "VAI" the colour is zero in all three parts, although Load is about to check the
    // red option: the option and the form's colour are separate state.
    QCOMPARE(frm.formValues().red, std::int16_t{0});
    QCOMPARE(frm.formValues().green, std::int16_t{0});
    QCOMPARE(frm.formValues().blue, std::int16_t{0});
    frm.Load();
    // isHidden reports whether the label itself was hidden. In a form that has not been shown,
    // isVisible would be false for every control and prove nothing.
    QVERIFY(ui.lblpunto->isHidden());
    QVERIFY(ui.optRosso->isChecked());
    QVERIFY(!ui.optGiallo->isChecked() && !ui.optBlu->isChecked() && !ui.optVerde->isChecked());
    QCOMPARE(ui.txtx0->text(), QStringLiteral("0.123"));
    QCOMPARE(frm.windowTitle(), QStringLiteral("Effetto farfalla - dal sito ") + config::siteUrl);

    QCOMPARE(ui.Label1->Caption(), QStringLiteral("Punto di partenza"));
    QCOMPARE(ui.Label1->ForeColor(), qRgb(255, 128, 0));
    QVERIFY(ui.Label1->FontBold());
    QVERIFY(ui.Label1->alignment().testFlag(Qt::AlignRight));
    QCOMPARE(ui.Label1->pos(), QPoint(408, 8));
    // The width is held to a minimum instead of a fixed number because the space the caption needs
    // depends on the font; below its size hint the text would be cut.
    QVERIFY(ui.Label1->width() >= ui.Label1->sizeHint().width());

    QCOMPARE(ui.Label2->Caption(), helpText);
    QCOMPARE(ui.Label2->ForeColor(), qRgb(94, 142, 234));
    QVERIFY(!ui.Label2->FontBold());
    QVERIFY(ui.Label2->wordWrap());
    // The height of the wrapped text at the label's real width must not exceed the label, so a
    // longer help text or a larger font fails here.
    QVERIFY(ui.Label2->heightForWidth(ui.Label2->width()) <= ui.Label2->height());
}

void TstFrm4::plotBox() {
    ShownScreen s;
    platform::PictureBox* pic1 = s.ui.pic1;
    QCOMPARE(pic1->clientWidth(), 506);
    QCOMPARE(pic1->clientHeight(), 341);
    QCOMPARE(pic1->ScaleWidth(), 506.0f);
    QCOMPARE(pic1->ScaleHeight(), 341.0f);
    QCOMPARE(pic1->DrawWidth(), 2);
    QCOMPARE(pic1->BackColor(), black);
    QVERIFY(drawnColours(*pic1).empty());
    // As a child of pic1 the marker is positioned from the box's outer corner, border included;
    // marker relies on this.
    QCOMPARE(s.ui.lblpunto->parentWidget(), pic1);
    // The orbit's last step ends inside the plot.
    const int orbitEnd = orbitSteps * orbitStepWidth;
    // The last column is 505. At 8 pixels a step, 63 steps end at 504, while a 64th would end at
    // 512 and be cut off.
    QVERIFY2(orbitEnd <= pic1->ScaleWidth() - 1,
             qPrintable(QStringLiteral("orbitSteps × orbitStepWidth end at x = %1, past the "
                                       "plot's %2 pixels")
                            .arg(orbitEnd)
                            .arg(pic1->clientWidth())));
}

// Red is (255, 0, 0) on both caption and plot. The others change: Verde, for example, has a
// caption in (0, 255, 0) but draws in (0, 200, 0).
void TstFrm4::orbitColour_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QRgb>("drawn");
    QTest::newRow("rosso") << "optRosso" << qRgb(255, 0, 0);
    QTest::newRow("Verde") << "optVerde" << qRgb(0, 200, 0);
    QTest::newRow("Blu") << "optBlu" << qRgb(0, 0, 255);
    QTest::newRow("Giallo") << "optGiallo" << qRgb(255, 160, 0);
}

// The drawing colours differ from the option captions' colours.
void TstFrm4::orbitColour() {
    QFETCH(QString, chosen);
    QFETCH(QRgb, drawn);
    ShownScreen s;
    auto* option = s.frm.findChild<QRadioButton*>(chosen);
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton);
    // The click goes to the middle of the button. Checking that it took effect keeps a missed
    // click from looking like a wrong colour further down.
    QVERIFY(option->isChecked());
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    // The colour is followed through three stages: the form's values, the plot's ForeColor and the
    // pixels themselves.
    QCOMPARE(chosenColour(s.frm), drawn);
    QCOMPARE(s.ui.pic1->ForeColor(), drawn);
    QCOMPARE(drawnColours(*s.ui.pic1), std::set<QRgb>{drawn});
}

// Orbits are drawn over one another; the same start point in another
// colour covers the first one wholly.
void TstFrm4::laterOrbitCoversEarlier() {
    ShownScreen s;
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    s.ui.txtx0->setText(QStringLiteral("0.1231"));
    QTest::mouseClick(s.ui.optVerde, Qt::LeftButton);
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    // Red remains visible because the orbits of 0.123 and 0.1231 part: at the fourth step, x = 32,
    // they are at 215.5 and 216.5.
    QCOMPARE(drawnColours(*s.ui.pic1), (std::set<QRgb>{qRgb(255, 0, 0), qRgb(0, 200, 0)}));

    // "Cancella" blanks the plot but leaves 0.1231 in the box, so the red and the green orbit that
    // follow share one start point.
    QTest::mouseClick(s.ui.Command1, Qt::LeftButton);
    QTest::mouseClick(s.ui.optRosso, Qt::LeftButton);
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    const QImage red = s.ui.pic1->image();
    QTest::mouseClick(s.ui.optVerde, Qt::LeftButton);
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    const QImage green = s.ui.pic1->image();
    QCOMPARE(drawnColours(*s.ui.pic1), std::set<QRgb>{qRgb(0, 200, 0)});
    // The two orbits must leave the same pixels black. Together with the check that only green
    // remains, this shows that no red pixel was missed.
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            QCOMPARE(red.pixel(x, y) == black, green.pixel(x, y) == black);
}

// "0,25" reads as 0.25, whose orbit sits on the fixed point 0.75 (row 120
// of the plot), and the box still shows the comma.
void TstFrm4::commaStartPointKeepsText() {
    ShownScreen comma;
    comma.ui.txtx0->setText(QStringLiteral("0,25"));
    QTest::mouseClick(comma.ui.cmdVai, Qt::LeftButton);
    QCOMPARE(comma.ui.txtx0->text(), QStringLiteral("0,25"));
    // The first step gives 4 · 0.25 · 0.75 = 0.75, at 270.5 − 200 · 0.75 = 120.5, and stays there.
    // Column 20 lies beyond the first segment, which climbs from the band's bottom to that level
    // by x = 8.
    QCOMPARE(comma.ui.pic1->pixel(20, 120), qRgb(255, 0, 0));
    // Had the reading stopped at the comma, the start point would be 0 and the flat orbit would
    // colour this pixel.
    QCOMPARE(comma.ui.pic1->pixel(20, 270), black);

    ShownScreen point;
    point.ui.txtx0->setText(QStringLiteral("0.25"));
    QTest::mouseClick(point.ui.cmdVai, Qt::LeftButton);
    QCOMPARE(comma.ui.pic1->image(), point.ui.pic1->image());
}

void TstFrm4::startPointsOutsideTheInterval_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flatLine");
    QTest::newRow("0") << QStringLiteral("0") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("abc") << QStringLiteral("abc") << true;
    QTest::newRow("-0.5") << QStringLiteral("-0.5") << false;
    QTest::newRow("1.5") << QStringLiteral("1.5") << false;
    QTest::newRow("1e308") << QStringLiteral("1e308") << false;
    // The number is far beyond the range of a double, and the text is longer than the 32767
    // characters a QLineEdit accepts by default.
    QTest::newRow("100000 characters") << QString(100000, QLatin1Char('7')) << false;
}

// No message and no crash: 0 draws a flat orbit on the band's bottom (row
// 270), beyond [0, 1] nothing is drawn; the colour is set either way and the
// box keeps the text whatever its length.
void TstFrm4::startPointsOutsideTheInterval() {
    QFETCH(QString, text);
    QFETCH(bool, flatLine);
    ShownScreen s;
    s.ui.txtx0->setText(text);
    // Blue is not the option checked at the start, so the ForeColor check below shows that "VAI"
    // set the colour even when it drew nothing.
    QTest::mouseClick(s.ui.optBlu, Qt::LeftButton);
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    QCOMPARE(s.ui.txtx0->text(), text);
    QCOMPARE(s.ui.pic1->ForeColor(), qRgb(0, 0, 255));
    QVERIFY(s.fake.messages.isEmpty());
    const std::set<QRgb> colours = drawnColours(*s.ui.pic1);
    if (flatLine) {
        QCOMPARE(colours, std::set<QRgb>{qRgb(0, 0, 255)});
        // Samples the line at every step's end, from 0 to 504 = 63 · 8. The black pixel at (100,
        // 200) then shows that the orbit did not rise into the band.
        for (int x = 0; x <= 504; x += 8)
            QCOMPARE(s.ui.pic1->pixel(x, 270), qRgb(0, 0, 255));
        QCOMPARE(s.ui.pic1->pixel(100, 200), black);
    } else {
        QVERIFY(colours.empty());
    }
}

// The caption runs from 1 on row 0 to 0 on row 340, and the column plays no part. It is not the
// orbit's scale: the value 0.75 is drawn at row 120, where a press would show about 0.65.
void TstFrm4::marker_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("caption");
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("top row, C") << QLocale::c() << QPoint(0, 0) << "1.00";
    QTest::newRow("Y = 170, C") << QLocale::c() << QPoint(250, 170) << "0.50";
    QTest::newRow("bottom row, C") << QLocale::c() << QPoint(505, 340) << "0.00";
    QTest::newRow("top row, Italian") << italian << QPoint(10, 0) << "1,00";
    QTest::newRow("Y = 170, Italian") << italian << QPoint(40, 170) << "0,50";
    QTest::newRow("Y = 85, Italian") << italian << QPoint(300, 85) << "0,75";
}

// The marker's corner goes to the press, in the plot's pixels, and its
// caption is the height of the press over the whole plot.
void TstFrm4::marker() {
    QFETCH(QLocale, locale);
    QFETCH(QPoint, at);
    QFETCH(QString, caption);
    // Declared before the screen, so the form is built, pressed and destroyed while this object
    // exists. The C rows set their locale too, which keeps the expected decimal point independent
    // of the machine.
    DefaultLocale inForce(locale);
    ShownScreen s;
    press(s.ui.pic1, at.x(), at.y());
    QCOMPARE(s.ui.lblpunto->Caption(), caption);
    QVERIFY(!s.ui.lblpunto->isHidden());
    // A press at plot pixel (10, 0) puts the label at (12, 2), since its position includes the
    // border.
    QCOMPARE(s.ui.lblpunto->pos(), at + QPoint(pic1Border, pic1Border));
    // A press draws nothing.
    QVERIFY(drawnColours(*s.ui.pic1).empty());
}

// The marker stays over later orbits until "Cancella" removes it with
// the orbits; a further press brings it back with its new caption.
void TstFrm4::markerAndCancella() {
    ShownScreen s;
    press(s.ui.pic1, 100, 0);
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    QVERIFY(!s.ui.lblpunto->isHidden());
    QCOMPARE(s.ui.lblpunto->Caption(), QStringLiteral("1.00"));

    QTest::mouseClick(s.ui.Command1, Qt::LeftButton);
    QVERIFY(s.ui.lblpunto->isHidden());
    QVERIFY(drawnColours(*s.ui.pic1).empty());

    // The second press is on another row, so a marker merely shown again with its old caption
    // would fail.
    press(s.ui.pic1, 30, 170);
    QVERIFY(!s.ui.lblpunto->isHidden());
    QCOMPARE(s.ui.lblpunto->Caption(), QStringLiteral("0.50"));
}

void TstFrm4::choicesSurvive_data() {
    QTest::addColumn<bool>("visitElsewhere");
    QTest::newRow("Cancella") << false;
    QTest::newRow("Hide and Show") << true;
}

// Texts, option choice and the colour of the last "VAI" stay; the plot
// is black again either way.
void TstFrm4::choicesSurvive() {
    QFETCH(bool, visitElsewhere);
    ShownScreen s;
    QTest::mouseClick(s.ui.optGiallo, Qt::LeftButton);
    s.ui.txtx0->setText(QStringLiteral("0,3"));
    QTest::mouseClick(s.ui.cmdVai, Qt::LeftButton);
    // Blue is chosen after the drawing, so the checked option and the colour of the last "VAI"
    // differ and the checks at the end can tell them apart.
    QTest::mouseClick(s.ui.optBlu, Qt::LeftButton);
    // Without this check, a plot that had never been drawn on would pass the test for blackness
    // below.
    QVERIFY(!drawnColours(*s.ui.pic1).empty());

    if (visitElsewhere) {
        s.frm.Hide();
        s.frm.Show();
    } else {
        QTest::mouseClick(s.ui.Command1, Qt::LeftButton);
    }
    QVERIFY(drawnColours(*s.ui.pic1).empty());
    QVERIFY(s.ui.optBlu->isChecked());
    QVERIFY(!s.ui.optGiallo->isChecked());
    QCOMPARE(s.ui.txtx0->text(), QStringLiteral("0,3"));
    // Still the yellow of the last drawing: choosing an option changes the form's colour only at
    // the next "VAI".
    QCOMPARE(chosenColour(s.frm), qRgb(255, 160, 0));
}

// The widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(TstFrm4)
#include "tst_frm4.moc"
