// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sensitivity screen through its controls: layout, axis labels, the
// handlers of its buttons and of presses on the plot.
#include "default_locale.h"
#include "fonts.h"
#include "frm_oscilla.h"
#include "image_checks.h"
#include "screens.h"
#include "site.h"
#include "stacking.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using platform::FontFace;

namespace {

constexpr QRgb black = qRgb(0, 0, 0);

// Compared whole with the caption of Label4, so any change to the wording on the screen has to be
// repeated here.
const QString helpTextA = QStringLiteral(
    "Il valore di R è lo stesso inserito nel primo Form, ma può essere variato. Cliccando su "
    "Traccia si visualizza il valore dell'attrattore al centesimo passaggio in funzione del "
    "punto di partenza. Per bassi valori di R, la funzione è abbastanza regolare. Man mano che "
    "R si avvivina a 4, la funzione è sempre più irregolare, cioè piccolissime variazioni del "
    "punto di partenza provocano grandi variazioni del valore dell'attrattore al centesimo "
    "passaggio.");
const QString helpTextB =
    QStringLiteral("Il bottone Effetto farfalla studia la dinamica caotica per R=4. Il bottone "
                   "Logistica disegna la curva logistica.");

using LoadedScreen = fixture::LoadedScreen<FrmOscilla>;
using ShownScreen = fixture::ShownScreen<FrmOscilla>;

// Fake services that let a test look at the screen when the trace takes its
// first random number, that is, once the trace has begun.
class ObservingServices : public fixture::FakeServices {
public:
    // The callback is moved out and cleared before it is called, so it runs once, and a draw made
    // by the callback itself would not call it again. The number still comes from the base class,
    // so observing does not alter the random sequence.
    float randomUnit() override {
        if (onFirstRandom) {
            const std::function<void()> observe = std::move(onFirstRandom);
            onFirstRandom = nullptr;
            observe();
        }
        return FakeServices::randomUnit();
    }
    // Empty by default, which leaves the fake services unchanged. It is set after the screen is
    // built, so that the draw it catches belongs to the press under test.
    std::function<void()> onFirstRandom;
};

using fixture::DefaultLocale;

bool allBlack(const QImage& image) {
    return fixture::pixelsOtherThan(image, black).empty();
}

// Row of the plot for a value from 0 to 1, counted downwards: 1 gives row 0 and 0 gives 369, one
// below the last row, 368. For 0.5, 369 * 0.5 = 184.5 rounds to the even 184, and 369 - 184 = 185,
// the row that several tests look for.
int rowOf(double value) {
    return static_cast<int>(369 - std::nearbyint(369 * value));
}

} // namespace

// Each test builds its own screen, so none depends on the drawing, the values or the random
// numbers used by another.
class TstFrmOscilla : public QObject {
    Q_OBJECT
private slots:
    void window();
    void buttons_data();
    void buttons();
    void labels_data();
    void labels();
    void axisLines_data();
    void axisLines();
    void plotAndMarker();
    void axisLabelsPlacedAtLoad_data();
    void axisLabelsPlacedAtLoad();
    void labelsAndLinesLieOnTheBackground();
    void formValuesStartAtZero();

    void traceReadsTheBox_data();
    void traceReadsTheBox();
    void traceAtTwoOnTheMiddleRow();
    void cancellaKeepsTheCarriedValue();
    void logisticaDrawsOverInWidthOne();

    void markerCaption_data();
    void markerCaption();
    void markerShownOnlyAfterTheTrace();

    void hideShowKeepsValuesNotDrawing();
};

void TstFrmOscilla::window() {
    LoadedScreen s;
    QCOMPARE(s.frm.windowTitle(),
             QStringLiteral("Attrattori e curva logistica - dal sito ") + config::siteUrl);
    QCOMPARE(s.frm.size(), QSize(631, 506));
    QCOMPARE(s.frm.palette().color(QPalette::Window), QColor(0, 0, 128));
}

