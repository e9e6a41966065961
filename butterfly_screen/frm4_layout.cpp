// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The butterfly screen's controls, in twips.
#include "frm4.h"

using namespace platform;

namespace {

constexpr Fore captionOrange{qRgb(255, 128, 0)};
constexpr Fore helpColour{qRgb(94, 142, 234)};
constexpr Fore markerText{qRgb(0, 0, 0)};
// The same orange as captionOrange, wrapped as a background; a change of shade has to be made in
// both.
constexpr Back buttonBack{qRgb(255, 128, 0)};
constexpr Back frameBack{qRgb(0, 0, 192)};
constexpr Back markerBack{qRgb(224, 224, 224)};
constexpr Back plotBack{qRgb(0, 0, 0)};

constexpr FontSpec bold{FontFace::SansSerif, 8.25};
constexpr FontSpec regular{FontFace::SansSerif, 8.25, {false, false}};

// The pieces join into one string with nothing between them, so each piece but the last ends in a
// space.
const char* const helpText =
    "Scegli un colore e visualizza l'andamento degli attrattori nel corso del processo "
    "iterativo, nel caso di R=4. Prova poi a cambiare colore e punto di partenza e sovrapporre "
    "il nuovo andamento al precendente. Cambiando, anche minimamente, il valore del punto di "
    "partenza, si ottengono andamenti completamente diversi. Si ha cioè una dinamica caotica";

} // namespace

// Each row ties a control's name, text and place to the member that will point to it. The
// constructor uses those members right after buildScreen has taken this layout, so a control it
// touches needs its row here.
ScreenLayout frm4::layout() {
    std::vector<ControlRow> rows{
        commandButton("cmdEnd", "FINE", {4440, 120, 615, 255}, bold, buttonBack, cmdEnd),
        commandButton("Command2", "Indietro", {5160, 120, 975, 255}, bold, buttonBack, Command2),
        commandButton("cmdVai", "VAI", {4440, 480, 615, 255}, bold, buttonBack, cmdVai),
        commandButton("Command1", "Cancella", {5160, 480, 975, 255}, bold, buttonBack, Command1),
        frame("Frame1", "Colore", {120, 0, 4095, 735}, bold, frameBack, captionOrange, Frame1),
    };
    // The options, in the frame, in the table's order.
    for (std::size_t i = 0; i < orbitColours.size(); ++i) {
        const OrbitColour& colour = orbitColours[i];
        // The table row and the member are paired by index alone: i = 1 joins "optGiallo" to
        // &frm4::optGiallo. Were the two orders to differ, the constructor's
        // optRosso->setChecked(true) would check another colour's button.
        rows.push_back(optionButton(colour.option, colour.caption, colour.twips, bold, frameBack,
                                    colour.captionColour, this->*colourOptions[i])
                           .in("Frame1"));
    }
    // Places are in twips: the plot ends at 840 + 5175 = 6015, which leaves 225 above the help
    // text at 6240. The start text "0.123" lies within [0, 1], so VAI draws an orbit before
    // anything is typed.
    rows.insert(
        rows.end(),
        {
            label("Label1", "Punto di partenza", {6120, 120, 1635, 315}, bold, captionOrange,
                  AutoSize | AlignRight, Label1)
                .labelling("txtx0"),
            textBox("txtx0", "0.123", {6240, 360, 1509, 285}, regular, txtx0),
            pictureBox("pic1", {120, 840, 7655, 5175}, plotBack, Fore{noColour}, Sunken3DBorder,
                       pic1)
                .named("Orbita per R = 4"),
            // Where the hidden marker waits inside the plot.
            label("lblpunto", "", {1080, 360, 45, 195}, regular, markerText, AutoSize, lblpunto)
                .opaqueOn(markerBack)
                .in("pic1"),
            label("Label2", helpText, {120, 6240, 7695, 855}, regular, helpColour, WordWrap, Label2)
                .asHelp(),
        });
    // These names must match the ones given in the rows above. Only pointers are kept, which is
    // enough because they lead to string literals that outlive this function.
    std::vector<const char*> tabOrder{"cmdEnd", "Command2", "cmdVai", "Command1"};
    for (const OrbitColour& colour : orbitColours)
        tabOrder.push_back(colour.option);
    // The plot last, so that a screen reader can reach what it shows.
    tabOrder.insert(tabOrder.end(), {"txtx0", "pic1"});
    return {rows, {}, tabOrder};
}
