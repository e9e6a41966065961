// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The attractor screen's controls and axis lines, in twips.
#include "frm_attrattori.h"

#include "background_picture.h"
#include "parabola.h"
#include "site.h"

using namespace platform;

namespace {

// Lays out the attractor screen as plain data: colours and fonts first, then one function
// returning the controls, the axis lines and a list of control names. Red goes with the left
// plot's axes and captions, green with the right plot's, so a colour tells which plot a text
// belongs to. The entries refer to one another by control name, as in "Pic2" or "Text1", so a
// renamed control must be renamed in those strings too.
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb black = qRgb(0, 0, 0);
// Fore and Back wrap a colour by its role, which is why the same red appears bare for the lines,
// as redText for captions and as Back{red} behind Text1.
constexpr Fore redText{red};
constexpr Fore greenText{green};
constexpr Fore linkBlue{qRgb(0, 0, 255)};
constexpr Fore helpColour{qRgb(94, 142, 234)};
constexpr Fore pic2Fore{qRgb(192, 0, 0)};
// Shared by the two buttons at the top and bottom of the column, cmdAvanti and cmdEnd; the three
// drawing buttons take actionBack.
constexpr Back navigationBack{qRgb(192, 64, 0)};
constexpr Back actionBack{qRgb(192, 0, 0)};
constexpr Back stopBack{qRgb(255, 255, 0)};
// One width for all twelve lines, so that a shaft and its two arrowhead strokes match.
constexpr int axisWidth = 2;

constexpr FontSpec sans{FontFace::SansSerif, 8.25};
constexpr FontSpec courier{FontFace::Courier, 9.75};
constexpr FontSpec courierItalic{FontFace::Courier, 9.75, {true, true}};
// The larger size is for "y=" and "x(1-x)", which stand on either side of Text1 so that the row
// reads as a formula with the box as its coefficient.
constexpr FontSpec largeItalic{FontFace::Courier, 12, {true, true}};
constexpr FontSpec verdana{FontFace::Verdana, 8.25, {false, false}};
// Same face and size as sans, but with both style flags given as false where sans leaves them to
// FontSpec's default.
constexpr FontSpec regular{FontFace::SansSerif, 8.25, {false, false}};

// Labels on the screen's background: of stored size, holding their caption,
// or fitted to it.
constexpr ControlFlags fixed = HoldsCaption | OnBackground;
// Labels with these flags are entered with width and height 0, since the caption sets their size;
// lblRis and LblDiff start empty and grow with the text they receive. A fixed label needs a real
// box instead.
constexpr ControlFlags fitted = AutoSize | OnBackground;

} // namespace