void TstFrmOscilla::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // Checked against a pixel of the painted button, not against its palette, so a style that
    // ignored the colour would be noticed.
    QTest::addColumn<QColor>("back");

    QTest::newRow("CmdIndietro") << "CmdIndietro" << QRect(8, 0, 57, 17) << "Indietro"
                                 << QColor(192, 64, 0);
    QTest::newRow("Command3") << "Command3" << QRect(72, 0, 113, 17) << "Effetto farfalla"
                              << QColor(0, 192, 0);
    QTest::newRow("cmdTraccia") << "cmdTraccia" << QRect(192, 0, 73, 17) << "Traccia"
                                << QColor(255, 0, 0);
    QTest::newRow("cmdLogistica") << "cmdLogistica" << QRect(272, 0, 65, 17) << "Logistica"
                                  << QColor(255, 255, 0);
    QTest::newRow("Command1") << "Command1" << QRect(344, 0, 65, 17) << "Cancella"
                              << QColor(255, 128, 0);
    QTest::newRow("CmdFine") << "CmdFine" << QRect(416, 0, 65, 17) << "Fine" << QColor(192, 64, 0);
}

void TstFrmOscilla::buttons() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, back);

    LoadedScreen s;
    auto* button = s.frm.findChild<platform::CommandButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(button->font(), platform::layoutFont(FontFace::SansSerif, 8.25));
    // Inside the bevel, left of the centred caption.
    const QImage face = button->grab().toImage();
    QCOMPARE(face.pixelColor(3, geometry.height() / 2), back);
}

void TstFrmOscilla::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("wraps");

    // Fonts are made here and not as globals, because they need the application object, which
    // exists by the time the data functions run.
    const QFont bold = platform::layoutFont(FontFace::SansSerif, 8.25);
    const QFont regular = platform::defaultFont();
    const QColor help(94, 142, 234);
    QTest::newRow("Label1") << "Label1" << QRect(520, 8, 33, 17) << "R=" << QColor(0, 192, 0)
                            << platform::layoutFont(FontFace::Courier, 9.75) << true << false;
    QTest::newRow("Label2") << "Label2" << QRect(24, 408, 17, 17) << "O" << QColor(Qt::black)
                            << platform::layoutFont(FontFace::SansSerif, 9.75) << false << false;
    QTest::newRow("Label3") << "Label3" << QRect(600, 416, 17, 17) << "1" << QColor(Qt::black)
                            << bold << false << false;
    QTest::newRow("Label4") << "Label4" << QRect(8, 432, 617, 57) << helpTextA << help << regular
                            << false << true;
    QTest::newRow("Label5") << "Label5" << QRect(8, 488, 617, 49) << helpTextB << help << regular
                            << false << true;
    // One element of the lblY array, standing for its siblings; the name carries the index in
    // brackets. Its top of 114 is the one that axisLabelsPlacedAtLoad expects for index 3.
    QTest::newRow("lblY(3)") << "lblY(3)" << QRect(0, 114, 33, 17) << "0.8" << QColor(Qt::black)
                             << bold << true << false;
}

void TstFrmOscilla::labels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, text);
    QFETCH(QFont, font);
    QFETCH(bool, right);
    QFETCH(bool, wraps);

    LoadedScreen s;
    auto* label = s.frm.findChild<platform::Label*>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->Caption(), caption);
    QCOMPARE(QColor(label->ForeColor()), text);
    QCOMPARE(label->font(), font);
    QCOMPARE(label->alignment().testFlag(Qt::AlignRight), right);
    QCOMPARE(label->wordWrap(), wraps);
    QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground)); // all transparent
    // Asks whether the label would appear together with the form, so the form itself need not be
    // on show. isVisible would be false for a label of a hidden form.
    QVERIFY(label->isVisibleTo(&s.frm));
}

void TstFrmOscilla::axisLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("Line1: horizontal axis") << "Line1" << QPoint(8, 410) << QPoint(624, 410);
    QTest::newRow("Line2: vertical axis") << "Line2" << QPoint(39, 424) << QPoint(39, 32);
    // Line3 and Line4 meet at (40, 32), forming the arrowhead at the top of the vertical axis;
    // Line5 and Line6 meet at (624, 408), by the right end of the horizontal one.
    QTest::newRow("Line3") << "Line3" << QPoint(32, 40) << QPoint(40, 32);
    QTest::newRow("Line4") << "Line4" << QPoint(48, 40) << QPoint(40, 32);
    QTest::newRow("Line5") << "Line5" << QPoint(616, 400) << QPoint(624, 408);
    QTest::newRow("Line6") << "Line6" << QPoint(616, 416) << QPoint(624, 408);
}

