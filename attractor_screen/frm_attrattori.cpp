// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_attrattori.h"

#include "bifurcation.h"
#include "cobweb.h"
#include "colour.h"
#include "embedded_image.h"
#include "left_plot_melody.h"
#include "number_text.h"
#include "parabola.h"
#include "r_from_press.h"
#include "services.h"
#include "site.h"
#include "start_point.h"

#include <QUrl>

#include <memory>

using namespace platform;

namespace {

constexpr float markerRadius = 2.0f;

// The diagram's orange and the green ring that marks a press on it.
constexpr QRgb diagramOrange = qRgb(255, 180, 0);
constexpr QRgb pressMarkGreen = qRgb(0, 180, 0);

const QString helpText = QStringLiteral(
    "Inserisci il coefficiente desiderato nella casella di testo, oppure clicca sulla curva "
    "logistica. Clicca poi sul bottone Disegna parabola. Clicca su un punto del grafico di "
    "sinistra per scegliere il punto di partenza, quindi clicca su  Cerca attrattore. A seconda "
    "del coefficiente immesso si possono trovare uno, due, quattro attrattori, fino ad arrivare "
    "all'effetto farfalla. Clicca su Traccia attrattori per uno studio più approfondito degli "
    "attrattori al variare del punto di partenza");

QString pageAddress() {
    return QString::fromLatin1(config::siteUrl) + QStringLiteral("/FRATTALI/farfalla.htm");
}

} // namespace

frmAttrattori::frmAttrattori()
    : Form(QStringLiteral("Metodo degli attrattori e curva logistica - dal sito ") +
               config::siteUrl,
           {9495, 8205}, screenBack) {
    buildScreen(*this, layout());
    // A missing picture leaves the box black.
    // Named format: no other image plugin is loaded to probe the file.
    Pic2->setPicture(platform::embeddedImage(QStringLiteral(":/pic2_background.jpg"), "jpg"));
    // A screen reader reads the caption as the link's name, and where it leads.
    lblsito->setAccessibleDescription(pageAddress());
    plotsText_.emplace(*Pic1, *Pic2);
    Pic1->setCursorMeaning(ValueAxis::Across, [this](float x, float) {
        return startPointWords(logistic::startPointAt(x, Pic1->ScaleWidth()));
    });
    Pic2->setCursorMeaning(ValueAxis::Across, [this](float x, float) {
        return chosenRWords(logistic::chosenR(x, Pic2->ScaleWidth()));
    });
    Pic1->setSoundMeaning([this](QPoint) {
        const LeftPlotDrawing& drawn = plotsText_->left();
        if (drawn.cobweb)
            return attractor_sound::cobwebMelody(drawn.cobwebR, drawn.cobwebFrom,
                                                 drawn.cobwebSteps);
        if (drawn.parabola)
            return attractor_sound::parabolaMelody(drawn.r);
        return sound::Melody{};
    });
    // The grey picture is the diagram too: it is heard before it is drawn.
    Pic2->setSoundMeaning(
        [this](QPoint cursor) { return bifurcationMelody(Pic2->clientWidth(), cursor.x()); },
        [this](QPoint cursor) { return bifurcationSweep(Pic2->clientWidth(), cursor.x()); });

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
    R = number_text::parseDecimalText(Text1->text());
    // The rest runs once the box is closed.
    const auto draw = [this] {
        Pic1->Cls();
        LblDiff->setCaption(QString());
        lblRis->setCaption(QString());
        drawDiagonalAndParabola(*Pic1, R);
        plotsText_->parabola(R);
        announce(Pic1->accessibleDescription());
    };
    if (!(R < 4 && R > 0))
        showMessage(QString::fromUtf8(rangeWarning), draw);
    else
        draw();
}

