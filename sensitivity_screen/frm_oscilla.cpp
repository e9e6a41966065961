#include "frm_oscilla.h"

#include "coloured_bifurcation.h"
#include "fonts.h"
#include "hundredth_trace.h"
#include "point_marker.h"
#include "runtime.h"
#include "services.h"
#include "site.h"

#include <QWidget>

#include <initializer_list>

using namespace platform;

namespace {

constexpr QRgb backToAttractor = qRgb(192, 64, 0);
constexpr QRgb axisRed = qRgb(255, 0, 0);
constexpr QRgb defaultText = qRgb(0, 0, 0);
constexpr QRgb helpText = qRgb(94, 142, 234);
constexpr QRgb markerBack = qRgb(224, 224, 224);
constexpr int axisWidth = 2;
// The axis labels sit a fifth of the plot's height apart.
constexpr float axisDivisions = 5.0f;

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

} // namespace

FrmOscilla::FrmOscilla()
    : Form(QStringLiteral("Attrattori e curva logistica - dal sito ") + siteUrl, 9465, 7590) {
    const QFont bold = layoutFont(FontFace::SansSerif, 8.25);
    const QFont largeBold = layoutFont(FontFace::SansSerif, 9.75);
    const QFont courierBold = layoutFont(FontFace::Courier, 9.75);
    const QFont regular = defaultFont();

    LabelStyle rightAligned;
    rightAligned.alignRight = true;
    LabelStyle wrapped;
    wrapped.wordWrap = true;
    LabelStyle marker;
    marker.autoSize = true;
    marker.transparent = false;
    marker.backColor = markerBack;

    CmdIndietro = new CommandButton(this, QStringLiteral("Indietro"), backToAttractor,
                                    {120, 0, 855, 255}, bold);
    Command3 = new CommandButton(this, QStringLiteral("Effetto farfalla"), qRgb(0, 192, 0),
                                 {1080, 0, 1695, 255}, bold);
    cmdTraccia = new CommandButton(this, QStringLiteral("Traccia"), qRgb(255, 0, 0),
                                   {2880, 0, 1095, 255}, bold);
    cmdLogistica = new CommandButton(this, QStringLiteral("Logistica"), qRgb(255, 255, 0),
                                     {4080, 0, 975, 255}, bold);
    Command1 = new CommandButton(this, QStringLiteral("Cancella"), qRgb(255, 128, 0),
                                 {5160, 0, 975, 255}, bold);
    CmdFine =
        new CommandButton(this, QStringLiteral("Fine"), backToAttractor, {6240, 0, 975, 255}, bold);
    Label1 = new Label(this, QStringLiteral("R="), qRgb(0, 192, 0), {7800, 120, 495, 255},
                       courierBold, rightAligned);
    txtR = makeTextBox(this, QStringLiteral("2.00"), {8400, 120, 615, 285}, bold);

    Picture1 = new PictureBox(this);
    Picture1->setBorder(PictureBox::Border::None);
    Picture1->setGeometryTwips(600, 600, 8535, 5535);
    Picture1->setBackColor(qRgb(0, 0, 0));
    Picture1->setForeColor(axisRed);
    Picture1->setDrawWidth(1);
    // Tab reaches the plot as it reaches the buttons.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    lblpunto = new Label(Picture1, QString(), defaultText, {1680, 840, 45, 195}, regular, marker);

    lblY[3] = new Label(this, QStringLiteral("0.8"), defaultText, {0, 4080, 495, 255}, bold,
                        rightAligned);
    lblY[2] = new Label(this, QStringLiteral("0.6"), defaultText, {0, 2880, 495, 255}, bold,
                        rightAligned);
    lblY[1] = new Label(this, QStringLiteral("0.4"), defaultText, {0, 1560, 495, 255}, bold,
                        rightAligned);
    lblY[0] = new Label(this, QStringLiteral("0.2"), defaultText, {0, 5160, 495, 255}, bold,
                        rightAligned);
    Label2 = new Label(this, QStringLiteral("O"), defaultText, {360, 6120, 255, 255}, largeBold);
    Label3 = new Label(this, QStringLiteral("1"), defaultText, {9000, 6240, 255, 255}, bold);

    Line1 = new LineControl(this, 120, 6150, 9360, 6150, axisRed, axisWidth);
    Line2 = new LineControl(this, 585, 6360, 585, 480, axisRed, axisWidth);
    Line3 = new LineControl(this, 480, 600, 600, 480, axisRed, axisWidth);
    Line4 = new LineControl(this, 720, 600, 600, 480, axisRed, axisWidth);
    Line5 = new LineControl(this, 9240, 6000, 9360, 6120, axisRed, axisWidth);
    Line6 = new LineControl(this, 9240, 6240, 9360, 6120, axisRed, axisWidth);

    Label4 = new Label(this, helpTextA, helpText, {120, 6480, 9255, 855}, regular, wrapped);
    Label5 = new Label(this, helpTextB, helpText, {120, 7320, 9255, 735}, regular, wrapped);

    // Labels and lines are drawn on the screen's own background: under the
    // plot and the other controls, and the axes under the labels.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, lblY[0], lblY[1], lblY[2], lblY[3],
                                                      Label2, Label3, Label4, Label5})
        w->lower();
    for (LineControl* line : {Line1, Line2, Line3, Line4, Line5, Line6})
        line->lower();

    setTabOrder(CmdIndietro, CmdFine);
    setTabOrder(CmdFine, Picture1);
    setTabOrder(Picture1, txtR);
    setTabOrder(txtR, cmdTraccia);
    setTabOrder(cmdTraccia, Command1);
    setTabOrder(Command1, cmdLogistica);
    setTabOrder(cmdLogistica, Command3);
    CmdIndietro->setFocus();

    connect(CmdIndietro, &QPushButton::clicked, this, &FrmOscilla::CmdIndietro_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmOscilla::Command3_Click);
    connect(cmdTraccia, &QPushButton::clicked, this, &FrmOscilla::cmdTraccia_Click);
    connect(cmdLogistica, &QPushButton::clicked, this, &FrmOscilla::cmdLogistica_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmOscilla::Command1_Click);
    connect(CmdFine, &QPushButton::clicked, this, &FrmOscilla::CmdFine_Click);
    connect(Picture1, &PictureBox::MouseDown, this, &FrmOscilla::Picture1_MouseDown);
}

