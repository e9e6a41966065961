// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The sensitivity screen's controls and axis lines, in twips.
#include "frm_oscilla.h"

#include "coloured_bifurcation.h"

using namespace platform;

namespace {

// Also the starting foreground of Picture1, so a change here recolours more than the axis lines. A
// trace sets its own colour before each segment.
constexpr QRgb axisRed = qRgb(255, 0, 0);
constexpr Fore defaultText{qRgb(0, 0, 0)};
constexpr Fore helpText{qRgb(94, 142, 234)};
// Shared by CmdIndietro and CmdFine; a change recolours both buttons.
constexpr Back backToAttractor{qRgb(192, 64, 0)};
// Opaque ground for lblpunto, whose black text would vanish straight on the black plot.
constexpr Back markerBack{qRgb(224, 224, 224)};
constexpr Back plotBack{qRgb(0, 0, 0)};
constexpr int axisWidth = 2;

constexpr FontSpec bold{FontFace::SansSerif, 8.25};
constexpr FontSpec largeBold{FontFace::SansSerif, 9.75};
constexpr FontSpec courierBold{FontFace::Courier, 9.75};
// The two false values override defaults that the three specs above keep.
constexpr FontSpec regular{FontFace::SansSerif, 8.25, {false, false}};

// Labels on the screen's background, under the plot and the other controls.
constexpr ControlFlags plain = OnBackground;
// Text ends at the box's right edge, close to what it names: Label1 ends at 7800 + 495 = 8295, 105
// twips before txtR at 8400, and each lblY ends at 495, 105 twips before the plot at 600.
constexpr ControlFlags rightAligned = AlignRight | OnBackground;
constexpr ControlFlags wrapped = WordWrap | OnBackground;

// Label4 shows this text and Label5 the next. Both are marked asHelp, and the screen's accessible
// description joins them with a space in that order, so each must end as a complete sentence. The
// accessibility test compares the opening words here and the words around the join.
const char* const helpTextA =
    "Il valore di R è lo stesso inserito nel primo Form, ma può essere variato. Cliccando su "
    "Traccia si visualizza il valore dell'attrattore al centesimo passaggio in funzione del "
    "punto di partenza. Per bassi valori di R, la funzione è abbastanza regolare. Man mano che "
    "R si avvivina a 4, la funzione è sempre più irregolare, cioè piccolissime variazioni del "
    "punto di partenza provocano grandi variazioni del valore dell'attrattore al centesimo "
    "passaggio.";

const char* const helpTextB = "Il bottone Effetto farfalla studia la dinamica caotica per R=4. "
                              "Il bottone Logistica disegna la curva logistica.";

} // namespace

// Gives three lists: controls, axis lines, and the names of the eight controls that are not
// labels, in an order of their own. A screen reader meets the controls in the order of the first
// list, so moving an entry changes what is read when. Names are plain strings: those in the last
// list, in labelling and in in() must match an entry's name exactly, and the compiler cannot check
// them.
ScreenLayout FrmOscilla::layout() {
    // Boxes are left, top, width, height; lines are two end points. Line2 is the vertical axis at
    // x = 585, 15 twips left of the plot, with Line3 and Line4 meeting at {600, 480} as its
    // arrowhead. Line1 is the horizontal axis, with Line5 and Line6 meeting at {9360, 6120}.
    // Moving the plot means moving these too.
    return {
        {
            commandButton("CmdIndietro", "Indietro", {120, 0, 855, 255}, bold, backToAttractor,
                          CmdIndietro),
            commandButton("Command3", "Effetto farfalla", {1080, 0, 1695, 255}, bold,
                          Back{qRgb(0, 192, 0)}, Command3),
            commandButton("cmdTraccia", "Traccia", {2880, 0, 1095, 255}, bold,
                          Back{qRgb(255, 0, 0)}, cmdTraccia),
            commandButton("cmdLogistica", "Logistica", {4080, 0, 975, 255}, bold,
                          Back{qRgb(255, 255, 0)}, cmdLogistica),
            commandButton("Command1", "Cancella", {5160, 0, 975, 255}, bold,
                          Back{qRgb(255, 128, 0)}, Command1),
            commandButton("CmdFine", "Fine", {6240, 0, 975, 255}, bold, backToAttractor, CmdFine),
            label("Label1", "R=", {7800, 120, 495, 255}, courierBold, Fore{qRgb(0, 192, 0)},
                  rightAligned, Label1)
                .labelling("txtR"),
            textBox("txtR", "2.00", {8400, 120, 615, 285}, bold, txtR),
            pictureBox("Picture1", {600, 600, picture1WidthTwips, picture1HeightTwips}, plotBack,
                       Fore{axisRed}, NoFlags, Picture1)
                .named("Valore al centesimo passaggio"),
            label("lblpunto", "", {1680, 840, 45, 195}, regular, defaultText, AutoSize, lblpunto)
                .opaqueOn(markerBack)
                .in("Picture1"),
            // Load moves them to their rows beside the plot.
            label("lblY(0)", "0.2", {0, 5160, 495, 255}, bold, defaultText, rightAligned, lblY[0]),
            label("lblY(1)", "0.4", {0, 1560, 495, 255}, bold, defaultText, rightAligned, lblY[1]),
            label("lblY(2)", "0.6", {0, 2880, 495, 255}, bold, defaultText, rightAligned, lblY[2]),
            label("lblY(3)", "0.8", {0, 4080, 495, 255}, bold, defaultText, rightAligned, lblY[3]),
            label("Label2", "O", {360, 6120, 255, 255}, largeBold, defaultText, plain, Label2),
            label("Label3", "1", {9000, 6240, 255, 255}, bold, defaultText, plain, Label3),
            label("Label4", helpTextA, {120, 6480, 9255, 855}, regular, helpText, wrapped, Label4)
                .asHelp(),
            label("Label5", helpTextB, {120, 7320, 9255, 735}, regular, helpText, wrapped, Label5)
                .asHelp(),
        },
        {
            {"Line1", {120, 6150}, {9360, 6150}, axisRed, axisWidth, Line1},
            {"Line2", {585, 6360}, {585, 480}, axisRed, axisWidth, Line2},
            {"Line3", {480, 600}, {600, 480}, axisRed, axisWidth, Line3},
            {"Line4", {720, 600}, {600, 480}, axisRed, axisWidth, Line4},
            {"Line5", {9240, 6000}, {9360, 6120}, axisRed, axisWidth, Line5},
            {"Line6", {9240, 6240}, {9360, 6120}, axisRed, axisWidth, Line6},
        },
        {"CmdIndietro", "CmdFine", "Picture1", "txtR", "cmdTraccia", "Command1", "cmdLogistica",
         "Command3"},
    };
}
