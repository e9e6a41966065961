// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm4.h"

#include "colour.h"
#include "marker_level.h"
#include "number_text.h"
#include "orbit.h"
#include "plot_marker.h"
#include "point_marker.h"
#include "services.h"
#include "site.h"

using namespace platform;

namespace {

constexpr int plotDrawWidth = 2;

} // namespace

frm4::frm4()
    : Form(QStringLiteral("Effetto farfalla - dal sito ") + config::siteUrl, {7875, 7170},
           screenBack) {
    buildScreen(*this, layout());
    optRosso->setChecked(true);
    pic1->setDrawWidth(plotDrawWidth);
    plotText_.emplace(*pic1);
    pic1->setCursorMeaning(ValueAxis::Up, [this](float, float y) {
        return plots::markerWords(logistic::markerLevel(y, pic1->ScaleHeight()));
    });
    pic1->setSoundMeaning([this](QPoint) {
        const auto& last = plotText_->drawing().last;
        if (last.empty())
            return sound::Melody{};
        std::optional<double> older;
        if (last.size() > 1)
            older = last[last.size() - 2].from;
        return orbitsMelody(older, last.back().from);
    });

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

// "Indietro".
void frm4::Command2_Click() {
    Hide();
    emit showSensitivityScreen();
}

void frm4::colore() {
    // The checked option's drawing colour; one is always checked (optRosso
    // from the start, and the options are exclusive).
    QRgb colour = orbitColours.front().drawingColour;
    for (std::size_t i = 0; i < orbitColours.size(); ++i) {
        if ((this->*colourOptions[i])->isChecked())
            colour = orbitColours[i].drawingColour;
    }
    red = static_cast<std::int16_t>(qRed(colour));
    green = static_cast<std::int16_t>(qGreen(colour));
    blue = static_cast<std::int16_t>(qBlue(colour));
}

void frm4::cmdVai_Click() {
    colore();
    pic1->setForeColor(canvas::rgb(red, green, blue));
    // Read from a copy: the box keeps the text as typed, comma included.
    const double x0 = number_text::parseLeadingNumber(number_text::replaceCommas(txtx0->text()));
    drawOrbit(*pic1, x0);
    plotText_->orbit(pic1->ForeColor(), x0);
    announce(pic1->accessibleDescription());
}

// "Cancella".
void frm4::Command1_Click() {
    pic1->Cls();
    lblpunto->setVisible(false);
    plotText_->cleared();
    announce(pic1->accessibleDescription());
}

void frm4::pic1_MouseDown(int, int, float X, float Y) {
    // The height of the press on the whole plot, not a value on the orbit's band.
    const float level = logistic::markerLevel(Y, pic1->ScaleHeight());
    placeMarker(*pic1, *lblpunto, X, Y, plots::markerCaption(level));
    lblpunto->setVisible(true);
    announce(plots::markerWords(level));
}