void FrmOscilla::Load() {
    const std::int16_t h = toInteger(roundHalfEven(Picture1->ScaleHeight() / axisDivisions));
    lblpunto->setVisible(false);
    std::int16_t t = h;
    for (int k = 3; k >= 0; --k) {
        const float top = static_cast<float>(t) + static_cast<float>(Picture1->y());
        lblY[k]->move(0, toLong(top));
        t = toInteger(static_cast<float>(t) +
                      roundHalfEven(Picture1->ScaleHeight() / axisDivisions));
    }
}

void FrmOscilla::CmdIndietro_Click() {
    Hide();
    emit showAttractorScreen();
}

void FrmOscilla::Command3_Click() {
    Hide();
    emit showButterflyScreen();
}

void FrmOscilla::cmdTraccia_Click() {
    txtR->setText(replaceCommas(txtR->text()));
    R = parseLeadingNumber(txtR->text());
    drawHundredthTrace(*Picture1, R, {lastValue, iterate, red, green, blue});
}

void FrmOscilla::cmdLogistica_Click() {
    Picture1->setDrawWidth(1);
    drawColouredBifurcation(*Picture1);
}

void FrmOscilla::Command1_Click() {
    Picture1->Cls();
    lblpunto->setVisible(false);
}

void FrmOscilla::CmdFine_Click() {
    endProgram();
}

void FrmOscilla::Picture1_MouseDown(int, int, float X, float Y) {
    Picture1->moveChild(lblpunto, X, Y);
    const float level = markerLevel(Y, Picture1->ScaleHeight());
    pumpEvents();
    lblpunto->setCaption(markerCaption(level));
    cmdTraccia_Click();
    lblpunto->setVisible(true);
}
