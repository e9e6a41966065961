#include "frm4.h"

#include "fonts.h"
#include "orbit.h"
#include "point_marker.h"
#include "runtime.h"
#include "services.h"
#include "site.h"
#include "twips.h"

using namespace platform;

namespace {

constexpr QRgb buttonBack = qRgb(255, 128, 0);
constexpr QRgb frameBack = qRgb(0, 0, 192);
constexpr QRgb captionOrange = qRgb(255, 128, 0);
constexpr QRgb helpColour = qRgb(94, 142, 234);
constexpr QRgb markerBack = qRgb(224, 224, 224);
constexpr QRgb markerText = qRgb(0, 0, 0);
constexpr QRgb plotBack = qRgb(0, 0, 0);
constexpr int plotDrawWidth = 2;
// Where the hidden marker waits inside the plot, in twips.
constexpr int markerLeftTwips = 1080;
constexpr int markerTopTwips = 360;

const QString helpText = QStringLiteral(
    "Scegli un colore e visualizza l'andamento degli attrattori nel corso del processo "
    "iterativo, nel caso di R=4. Prova poi a cambiare colore e punto di partenza e sovrapporre "
    "il nuovo andamento al precendente. Cambiando, anche minimamente, il valore del punto di "
    "partenza, si ottengono andamenti completamente diversi. Si ha cioè una dinamica caotica");

} // namespace

frm4::frm4() : Form(QStringLiteral("Effetto farfalla - dal sito ") + siteUrl, 7875, 7170) {
    const QFont bold = layoutFont(FontFace::SansSerif, 8.25);
    const QFont regular = defaultFont();

    cmdEnd =
        new CommandButton(this, QStringLiteral("FINE"), buttonBack, {4440, 120, 615, 255}, bold);
    Command2 = new CommandButton(this, QStringLiteral("Indietro"), buttonBack,
                                 {5160, 120, 975, 255}, bold);
    cmdVai =
        new CommandButton(this, QStringLiteral("VAI"), buttonBack, {4440, 480, 615, 255}, bold);
    Command1 = new CommandButton(this, QStringLiteral("Cancella"), buttonBack,
                                 {5160, 480, 975, 255}, bold);

    Frame1 = makeFrame(this, QStringLiteral("Colore"), {frameBack, captionOrange},
                       {120, 0, 4095, 735}, bold);
    optRosso = makeOptionButton(Frame1, QStringLiteral("rosso"), {frameBack, qRgb(255, 0, 0)},
                                {120, 320, 1095, 195}, bold);
    optGiallo = makeOptionButton(Frame1, QStringLiteral("Giallo"), {frameBack, qRgb(255, 255, 0)},
                                 {1080, 320, 855, 255}, bold);
    optBlu = makeOptionButton(Frame1, QStringLiteral("Blu"), {frameBack, qRgb(128, 255, 255)},
                              {2160, 320, 735, 255}, bold);
    optVerde = makeOptionButton(Frame1, QStringLiteral("Verde"), {frameBack, qRgb(0, 255, 0)},
                                {3000, 320, 975, 195}, bold);
    optRosso->setChecked(true);

    LabelStyle caption;
    caption.autoSize = true;
    caption.alignRight = true;
    Label1 = new Label(this, QStringLiteral("Punto di partenza"), captionOrange,
                       {6120, 120, 1635, 315}, bold, caption);
    txtx0 = makeTextBox(this, QStringLiteral("0.123"), {6240, 360, 1509, 285}, regular);

    pic1 = new PictureBox(this);
    pic1->setBorder(PictureBox::Border::Sunken3D);
    pic1->setGeometryTwips(120, 840, 7655, 5175);
    pic1->setBackColor(plotBack);
    pic1->setDrawWidth(plotDrawWidth);

    LabelStyle marker;
    marker.autoSize = true;
    marker.transparent = false;
    marker.backColor = markerBack;
    lblpunto = new Label(pic1, QString(), markerText, {markerLeftTwips, markerTopTwips, 45, 195},
                         regular, marker);
    // The marker's place is counted from the plot's client area, inside its border.
    pic1->moveChild(lblpunto, static_cast<float>(twipsToPixels(markerLeftTwips)),
                    static_cast<float>(twipsToPixels(markerTopTwips)));

    LabelStyle wrapped;
    wrapped.wordWrap = true;
    Label2 = new Label(this, helpText, helpColour, {120, 6240, 7695, 855}, regular, wrapped);

    connect(cmdEnd, &QPushButton::clicked, this, &frm4::cmdEnd_Click);
    connect(Command2, &QPushButton::clicked, this, &frm4::Command2_Click);
    connect(cmdVai, &QPushButton::clicked, this, &frm4::cmdVai_Click);
    connect(Command1, &QPushButton::clicked, this, &frm4::Command1_Click);
    connect(pic1, &PictureBox::MouseDown, this, &frm4::pic1_MouseDown);
}

void frm4::Load() {
    lblpunto->setVisible(false);
}

void frm4::cmdEnd_Click() {
    endProgram();
}

void frm4::Command2_Click() {
    Hide();
    emit showSensitivityScreen();
}

void frm4::colore() {
    // The drawing colours differ from the captions' colours on purpose.
    if (optRosso->isChecked()) {
        red = 255;
        green = 0;
        blue = 0;
    } else if (optVerde->isChecked()) {
        red = 0;
        green = 200;
        blue = 0;
    } else if (optBlu->isChecked()) {
        red = 0;
        green = 0;
        blue = 255;
    } else {
        red = 255;
        green = 160;
        blue = 0;
    }
}

void frm4::cmdVai_Click() {
    colore();
    pic1->setForeColor(rgb(red, green, blue));
    // Read from a copy: the box keeps the text as typed, comma included.
    const double x0 = parseLeadingNumber(replaceCommas(txtx0->text()));
    drawOrbit(*pic1, x0);
}

void frm4::Command1_Click() {
    pic1->Cls();
    lblpunto->setVisible(false);
}

void frm4::pic1_MouseDown(int, int, float X, float Y) {
    pic1->moveChild(lblpunto, X, Y);
    // The height of the press on the whole plot, not a value on the orbit's band.
    const float level = markerLevel(Y, pic1->ScaleHeight());
    pumpEvents();
    lblpunto->setCaption(markerCaption(level));
    lblpunto->setVisible(true);
}