void TstFrmOscilla::axisLines() {
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    LoadedScreen s;
    auto* line = s.frm.findChild<platform::LineControl*>(name);
    QVERIFY(line);
    QCOMPARE(line->X1Y1(), from);
    QCOMPARE(line->X2Y2(), to);
    QCOMPARE(line->BorderColor(), qRgb(255, 0, 0));
    QCOMPARE(line->BorderWidth(), 2);
}

void TstFrmOscilla::plotAndMarker() {
    LoadedScreen s;
    platform::PictureBox* pic = s.ui.Picture1;
    QCOMPARE(pic->geometry(), QRect(40, 40, 569, 369));
    // With no border the drawing area is the whole control, so one unit is one pixel: columns run
    // from 0 to 568 and rows from 0 to 368. The pixel checks in the other tests rely on this.
    QCOMPARE(pic->ScaleWidth(), 569.0f);
    QCOMPARE(pic->ScaleHeight(), 369.0f);
    QCOMPARE(pic->borderWidth(), 0);
    QCOMPARE(pic->BackColor(), black);
    QCOMPARE(pic->ForeColor(), qRgb(255, 0, 0));
    QCOMPARE(pic->DrawWidth(), 1);
    QVERIFY(allBlack(pic->image()));

    QCOMPARE(s.ui.txtR->text(), QStringLiteral("2.00"));
    QCOMPARE(s.ui.txtR->geometry(), QRect(560, 8, 41, 19));
    QCOMPARE(s.ui.txtR->font(), platform::layoutFont(FontFace::SansSerif, 8.25));

    platform::Label* marker = s.ui.lblpunto;
    QCOMPARE(marker->parentWidget(), pic);
    // Counted from the corner of the picture box, its parent, not from that of the form.
    QCOMPARE(marker->pos(), QPoint(112, 56));
    QCOMPARE(marker->Caption(), QString());
    QCOMPARE(marker->ForeColor(), black);
    QCOMPARE(marker->font(), platform::defaultFont());
    QVERIFY(marker->autoFillBackground());
    QCOMPARE(marker->palette().color(QPalette::Window), QColor(224, 224, 224));
    // Tells that the marker itself is hidden; a mere !isVisible would also hold for a shown marker
    // on a form that is not on show.
    QVERIFY(marker->isHidden());
}

void TstFrmOscilla::axisLabelsPlacedAtLoad_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");

    // The index runs against the height: 3 is the topmost label. The tops are 74 pixels apart,
    // starting 74 below the plot's own top at 40: 40 + 74 = 114, then 188, 262 and 336.
    QTest::newRow("0.8") << 3 << "0.8" << 114;
    QTest::newRow("0.6") << 2 << "0.6" << 188;
    QTest::newRow("0.4") << 1 << "0.4" << 262;
    QTest::newRow("0.2") << 0 << "0.2" << 336;
}

void TstFrmOscilla::axisLabelsPlacedAtLoad() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, top);

    LoadedScreen s;
    platform::Label* label = s.ui.lblY[static_cast<std::size_t>(index)];
    QCOMPARE(label->Caption(), caption);
    QCOMPARE(label->pos(), QPoint(0, top));
    QCOMPARE(label->size(), QSize(33, 17));
}