// Each entry carries the member pointer it belongs to as its last argument, so name, box and
// member must be changed together. The class gives these pointers no initial value: they are
// usable only once bound.
ScreenLayout frmAttrattori::layout() {
    // Positions are absolute, so related entries must move together. The R captions show the
    // scale: "2" at 4320 and "3" at 6729 give 2409 twips per unit, hence "3.5" at 4320 + 1.5 ×
    // 2409, about 7934. Arrowheads are two strokes reaching 120 twips back from the shaft's end:
    // Line3 and Line4 both meet Line2 at (3840, 4323). The closing list names the controls a user
    // can operate, spelled as in the first list.
    return {
        {
            commandButton("cmdAvanti", "Traccia attrattori", {600, 120, 1575, 375}, sans,
                          navigationBack, cmdAvanti),
            pictureBox("Pic1", {240, 960, pic1WidthTwips, pic1HeightTwips}, Back{black},
                       Fore{noColour}, FlatBorder, Pic1)
                .named("Parabola e diagonale"),
            pictureBox("Pic2", {4320, 360, pic2WidthTwips, pic2HeightTwips}, Back{black}, pic2Fore,
                       NoFlags, Pic2)
                .named("Diagramma di biforcazione"),
            label("Lblx", "", {240, 480, 0, 0}, courier, greenText, AutoSize, Lblx).in("Pic2"),
            label("Label9(0)", "y", {0, 360, 255, 255}, courierItalic, redText, fixed, Label9[0]),
            label("Label9(1)", "x", {4080, 360, 132, 252}, courierItalic, greenText, fixed,
                  Label9[1]),
            label("Label7(0)", "O", {240, 4320, 252, 252}, courierItalic, redText, fixed,
                  Label7[0]),
            label("Label8(0)", "x", {3480, 4320, 252, 252}, courierItalic, redText, fixed,
                  Label8[0]),
            label("Label7(1)", "2", {4320, 4320, 252, 252}, courier, greenText, fixed, Label7[1]),
            label("Lbl3", "3", {6729, 4320, 0, 0}, courier, greenText, fitted, Lbl3),
            label("Lbl35", "3.5", {7934, 4320, 0, 0}, courier, greenText, fitted, Lbl35),
            label("Label8(1)", "R", {9000, 4320, 255, 255}, courierItalic, greenText, fixed,
                  Label8[1]),
            label("Label5", "y=", {480, 4680, 0, 0}, largeItalic, redText, fitted, Label5)
                .labelling("Text1"),
            multiLineTextBox("Text1", "2.000\n", {960, 4680, 732, 288}, courier, Back{red}, Text1),
            label("Label2", "x(1-x)", {1680, 4680, 972, 252}, largeItalic, redText, fixed, Label2),
            label("Label4", " x iniziale =", {3120, 4680, 1815, 255}, courier, redText, fixed,
                  Label4),
            label("Label1", "0", {5040, 4680, 855, 255}, courier, redText, fixed, Label1),
            label("lblRis", "", {3240, 5040, 0, 0}, courier, redText, fitted, lblRis),
            label("LblDiff", "", {3240, 5280, 0, 0}, courier, greenText, fitted, LblDiff),
            commandButton("CmdInizio", "Disegna parabola", {240, 5160, 1335, 615}, courier,
                          actionBack, CmdInizio),
            commandButton("CmdSpirale", "Cerca attrattore", {1560, 5160, 1455, 615}, courier,
                          actionBack, CmdSpirale),
            commandButton("Command1", "Disegna Logistica", {240, 5760, 1335, 615}, courier,
                          actionBack, Command1),
            commandButton("CmdStop", "Stop", {1560, 5760, 1455, 615}, courier, stopBack, CmdStop),
            label("lblAttra", "", {4200, 5880, 2655, 615}, courier, redText, fixed, lblAttra),
            commandButton("cmdEnd", "FINE", {240, 6360, 2775, 375}, sans, navigationBack, cmdEnd),
            label("Label3", "Tutte le informazioni sul sito", {3120, 6600, 2535, 255}, verdana,
                  linkBlue, fixed, Label3),
            // The link turns bold under the mouse; Enter, Return or Space opens the page.
            label("lblsito", config::siteUrl, {5640, 6600, 2295, 195}, verdana, linkBlue,
                  HoldsBoldCaption | OnBackground, lblsito)
                .asLink(),
            label("Label6", "", {240, 7200, 9015, 975}, regular, helpColour,
                  WordWrap | OnBackground, Label6)
                .asHelp(),
        },
        {
            // In the order they lie, the lowest last.
            {"Line1", {240, 4395}, {240, 120}, red, axisWidth, Line1},
            {"Line2", {0, 4323}, {3840, 4323}, red, axisWidth, Line2},
            {"Line3", {3720, 4203}, {3840, 4323}, red, axisWidth, Line3},
            {"Line4", {3840, 4323}, {3720, 4443}, red, axisWidth, Line4},
            {"Line5", {120, 240}, {240, 120}, red, axisWidth, Line5},
            {"Line6", {240, 120}, {360, 240}, red, axisWidth, Line6},
            {"Line7", {4320, 120}, {4320, 4443}, green, axisWidth, Line7},
            {"Line8", {4320, 120}, {4440, 240}, green, axisWidth, Line8},
            {"Line9", {4320, 120}, {4200, 240}, green, axisWidth, Line9},
            {"Line10", {4200, 4323}, {9360, 4323}, green, axisWidth, Line10},
            {"Line11", {9240, 4443}, {9360, 4323}, green, axisWidth, Line11},
            {"Line12", {9240, 4203}, {9360, 4323}, green, axisWidth, Line12},
        },
        {"cmdAvanti", "Pic1", "Pic2", "Text1", "CmdInizio", "CmdSpirale", "Command1", "CmdStop",
         "cmdEnd", "lblsito"},
    };
}
