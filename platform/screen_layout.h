// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen's controls as a table: one row per control, one per decorative
// line. buildScreen creates them on the form in the rows' order, names each
// widget after its row (tests and tools find controls by that name), and
// applies what used to be kept in step by hand: caption holding, stacking and
// tab order. Adding a control is adding a row.

#include "control_colours.h"
#include "fonts.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

enum class ControlKind {
    Label,
    CommandButton,
    TextBox,          // one line (QLineEdit)
    MultiLineTextBox, // several lines, text aligned right
    PictureBox,
    Frame,        // a captioned frame (QGroupBox) that holds option buttons
    OptionButton, // inside a Frame
};

// A row's flags, or-ed together.
enum ControlFlag : unsigned {
    NoFlags = 0,
    AutoSize = 1U << 0,   // a label fits its caption
    WordWrap = 1U << 1,   // a label wraps within its width
    AlignRight = 1U << 2, // a label's text is aligned right
    Opaque = 1U << 3,     // a label fills its back colour; others are transparent
    // The installed fonts draw some captions a little larger than the layout's
    // own: such a label grows, never shrinks, to hold its stored caption.
    HoldsCaption = 1U << 4,
    HoldsBoldCaption = 1U << 5, // holds it in bold too (a link that turns bold)
    // Drawn on the screen's own background, under the plots, text boxes and
    // buttons (the lines lie lower still).
    OnBackground = 1U << 6,
    FlatBorder = 1U << 7,     // a picture box's single flat border
    Sunken3DBorder = 1U << 8, // a picture box's sunken border
};
using ControlFlags = unsigned;

// A layout font; a row without one (points 0) keeps the widget's own.
struct FontSpec {
    FontFace face = FontFace::SansSerif;
    double points = 0;
    FontStyle style = {};
};

// What a screen reader is told of a control beyond its kind and caption.
struct AccessibleColumn {
    const char* name = "";     // UTF-8; "": the caption, or the label that names it
    const char* labelFor = ""; // a label: the control it names (its buddy)
    bool link = false;         // a label that opens a page when clicked
    bool help = false;         // a label of the screen's help text, its description
};

// The typed member of the screen that keeps a built control, if any. Built
// from the member itself, so a row cannot name a member of another type
// without buildScreen stopping the program.
class ControlMember {
public:
    ControlMember() = default;
    // Implicit, so that a row names the member itself.
    template <class T>
    ControlMember(T*& member)
        : bind_([&member](QWidget* w) {
              member = qobject_cast<T*>(w);
              return member != nullptr;
          }) {}
    // False when there is a member and the widget is not of its type.
    bool bind(QWidget* widget) const { return !bind_ || bind_(widget); }

private:
    std::function<bool(QWidget*)> bind_;
};

// A control's row. Rows are written with the makers below, one per kind,
// which take the columns that kind uses; the rest keep their defaults. A new
// column goes at the end, with a default, so that no row has to change.
struct ControlRow {
    const char* name; // the control's name, array members as "lblY(0)"
    ControlKind kind;
    const char* caption; // UTF-8; a text box's text
    QRect twips;         // left, top, width, height; a label's fitted size is ignored
    FontSpec font;
    QRgb fore = noColour; // a label's text; an option's and a frame's caption; a plot's pen
    QRgb back = noColour;
    ControlFlags flags = NoFlags;
    ControlMember member = {};
    // The control it lies in ("" : the form); a picture box places it in its
    // client area.
    const char* container = "";
    AccessibleColumn accessible = {};

    // The same row with one more column set.
    ControlRow in(const char* containerName) const;
    ControlRow opaqueOn(Back back) const;                // a label that fills its back colour
    ControlRow named(const char* accessibleName) const;  // a plot: what it shows
    ControlRow labelling(const char* controlName) const; // a label beside a text box
    ControlRow asLink() const;
    ControlRow asHelp() const;
};

ControlRow label(const char* name, const char* caption, QRect twips, FontSpec font, Fore fore,
                 ControlFlags flags, ControlMember member = {});
ControlRow commandButton(const char* name, const char* caption, QRect twips, FontSpec font,
                         Back back, ControlMember member = {});
ControlRow textBox(const char* name, const char* text, QRect twips, FontSpec font,
                   ControlMember member = {});
ControlRow multiLineTextBox(const char* name, const char* text, QRect twips, FontSpec font,
                            Back back, ControlMember member = {});
ControlRow pictureBox(const char* name, QRect twips, Back back, Fore fore, ControlFlags flags,
                      ControlMember member = {});
ControlRow frame(const char* name, const char* caption, QRect twips, FontSpec font, Back back,
                 Fore fore, ControlMember member = {});
ControlRow optionButton(const char* name, const char* caption, QRect twips, FontSpec font,
                        Back back, Fore fore, ControlMember member = {});

struct LineRow {
    const char* name;
    QPoint from; // twips
    QPoint to;
    QRgb colour;
    int width;
    ControlMember member = {};
};

struct ScreenLayout {
    std::vector<ControlRow> controls;
    std::vector<LineRow> lines;
    // The controls Tab reaches, by name, in order; the first gets the focus.
    std::vector<const char*> tabOrder = {};
};

// Builds the screen's controls on the form; the first tab stop gets the
// focus. The lines are left out of the accessibility tree, and a focused plot
// or option button is ringed (FocusRing). Stops the program on a table
// fault (a repeated name, an unknown container or labelled control, a member
// of the wrong type, a name the tab order repeats or that no row builds, a
// button, text box or option that the tab order leaves out): no screen can be built from it.
void buildScreen(QWidget& form, const ScreenLayout& layout);

} // namespace platform