void TstFrmOscilla::labelsAndLinesLieOnTheBackground() {
    LoadedScreen s;
    // Gives a description of what is wrongly stacked, or an empty string when the order is right;
    // the description becomes the failure message.
    const QString fault = fixture::backgroundStackingFault(s.frm);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// R is 0 although the box already shows 2.00: loading does not read the box, a trace does.
void TstFrmOscilla::formValuesStartAtZero() {
    LoadedScreen s;
    const FrmOscilla::FormValues values = s.frm.formValues();
    QCOMPARE(values.R, 0.0);
    QCOMPARE(values.lastValue, 0.0);
    QCOMPARE(values.iterate, 0.0);
    QCOMPARE(values.red, std::int16_t{0});
    QCOMPARE(values.green, std::int16_t{0});
    QCOMPARE(values.blue, std::int16_t{0});
}

void TstFrmOscilla::traceReadsTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the box after the trace
    QTest::addColumn<double>("r");      // NaN: any value

    // Marks a row for which the test leaves R unchecked.
    const double any = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("comma") << "3,5"
                           << "3.5" << 3.5;
    // Every comma becomes a point in the box, but the number ends where it stops making sense:
    // 3.5.1 is read as 3.5.
    QTest::newRow("several commas") << "3,5,1"
                                    << "3.5.1" << 3.5;
    // The blanks stay in the box and are ignored in the value.
    QTest::newRow("blanks") << " 2,75 "
                            << " 2.75 " << 2.75;
    QTest::newRow("as written by the other screen") << "3.57"
                                                    << "3.57" << 3.57;
    // This row and the next two go outside the range from 0 to 4. R is taken as typed, without
    // clamping, and the trace has to cope with it.
    QTest::newRow("above 4") << "5"
                             << "5" << 5.0;
    QTest::newRow("negative") << "-3"
                              << "-3" << -3.0;
    QTest::newRow("huge") << "1e308"
                          << "1e308" << 1e308;
    // Text with no leading number counts as 0 and raises no complaint; the box keeps it.
    QTest::newRow("not a number") << "abc"
                                  << "abc" << 0.0;
    QTest::newRow("empty") << ""
                           << "" << 0.0;
    // The long rows check that length alone does no harm. Points without a digit give 0; for the
    // digits, far beyond the range of a double, only the finite result of the trace is required.
    QTest::newRow("100,000 commas")
        << QString(100000, QLatin1Char(',')) << QString(100000, QLatin1Char('.')) << 0.0;
    QTest::newRow("100,000 digits")
        << QString(100000, QLatin1Char('9')) << QString(100000, QLatin1Char('9')) << any;
}

void TstFrmOscilla::traceReadsTheBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, r);

    ShownScreen s;
    s.ui.txtR->setText(typed);
    QTest::mouseClick(s.ui.cmdTraccia, Qt::LeftButton);
    QCOMPARE(s.ui.txtR->text(), shown);
    if (!std::isnan(r))
        QCOMPARE(s.frm.formValues().R, r);
    // Holds even for R = 1e308, where plain iteration would soon overflow to infinity or NaN.
    QVERIFY(std::isfinite(s.frm.formValues().lastValue));
    QVERIFY(s.ui.lblpunto->isHidden()); // a trace by the button leaves the marker alone
}

// The box starts at 2.00, and for R = 2 the logistic map settles on 1 - 1/2 = 0.5, whatever the
// starting point strictly between 0 and 1. Hence a flat line on row 185.
void TstFrmOscilla::traceAtTwoOnTheMiddleRow() {
    ShownScreen s;
    QTest::mouseClick(s.ui.cmdTraccia, Qt::LeftButton);
    QCOMPARE(rowOf(s.frm.formValues().lastValue), 185);
    const QImage image = s.ui.Picture1->image();
    // From column 2 on, only the row of 0.5 is drawn.
    for (int x = 2; x < 569; ++x) {
        // Only "not black" is asked for, since this test does not fix the colour of the trace. The
        // black rows above and below show that the line is one pixel thick.
        QVERIFY(image.pixel(x, 185) != black);
        QCOMPARE(image.pixel(x, 184), black);
        QCOMPARE(image.pixel(x, 186), black);
    }
    // The carried value is still 0 on a new screen, so the line starts at the bottom and climbs to
    // 0.5 within the first two columns.
    QVERIFY(image.pixel(0, 368) != black); // the first segment rises from the bottom edge
}

