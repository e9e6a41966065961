// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_oscilla.h"

#include "coloured_bifurcation.h"
#include "hundredth_trace.h"
#include "marker_level.h"
#include "number_text.h"
#include "numeric.h"
#include "plot_marker.h"
#include "point_marker.h"
#include "services.h"
#include "site.h"
#include "start_point.h"

using namespace platform;

namespace {

// The axis labels sit a fifth of the plot's height apart.
constexpr float axisDivisions = 5.0f;

} // namespace

FrmOscilla::FrmOscilla()
    : Form(QStringLiteral("Attrattori e curva logistica - dal sito ") + config::siteUrl,
           {9465, 7590}, screenBack) {
    // The control pointers have no initialisers, so the screen is built before anything below
    // dereferences Picture1 or a button.
    buildScreen(*this, layout());
    // Held in an optional because it needs a reference to Picture1, which can only be given once
    // buildScreen has run.
    plotText_.emplace(*Picture1);
    Picture1->setCursorMeaning(ValueAxis::Up, [this](float x, float y) {
        return traceCursorWords(logistic::startPointAt(x, Picture1->ScaleWidth()),
                                logistic::markerLevel(y, Picture1->ScaleHeight()));
    });
    // The last trace drawn, over the diagram if there is one; the diagram
    // alone at the cursor's column.
    Picture1->setSoundMeaning(
        [this](QPoint cursor) {
            // Reads the record of what was drawn, not txtR or R, so an edit to the text box that
            // has not been traced leaves the sound unchanged.
            const TracePlotDrawing& drawn = plotText_->drawing();
            if (drawn.traces > 0)
                return hundredthTraceMelody(drawn.lastR, Picture1->ScaleWidth());
            // The diagram's columns are counted in pixels, hence clientWidth here, where the trace
            // takes ScaleWidth. A cursor outside the grid gives an empty melody.
            if (drawn.colouredDiagram)
                return colouredBifurcationMelody(Picture1->clientWidth(), cursor.x());
            return sound::Melody{};
        },
        [this](QPoint cursor) {
            // Traces do not matter here: the sweep plays whenever the diagram is on the plot, even
            // with traces drawn over it.
            if (!plotText_->drawing().colouredDiagram)
                return sound::Melody{};
            return colouredBifurcationSweep(Picture1->clientWidth(), cursor.x());
        });

    connect(CmdIndietro, &QPushButton::clicked, this, &FrmOscilla::CmdIndietro_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmOscilla::Command3_Click);
    connect(cmdTraccia, &QPushButton::clicked, this, &FrmOscilla::cmdTraccia_Click);
    connect(cmdLogistica, &QPushButton::clicked, this, &FrmOscilla::cmdLogistica_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmOscilla::Command1_Click);
    connect(CmdFine, &QPushButton::clicked, this, &FrmOscilla::CmdFine_Click);
    connect(Picture1, &PictureBox::MouseDown, this, &FrmOscilla::Picture1_MouseDown);
}

void FrmOscilla::Load() {
    // The spacing is rounded before it is added up, so the labels fall on multiples of a whole
    // number. A ScaleHeight of 369 gives 73.8, hence 74, and tops at 74, 148, 222 and 296, where
    // rounding each multiple of 73.8 would give 221 and 295 for the last two.
    const std::int16_t h =
        numeric::toInteger(numeric::roundHalfEven(Picture1->ScaleHeight() / axisDivisions));
    lblpunto->setVisible(false);
    std::int16_t t = h;
    // Runs from lblY[3], the highest label, down to lblY[0], because t grows downwards from the
    // plot's top edge.
    for (int k = 3; k >= 0; --k) {
        const float top = static_cast<float>(t) + static_cast<float>(Picture1->y());
        lblY[k]->move(0, numeric::toLong(top));
        t = numeric::toInteger(static_cast<float>(t) +
                               numeric::roundHalfEven(Picture1->ScaleHeight() / axisDivisions));
    }
}

void FrmOscilla::CmdIndietro_Click() {
    Hide();
    emit showAttractorScreen();
}

// "Effetto farfalla".
void FrmOscilla::Command3_Click() {
    Hide();
    emit showButterflyScreen();
}

// Normalises the commas in txtR, keeps the parsed R and hands the form's values to the trace. They
// are copied back afterwards because the next trace's first segment starts from lastValue. The
// plot text is updated before announce, which reads the description it words.
void FrmOscilla::cmdTraccia_Click() {
    txtR->setText(number_text::replaceCommas(txtR->text()));
    R = number_text::parseLeadingNumber(txtR->text());
    const TraceState after = drawHundredthTrace(
        *Picture1, R, {lastValue, iterate, red, green, blue, {}}, servicesRandom());
    lastValue = after.lastValue;
    iterate = after.iterate;
    red = after.red;
    green = after.green;
    blue = after.blue;
    plotText_->trace(R, after.drawn);
    announce(Picture1->accessibleDescription());
}

void FrmOscilla::cmdLogistica_Click() {
    // drawColouredBifurcation leaves the pen width to its caller, and a one-pixel pen is what the
    // direct pixel path needs.
    Picture1->setDrawWidth(1);
    drawColouredBifurcation(*Picture1);
    plotText_->colouredDiagram();
    announce(Picture1->accessibleDescription());
}

// "Cancella".
void FrmOscilla::Command1_Click() {
    // Only the picture, the marker and the plot's record are reset. R, lastValue and the colours
    // stay, so the first segment after clearing still starts from the last value drawn before it.
    Picture1->Cls();
    lblpunto->setVisible(false);
    plotText_->cleared();
    announce(Picture1->accessibleDescription());
}

void FrmOscilla::CmdFine_Click() {
    endProgram();
}

// X only places the marker: the trace that follows covers the whole width with the R in txtR,
// whatever point was pressed.
void FrmOscilla::Picture1_MouseDown(int, int, float X, float Y) {
    const float level = logistic::markerLevel(Y, Picture1->ScaleHeight());
    placeMarker(*Picture1, *lblpunto, X, Y, plots::markerCaption(level));
    cmdTraccia_Click();
    lblpunto->setVisible(true);
    // Said over the trace's own words, which it interrupts at once.
    announce(plots::markerWords(level) + QStringLiteral("; ") + Picture1->accessibleDescription());
}
