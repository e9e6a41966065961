#include "frm_attrattori.h"

#include "bifurcation.h"
#include "cobweb.h"
#include "parabola.h"
#include "runtime.h"
#include "services.h"
#include "site.h"

#include <QImage>
#include <QUrl>

using namespace platform;

namespace {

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

QString pageAddress() {
    return QString::fromLatin1(siteUrl) + QStringLiteral("/FRATTALI/farfalla.htm");
}

} // namespace

frmAttrattori::frmAttrattori()
    : Form(QStringLiteral("Metodo degli attrattori e curva logistica - dal sito ") + siteUrl, 9495,
           8205) {
    buildScreen(*this, layout());
    // A missing picture leaves the box black.
    // Named format: no other image plugin is loaded to probe the file.
    Pic2->setPicture(QImage(QStringLiteral(":/pic2_background.jpg"), "JPG"));
    // A screen reader reads the caption as the link's name, and where it leads.
    lblsito->setAccessibleDescription(pageAddress());
    plotsText_.emplace(*Pic1, *Pic2);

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
    plotsText_->parabola(R);
}

void frmAttrattori::CmdSpirale_Click() {
    // Searches nest inside each other's waits; at the deepest nesting the
    // screen already shows that many cobwebs, and a press starts nothing.
    if (!roomToPump())
        return;
    // The search lives on this stack frame and holds no pointer: handlers that
    // run inside its waits, a second search included, cannot leave it dangling.
    const double r = parseDecimalText(Text1->text());
    const float from = x0;
    CobwebSearch search(r, from);
    search.start(*Pic1);
    plotsText_->cobwebStep(r, from, 0);
    waitSeconds(firstWait);
    search.firstAcross(*Pic1);
    for (;;) {
        search.advance();
        waitSeconds(stepWait);
        // A value that no longer fits a Single cannot be drawn: the search ends there.
        if (!search.drawStep(*Pic1, *Pic2))
            return;
        plotsText_->cobwebStep(r, from, search.stepNumber());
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
    plotsText_->diagram();
}

void frmAttrattori::Pic1_MouseDown(int, int, float X, float Y) {
    Pic1->Circle(X, Y, markerRadius, rgb(0, 256, 0));
    x0 = static_cast<float>(X / Pic1->ScaleWidth());
    Label1->setCaption(formatNumber(x0, QStringLiteral("0.0")));
    plotsText_->startPoint(x0);
}

void frmAttrattori::Pic2_MouseDown(int, int, float X, float Y) {
    Pic2->Circle(X, Y, markerRadius, pressMarkGreen);
    const double r = chosenR(X, Pic2->ScaleWidth());
    pumpEvents();
    Lblx->setCaption(QStringLiteral("R=") + formatNumber(r, QStringLiteral("0.00")));
    plotsText_->chosenR(r);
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
    openUrl(QUrl(pageAddress()));
}