// Command1, captioned Cancella, clears the plot and hides the marker but keeps the last value and
// the box. The second half shows the effect of that: the next trace starts its line from the kept
// value.
void TstFrmOscilla::cancellaKeepsTheCarriedValue() {
    LoadedScreen s;
    FrmOscilla& f = s.frm;
    const fixture::SensitivityControls& ui = s.ui;
    f.Show();
    // A press on the plot runs the trace as well as placing the marker, so this one click provides
    // both things that the button has to deal with.
    QTest::mouseClick(ui.Picture1, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(!ui.lblpunto->isHidden());
    const double carried = f.formValues().lastValue;

    QTest::mouseClick(ui.Command1, Qt::LeftButton);
    QVERIFY(allBlack(ui.Picture1->image()));
    QVERIFY(ui.lblpunto->isHidden());
    QCOMPARE(f.formValues().lastValue, carried);
    QCOMPARE(ui.txtR->text(), QStringLiteral("2.00"));

    // With R = 0 only the first segment is visible: it starts at the kept 0.5.
    ui.txtR->setText(QStringLiteral("0"));
    QTest::mouseClick(ui.cmdTraccia, Qt::LeftButton);
    const QImage image = ui.Picture1->image();
    // 0.5 lies on row 185, so the line leaves from there. It only falls, which is why row 184
    // stays black.
    QVERIFY(image.pixel(0, 185) != black);
    QCOMPARE(image.pixel(0, 184), black);
    // With R = 0 the values are 0, whose row 369 lies just outside the image, so nothing is seen
    // further right.
    QCOMPARE(image.pixel(300, 185), black);
}

void TstFrmOscilla::logisticaDrawsOverInWidthOne() {
    ShownScreen s;
    FrmOscilla& f = s.frm;
    const fixture::SensitivityControls& ui = s.ui;
    // A width other than 1, so that the check below proves that the button sets it.
    ui.Picture1->setDrawWidth(3);
    // A pixel that the curve does not touch: if it is still white afterwards, the button drew over
    // the old picture without clearing it.
    ui.Picture1->PSet(5, 0, qRgb(255, 255, 255)); // row 0 is the value 1, never visited
    QTest::mouseClick(ui.cmdLogistica, Qt::LeftButton);

    QCOMPARE(ui.Picture1->DrawWidth(), 1);
    QCOMPARE(ui.Picture1->pixel(5, 0), qRgb(255, 255, 255));
    QCOMPARE(ui.Picture1->pixel(1, 185), qRgb(110, 175, 0));
    QCOMPARE(ui.Picture1->pixel(0, 185), black);
    // It touches none of the trace's values nor the random sequence.
    QCOMPARE(f.formValues().lastValue, 0.0);
    QCOMPARE(f.formValues().red, std::int16_t{0});
    // A new generator and the one of the fake services must give the same next number, which is so
    // only if the curve has drawn none.
    numeric::UnitRandom fresh;
    QCOMPARE(s.fake.generator.next(), fresh.next());
}

// The caption is the height of the press with two decimals, in agreement with 1 - y / 369: row 184
// gives 0.501, shown as 0.50, and row 368 gives 0.003, shown as 0.00. The decimal sign follows the
// default locale, and the left, right and middle buttons all count.
void TstFrmOscilla::markerCaption_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("y");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("caption");

    const QLocale c = QLocale::c();
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("top row") << c << 0 << Qt::LeftButton << "1.00";
    QTest::newRow("last row") << c << 368 << Qt::LeftButton << "0.00";
    QTest::newRow("middle, right button") << c << 184 << Qt::RightButton << "0.50";
    QTest::newRow("Italian top row") << italian << 0 << Qt::LeftButton << "1,00";
    QTest::newRow("Italian last row") << italian << 368 << Qt::MiddleButton << "0,00";
    QTest::newRow("Italian middle") << italian << 184 << Qt::LeftButton << "0,50";
}

void TstFrmOscilla::markerCaption() {
    QFETCH(QLocale, locale);
    QFETCH(int, y);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, caption);

    // Declared before the screen, so that the locale is in force while the screen loads and until
    // it is destroyed.
    DefaultLocale inForce(locale);
    LoadedScreen s;
    s.frm.Show();
    QTest::mouseClick(s.ui.Picture1, button, {}, QPoint(200, y));
    QCOMPARE(s.ui.lblpunto->Caption(), caption);
    // The top left corner of the marker goes exactly where the press was.
    QCOMPARE(s.ui.lblpunto->pos(), QPoint(200, y));
    QVERIFY(!s.ui.lblpunto->isHidden());
    // Under the Italian locale too, the 2.00 in the box is read with a point; a misread R would
    // move the trace off row 185.
    QCOMPARE(rowOf(s.frm.formValues().lastValue), 185); // the press ran the trace
}

