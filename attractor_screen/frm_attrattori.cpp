#include "frm_attrattori.h"

#include "background_picture.h"
#include "bifurcation.h"
#include "cobweb.h"
#include "fonts.h"
#include "parabola.h"
#include "runtime.h"
#include "services.h"
#include "site.h"

#include <QImage>
#include <QUrl>

#include <initializer_list>

using namespace platform;

namespace {

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb linkBlue = qRgb(0, 0, 255);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb navigationBack = qRgb(192, 64, 0);
constexpr QRgb actionBack = qRgb(192, 0, 0);
constexpr QRgb stopBack = qRgb(255, 255, 0);
constexpr QRgb pic2Fore = qRgb(192, 0, 0);
constexpr QRgb helpColour = qRgb(94, 142, 234);
constexpr int axisWidth = 2;

constexpr float markerRadius = 2.0f;
// The diagram's orange and the green ring that marks a press on it.
constexpr QRgb diagramOrange = qRgb(255, 180, 0);
constexpr QRgb pressMarkGreen = qRgb(0, 180, 0);
constexpr double firstWait = 1.0;
constexpr double stepWait = 0.5;

const QString helpText = QStringLiteral(
    "Inserisci il coefficiente desiderato nella casella di testo, oppure clicca sulla curva "
    "logistica. Clicca poi sul bottone Disegna parabola. Clicca su un punto del grafico di "
    "sinistra per scegliere il punto di partenza, quindi clicca su  Cerca attrattore. A seconda "
    "del coefficiente immesso si possono trovare uno, due, quattro attrattori, fino ad arrivare "
    "all'effetto farfalla. Clicca su Traccia attrattori per uno studio più approfondito degli "
    "attrattori al variare del punto di partenza");

const QString pagePath = QStringLiteral("/FRATTALI/farfalla.htm");

// The installed fonts draw some captions a little larger than the layout's
// own: a label of stored size grows, never shrinks, to hold its caption.
void holdCaption(Label* label) {
    label->resize(label->size().expandedTo(label->sizeHint()));
}

} // namespace