void frmAttrattori::CmdSpirale_Click() {
    // A search started while others wait goes on their stack; at the deepest
    // level the screen already shows that many cobwebs, and a press starts
    // nothing.
    if (!roomToPump())
        return;
    const double r = number_text::parseDecimalText(Text1->text());
    const float from = x0;
    SearchHooks hooks{
        [this, r, from](const CobwebSearch& s) {
            plotsText_->cobwebStep(r, from, s.stepNumber(), s.value());
            lblRis->setCaption(QStringLiteral("y") +
                               number_text::numberToSignedText(int(s.stepNumber())) +
                               QStringLiteral(" = ") + number_text::numberToSignedText(s.value()));
            LblDiff->setCaption(QStringLiteral("delta = ") +
                                number_text::numberToSignedText(s.change()));
            // Every few steps, unless the search ends here and says so.
            if (s.stepNumber() % spokenStepInterval == 0 && !s.finished(stopFlag == -1))
                announce(
                    QStringLiteral("Passo %1: %2").arg(s.stepNumber()).arg(spokenValue(s.value())));
        },
        [this](const CobwebSearch&) { return stopFlag == -1; },
        [this](SearchEnd how, const CobwebSearch& s) {
            if (how == SearchEnd::attractorFound)
                lblAttra->setCaption(QStringLiteral("Attrattore trovato"));
            announce(searchEndText(how, s));
        }};
    plotsText_->cobwebStep(r, from, 0, 0);
    announce(QStringLiteral("Ricerca dell'attrattore per R = %1 dal punto %2")
                 .arg(number_text::numberToText(r),
                      number_text::formatNumber(from, QStringLiteral("0.0"))));
    // The run lives as long as its sequence on the stack, which the screen
    // owns, as it owns the plots the run draws on.
    auto run =
        std::make_shared<CobwebRun>(r, from, *Pic1, *Pic2, servicesRandom(), std::move(hooks));
    searches_.start([run] { return run->proceed(); });
}

QString frmAttrattori::searchEndText(SearchEnd end, const CobwebSearch& search) const {
    const int step = search.stepNumber();
    const QString value = spokenValue(search.value());
    switch (end) {
    case SearchEnd::attractorFound:
        return QStringLiteral("Attrattore trovato al passo %1: %2").arg(step).arg(value);
    case SearchEnd::undrawable:
        return QStringLiteral("Ricerca interrotta dopo il passo %1: il valore seguente esce dal "
                              "grafico")
            .arg(step);
    case SearchEnd::lastStep:
        return QStringLiteral("Ricerca finita dopo %1 passi: %2; %3")
            .arg(step)
            .arg(value, describeOutcome(plotsText_->cobwebOutcome()));
    case SearchEnd::stopped:
        break;
    }
    return QStringLiteral("Ricerca fermata al passo %1: %2; %3")
        .arg(step)
        .arg(value, describeOutcome(plotsText_->cobwebOutcome()));
}

void frmAttrattori::CmdStop_Click() {
    if (stopFlag == 0) {
        CmdStop->setCaption(QStringLiteral("Riprendi"));
        stopFlag = -1;
    } else {
        CmdStop->setCaption(QStringLiteral("Stop"));
        stopFlag = 0;
    }
    // The screen reader is told of the focused button's new name, but is
    // handed the button, not the text.
    announce(CmdStop->Caption());
}

// "Disegna Logistica".
void frmAttrattori::Command1_Click() {
    logistica();
}

void frmAttrattori::logistica() {
    Pic2->Refresh();
    Pic2->setDrawWidth(1);
    drawBifurcation(*Pic2, diagramOrange);
    plotsText_->diagram();
    announce(Pic2->accessibleDescription());
}

void frmAttrattori::Pic1_MouseDown(int, int, float X, float Y) {
    Pic1->Circle(X, Y, markerRadius, canvas::rgb(0, 256, 0));
    x0 = logistic::startPointAt(X, Pic1->ScaleWidth());
    Label1->setCaption(number_text::formatNumber(x0, QStringLiteral("0.0")));
    plotsText_->startPoint(x0);
    announce(startPointWords(x0));
}

void frmAttrattori::Pic2_MouseDown(int, int, float X, float Y) {
    Pic2->Circle(X, Y, markerRadius, pressMarkGreen);
    const double r = logistic::chosenR(X, Pic2->ScaleWidth());
    pumpEvents();
    Lblx->setCaption(QStringLiteral("R=") + number_text::formatNumber(r, QStringLiteral("0.00")));
    plotsText_->chosenR(r);
    Text1->setText(number_text::numberToText(r));
    emit rChosen(number_text::numberToText(r));
    announce(chosenRWords(r));
}

void frmAttrattori::lblsito_MouseMove() {
    lblsito->setForeColor(canvas::rgb(255, 0, 0));
    lblsito->setFontBold(true);
}

void frmAttrattori::Form_MouseMove() {
    lblsito->setForeColor(canvas::rgb(0, 0, 255));
    lblsito->setFontBold(false);
}

void frmAttrattori::lblsito_Click() {
    // Through the desktop services, never a shell; a failure shows nothing.
    openUrl(QUrl(pageAddress()));
}