// Fixes the order of steps in the press handler: move the marker, let pending events run, write
// the caption, trace with the marker hidden, and show it at the end. Two probes look at the marker
// along the way.
void TstFrmOscilla::markerShownOnlyAfterTheTrace() {
    fixture::ShownScreen<FrmOscilla, ObservingServices> s;
    FrmOscilla& f = s.frm;
    const fixture::SensitivityControls& ui = s.ui;
    // A text that the handler would not write, so an untouched caption can be told from a new one.
    ui.lblpunto->setCaption(QStringLiteral("old"));

    bool pumped = false;
    QString captionWhenPumped;
    QPoint placeWhenPumped;
    // Due at once, but it can run only when events are processed, so it records the state of the
    // marker at the moment the handler pumps them.
    QTimer::singleShot(0, &f, [&] {
        pumped = true;
        captionWhenPumped = ui.lblpunto->Caption();
        placeWhenPumped = ui.lblpunto->pos();
    });
    bool hiddenDuringTrace = false;
    QString captionDuringTrace;
    // The second probe, called at the first random number, when the trace has begun.
    s.fake.onFirstRandom = [&] {
        hiddenDuringTrace = ui.lblpunto->isHidden();
        captionDuringTrace = ui.lblpunto->Caption();
    };

    QTest::mouseClick(ui.Picture1, Qt::LeftButton, {}, QPoint(30, 184));
    QVERIFY(pumped); // pending events ran inside the handler
    // The marker has already moved when events are pumped, while the next check shows that its
    // caption has not changed yet.
    QCOMPARE(placeWhenPumped, QPoint(30, 184));
    QCOMPARE(captionWhenPumped, QStringLiteral("old"));
    QVERIFY(hiddenDuringTrace);
    // The new caption is in place before the trace, although the marker is still hidden.
    QCOMPARE(captionDuringTrace, QStringLiteral("0.50"));
    QVERIFY(!ui.lblpunto->isHidden());
}

void TstFrmOscilla::hideShowKeepsValuesNotDrawing() {
    LoadedScreen s;
    FrmOscilla& f = s.frm;
    const fixture::SensitivityControls& ui = s.ui;
    f.Show();
    // Typed with a comma, so the later 3.7 also shows that the rewritten text survives hiding.
    ui.txtR->setText(QStringLiteral("3,7"));
    QTest::mouseClick(ui.Picture1, Qt::LeftButton, {}, QPoint(200, 100));
    // Makes sure there is a drawing to lose; otherwise the last check would prove nothing.
    QVERIFY(!allBlack(ui.Picture1->image()));
    // A copy taken before hiding, to be compared field by field with the values after the form is
    // shown again.
    const FrmOscilla::FormValues before = f.formValues();

    f.Hide();
    f.Show();
    QCOMPARE(ui.txtR->text(), QStringLiteral("3.7"));
    const FrmOscilla::FormValues after = f.formValues();
    QCOMPARE(after.R, before.R);
    QCOMPARE(after.lastValue, before.lastValue);
    QCOMPARE(after.iterate, before.iterate);
    QCOMPARE(after.red, before.red);
    QCOMPARE(after.green, before.green);
    QCOMPARE(after.blue, before.blue);
    // From the press on row 100: 1 - 100 / 369 = 0.729.
    QCOMPARE(ui.lblpunto->Caption(), QStringLiteral("0.73"));
    QVERIFY(!ui.lblpunto->isHidden());
    // Showing the form again must not shift the axis labels from their places.
    QCOMPARE(ui.lblY[3]->pos(), QPoint(0, 114));
    // The drawing is the one thing lost: the plot comes back black, while the values, the box and
    // the marker stay.
    QVERIFY(allBlack(ui.Picture1->image()));
}

QTEST_MAIN(TstFrmOscilla)
#include "tst_frm_oscilla.moc"