frmAttrattori::frmAttrattori()
    : Form(QStringLiteral("Metodo degli attrattori e curva logistica - dal sito ") + siteUrl, 9495,
           8205) {
    const QFont sans = layoutFont(FontFace::SansSerif, 8.25);
    const QFont courier = layoutFont(FontFace::Courier, 9.75);
    const QFont courierItalic = layoutFont(FontFace::Courier, 9.75, {true, true});
    const QFont largeItalic = layoutFont(FontFace::Courier, 12, {true, true});
    const QFont verdana = layoutFont(FontFace::Verdana, 8.25, {false, false});

    LabelStyle fits;
    fits.autoSize = true;
    LabelStyle wrapped;
    wrapped.wordWrap = true;

    cmdAvanti = new CommandButton(this, QStringLiteral("Traccia attrattori"), navigationBack,
                                  {600, 120, 1575, 375}, sans);

    Pic1 = new PictureBox(this);
    Pic1->setBorder(PictureBox::Border::FlatSingle);
    Pic1->setGeometryTwips(240, 960, 3375, 3345);
    Pic1->setBackColor(black);

    Pic2 = new PictureBox(this);
    Pic2->setBorder(PictureBox::Border::None);
    Pic2->setGeometryTwips(4320, 360, pic2WidthTwips, pic2HeightTwips);
    Pic2->setBackColor(black);
    Pic2->setForeColor(pic2Fore);
    // A missing picture leaves the box black.
    // Named format: no other image plugin is loaded to probe the file.
    Pic2->setPicture(QImage(QStringLiteral(":/pic2_background.jpg"), "JPG"));
    Lblx = new Label(Pic2, QString(), green, {240, 480, 0, 0}, courier, fits);

    Label9[0] = new Label(this, QStringLiteral("y"), red, {0, 360, 255, 255}, courierItalic);
    Label9[1] = new Label(this, QStringLiteral("x"), green, {4080, 360, 132, 252}, courierItalic);
    Label7[0] = new Label(this, QStringLiteral("O"), red, {240, 4320, 252, 252}, courierItalic);
    Label8[0] = new Label(this, QStringLiteral("x"), red, {3480, 4320, 252, 252}, courierItalic);
    Label7[1] = new Label(this, QStringLiteral("2"), green, {4320, 4320, 252, 252}, courier);
    Lbl3 = new Label(this, QStringLiteral("3"), green, {6729, 4320, 0, 0}, courier, fits);
    Lbl35 = new Label(this, QStringLiteral("3.5"), green, {7934, 4320, 0, 0}, courier, fits);
    Label8[1] = new Label(this, QStringLiteral("R"), green, {9000, 4320, 255, 255}, courierItalic);
    Label5 = new Label(this, QStringLiteral("y="), red, {480, 4680, 0, 0}, largeItalic, fits);
    Text1 =
        new MultiLineTextBox(this, QStringLiteral("2.000\n"), red, {960, 4680, 732, 288}, courier);
    Label2 = new Label(this, QStringLiteral("x(1-x)"), red, {1680, 4680, 972, 252}, largeItalic);
    Label4 =
        new Label(this, QStringLiteral(" x iniziale ="), red, {3120, 4680, 1815, 255}, courier);
    Label1 = new Label(this, QStringLiteral("0"), red, {5040, 4680, 855, 255}, courier);
    lblRis = new Label(this, QString(), red, {3240, 5040, 0, 0}, courier, fits);
    LblDiff = new Label(this, QString(), green, {3240, 5280, 0, 0}, courier, fits);

    CmdInizio = new CommandButton(this, QStringLiteral("Disegna parabola"), actionBack,
                                  {240, 5160, 1335, 615}, courier);
    CmdSpirale = new CommandButton(this, QStringLiteral("Cerca attrattore"), actionBack,
                                   {1560, 5160, 1455, 615}, courier);
    Command1 = new CommandButton(this, QStringLiteral("Disegna Logistica"), actionBack,
                                 {240, 5760, 1335, 615}, courier);
    CmdStop =
        new CommandButton(this, QStringLiteral("Stop"), stopBack, {1560, 5760, 1455, 615}, courier);
    lblAttra = new Label(this, QString(), red, {4200, 5880, 2655, 615}, courier);
    cmdEnd = new CommandButton(this, QStringLiteral("FINE"), navigationBack, {240, 6360, 2775, 375},
                               sans);

    Label3 = new Label(this, QStringLiteral("Tutte le informazioni sul sito"), linkBlue,
                       {3120, 6600, 2535, 255}, verdana);
    lblsito =
        new Label(this, QString::fromLatin1(siteUrl), linkBlue, {5640, 6600, 2295, 195}, verdana);
    Label6 = new Label(this, QString(), helpColour, {240, 7200, 9015, 975}, defaultFont(), wrapped);

    for (Label* label : {Label9[0], Label9[1], Label7[0], Label7[1], Label8[0], Label8[1], Label2,
                         Label4, Label1, lblAttra, Label3, lblsito})
        holdCaption(label);
    // The link turns bold under the mouse: it must hold its bold caption too.
    lblsito->setFontBold(true);
    holdCaption(lblsito);
    lblsito->setFontBold(false);

    Line1 = new LineControl(this, 240, 4395, 240, 120, red, axisWidth);
    Line5 = new LineControl(this, 120, 240, 240, 120, red, axisWidth);
    Line6 = new LineControl(this, 240, 120, 360, 240, red, axisWidth);
    Line2 = new LineControl(this, 0, 4323, 3840, 4323, red, axisWidth);
    Line3 = new LineControl(this, 3720, 4203, 3840, 4323, red, axisWidth);
    Line4 = new LineControl(this, 3840, 4323, 3720, 4443, red, axisWidth);
    Line7 = new LineControl(this, 4320, 120, 4320, 4443, green, axisWidth);
    Line8 = new LineControl(this, 4320, 120, 4440, 240, green, axisWidth);
    Line9 = new LineControl(this, 4320, 120, 4200, 240, green, axisWidth);
    Line10 = new LineControl(this, 4200, 4323, 9360, 4323, green, axisWidth);
    Line11 = new LineControl(this, 9240, 4443, 9360, 4323, green, axisWidth);
    Line12 = new LineControl(this, 9240, 4203, 9360, 4323, green, axisWidth);

    // Labels and lines are drawn on the screen's own background, under the
    // plots, the text box and the buttons; the axes lie under the labels.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label9[0], Label9[1], Label7[0], Label8[0], Label7[1], Lbl3, Lbl35, Label8[1], Label5,
             Label2, Label4, Label1, lblRis, LblDiff, lblAttra, Label3, lblsito, Label6})
        w->lower();
    for (LineControl* line :
         {Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11, Line12})
        line->lower();

    // Tab reaches the plots as it reaches the buttons, in the layout's order.
    Pic1->setFocusPolicy(Qt::StrongFocus);
    Pic2->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(cmdAvanti, Pic1);
    setTabOrder(Pic1, Pic2);
    setTabOrder(Pic2, Text1);
    setTabOrder(Text1, CmdInizio);
    setTabOrder(CmdInizio, CmdSpirale);
    setTabOrder(CmdSpirale, Command1);
    setTabOrder(Command1, CmdStop);
    setTabOrder(CmdStop, cmdEnd);
    // The link is the last stop: Enter, Return or Space opens the page.
    lblsito->setFocusPolicy(Qt::StrongFocus);
    lblsito->setAccessibleName(QStringLiteral("Apri la pagina del sito ") +
                               QString::fromLatin1(siteUrl) + pagePath);
    setTabOrder(cmdEnd, lblsito);
    cmdAvanti->setFocus();

    connect(cmdAvanti, &QPushButton::clicked, this, &frmAttrattori::cmdAvanti_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmAttrattori::cmdEnd_Click);
    connect(CmdInizio, &QPushButton::clicked, this, &frmAttrattori::CmdInizio_Click);
    connect(CmdSpirale, &QPushButton::clicked, this, &frmAttrattori::CmdSpirale_Click);
    connect(CmdStop, &QPushButton::clicked, this, &frmAttrattori::CmdStop_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAttrattori::Command1_Click);
    connect(Pic1, &PictureBox::MouseDown, this, &frmAttrattori::Pic1_MouseDown);
    connect(Pic2, &PictureBox::MouseDown, this, &frmAttrattori::Pic2_MouseDown);
    connect(lblsito, &Label::MouseMove, this, &frmAttrattori::lblsito_MouseMove);
    connect(lblsito, &Label::Click, this, &frmAttrattori::lblsito_Click);
}

void frmAttrattori::Load() {
    // The parabola and the cobweb rely on a square user scale.
    Pic1->setScaleHeight(Pic1->ScaleWidth());
    // Each plot's left edge stands on its vertical axis.
    Pic1->move(Line1->X1Y1().x(), Pic1->y());
    Pic2->move(Line7->X1Y1().x(), Pic2->y());
    Label6->setCaption(helpText);
}

void frmAttrattori::cmdAvanti_Click() {
    Hide();
    emit showSensitivityScreen();
}

void frmAttrattori::cmdEnd_Click() {
    endProgram();
}

void frmAttrattori::CmdInizio_Click() {
    lblAttra->setCaption(QString());
    R = parseDecimalText(Text1->text());
    if (!(R < 4 && R > 0))
        showMessage(QStringLiteral("Inserire un numero positivo minore di 4"));
    Pic1->Cls();
    LblDiff->setCaption(QString());
    lblRis->setCaption(QString());
    drawDiagonalAndParabola(*Pic1, R);
}

void frmAttrattori::CmdSpirale_Click() {
    // Searches nest inside each other's waits; at the deepest nesting the
    // screen already shows that many cobwebs, and a press starts nothing.
    if (!roomToPump())
        return;
    // The search lives on this stack frame and holds no pointer: handlers that
    // run inside its waits, a second search included, cannot leave it dangling.
    CobwebSearch search(parseDecimalText(Text1->text()), x0);
    search.start(*Pic1);
    waitSeconds(firstWait);
    search.firstAcross(*Pic1);
    for (;;) {
        search.advance();
        waitSeconds(stepWait);
        // A value that no longer fits a Single cannot be drawn: the search ends there.
        if (!search.drawStep(*Pic1, *Pic2))
            return;
        lblRis->setCaption(QStringLiteral("y") + numberToSignedText(int(search.stepNumber())) +
                           QStringLiteral(" = ") + numberToSignedText(search.value()));
        LblDiff->setCaption(QStringLiteral("delta = ") + numberToSignedText(search.change()));
        if (search.finished(stopFlag == -1))
            break;
    }
    if (search.attractorFound())
        lblAttra->setCaption(QStringLiteral("Attrattore trovato"));
}

void frmAttrattori::CmdStop_Click() {
    if (stopFlag == 0) {
        CmdStop->setCaption(QStringLiteral("Riprendi"));
        stopFlag = -1;
    } else {
        CmdStop->setCaption(QStringLiteral("Stop"));
        stopFlag = 0;
    }
}

void frmAttrattori::Command1_Click() {
    logistica();
}

void frmAttrattori::logistica() {
    Pic2->Refresh();
    Pic2->setDrawWidth(1);
    drawBifurcation(*Pic2, diagramOrange);
}

void frmAttrattori::Pic1_MouseDown(int, int, float X, float Y) {
    Pic1->Circle(X, Y, markerRadius, rgb(0, 256, 0));
    x0 = static_cast<float>(X / Pic1->ScaleWidth());
    Label1->setCaption(formatNumber(x0, QStringLiteral("0.0")));
}

void frmAttrattori::Pic2_MouseDown(int, int, float X, float Y) {
    Pic2->Circle(X, Y, markerRadius, pressMarkGreen);
    const double r = chosenR(X, Pic2->ScaleWidth());
    pumpEvents();
    Lblx->setCaption(QStringLiteral("R=") + formatNumber(r, QStringLiteral("0.00")));
    Text1->setText(numberToText(r));
    emit rChosen(numberToText(r));
}

void frmAttrattori::lblsito_MouseMove() {
    lblsito->setForeColor(rgb(255, 0, 0));
    lblsito->setFontBold(true);
}

void frmAttrattori::Form_MouseMove() {
    lblsito->setForeColor(rgb(0, 0, 255));
    lblsito->setFontBold(false);
}

void frmAttrattori::lblsito_Click() {
    // Through the desktop services, never a shell; a failure shows nothing.
    openUrl(QUrl(QString::fromLatin1(siteUrl) + pagePath));
}
