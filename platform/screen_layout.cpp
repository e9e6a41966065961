// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_layout.h"

#include "accessibility.h"
#include "controls.h"
#include "focus_ring.h"
#include "line_control.h"
#include "picture_box.h"
#include "twips.h"

#include <QGroupBox>
#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

bool has(const ControlRow& row, ControlFlag flag) {
    return (row.flags & flag) != 0;
}

// Zero points marks a row without a font. It then takes the font of the widget it lies in, so an
// option button in a frame gets the frame's font, not the form's.
QFont fontOf(const ControlRow& row, const QWidget& parent) {
    if (row.font.points == 0)
        return parent.font();
    return layoutFont(row.font.face, row.font.points, row.font.style);
}

// expandedTo takes the larger value of each dimension on its own: a label of 100 by 20 pixels
// whose caption needs 104 by 18 becomes 104 by 20.
void holdCaption(Label* label) {
    label->resize(label->size().expandedTo(label->sizeHint()));
}

Label* makeLabel(QWidget* parent, const ControlRow& row, const QString& caption) {
    LabelStyle style;
    style.autoSize = has(row, AutoSize);
    style.wordWrap = has(row, WordWrap);
    style.alignRight = has(row, AlignRight);
    // A back colour alone does not show: without the Opaque flag the label is transparent even if
    // the row gives one, which is why opaqueOn sets both.
    style.transparent = !has(row, Opaque);
    style.backColor = row.back;
    auto* label = new Label(parent, caption, row.fore, row.twips, fontOf(row, *parent), style);
    if (has(row, HoldsCaption) || has(row, HoldsBoldCaption))
        holdCaption(label);
    // The caption is measured while the label is bold, then the weight goes back. Since
    // holdCaption starts from the size already reached for the normal weight, the label has room
    // for both, and turning bold later needs no new layout.
    if (has(row, HoldsBoldCaption)) {
        label->setFontBold(true);
        holdCaption(label);
        label->setFontBold(false);
    }
    return label;
}

PictureBox* makePictureBox(QWidget* parent, const ControlRow& row) {
    auto* box = new PictureBox(parent);
    // The flat border wins if a row carries both border flags; with neither, the box has no
    // border.
    box->setBorder(has(row, FlatBorder)       ? PictureBox::Border::FlatSingle
                   : has(row, Sunken3DBorder) ? PictureBox::Border::Sunken3D
                                              : PictureBox::Border::None);
    box->setGeometryTwips(row.twips);
    box->setBackColor(row.back);
    // A row without a pen colour leaves the box the one it was constructed with.
    if (row.fore != noColour)
        box->setForeColor(row.fore);
    return box;
}

// Builds the one widget a row describes, under the given parent, and does nothing else to it: the
// name, the member, the accessibility and the place inside a picture box are buildScreen's next
// steps. The switch has no default, so a compiler that warns of unhandled enum values points here
// when a kind is added.
QWidget* make(QWidget* parent, const ControlRow& row) {
    const QString caption = QString::fromUtf8(row.caption);
    const QFont font = fontOf(row, *parent);
    switch (row.kind) {
    case ControlKind::Label:
        return makeLabel(parent, row, caption);
    case ControlKind::CommandButton:
        return new CommandButton(parent, caption, row.back, row.twips, font);
    case ControlKind::TextBox:
        return makeTextBox(parent, caption, row.twips, font);
    case ControlKind::MultiLineTextBox:
        return new MultiLineTextBox(parent, caption, row.back, row.twips, font);
    case ControlKind::PictureBox:
        return makePictureBox(parent, row);
    case ControlKind::Frame:
        return makeFrame(parent, caption, Back{row.back}, Fore{row.fore}, row.twips, font);
    case ControlKind::OptionButton:
        // An option button needs a group box as its parent, so its row has to name a frame as its
        // container. A form or a picture box there fails the cast and stops the program.
        if (auto* frame = qobject_cast<QGroupBox*>(parent))
            return makeOptionButton(frame, caption, Back{row.back}, Fore{row.fore}, row.twips,
                                    font);
        qFatal("layout: option button %s lies in no frame", row.name);
    }
    // Reached only by a value outside the enumeration, since every case above returns or stops.
    // qFatal does not return, so no widget is needed here.
    qFatal("layout: %s has no kind", row.name);
}

// Enters a built widget under its row's name and hands it to the screen's member. Controls and
// lines share the one table of names, so a line cannot repeat a control's name either.
void nameControl(QWidget* widget, const char* name, const ControlMember& member,
                 QHash<QString, QWidget*>& named) {
    const QString key = QString::fromUtf8(name);
    // Checked before the insert, because QHash would replace the earlier widget under the same key
    // without a word, and later lookups by name would find the wrong one.
    if (named.contains(key))
        qFatal("layout: two controls are named %s", name);
    named.insert(key, widget);
    widget->setObjectName(key);
    // bind writes the screen's pointer as it checks the type. A row without a member passes.
    if (!member.bind(widget))
        qFatal("layout: the member for %s is not of its kind", name);
}

// The accessibility column. Names and links are set on each widget as it is
// built; buddies once every row is built, since a label comes before its box.
void makeAccessible(QWidget* widget, const ControlRow& row) {
    // An empty name sets nothing, so the widget keeps what Qt derives from its caption or from the
    // label tied to it.
    if (*row.accessible.name != '\0')
        widget->setAccessibleName(QString::fromUtf8(row.accessible.name));
    if (row.accessible.link) {
        auto* label = qobject_cast<Label*>(widget);
        if (label == nullptr)
            qFatal("layout: %s is a link and no label", row.name);
        markAsLink(label);
    }
    if (row.accessible.help) {
        auto* label = qobject_cast<Label*>(widget);
        if (label == nullptr)
            qFatal("layout: %s is help text and no label", row.name);
        markAsHelp(label);
    }
}

// Runs after the rows are built, as a label may name a control from any later row.
void tieLabels(const ScreenLayout& layout, const QHash<QString, QWidget*>& named) {
    for (const ControlRow& row : layout.controls) {
        if (*row.accessible.labelFor == '\0')
            continue;
        // value() gives null for an unknown name and qobject_cast passes null through, so the one
        // test below catches a missing widget as well as a row that is no label.
        auto* label = qobject_cast<Label*>(named.value(QString::fromUtf8(row.name)));
        QWidget* control = named.value(QString::fromUtf8(row.accessible.labelFor));
        if (label == nullptr || control == nullptr)
            qFatal("layout: %s names %s, and one of them is missing or no label", row.name,
                   row.accessible.labelFor);
        // A screen reader names the control by the label's caption.
        label->setBuddy(control);
    }
}

} // namespace

// Like the other column setters, it changes a copy and returns it, so calls can be chained on a
// maker's result. The row keeps the pointer and not the text: the string has to live until
// buildScreen has run, as a literal does.
ControlRow ControlRow::in(const char* containerName) const {
    ControlRow row = *this;
    row.container = containerName;
    return row;
}

// Adds its bit to the flags the maker was given, so AutoSize or AlignRight survive the call.
ControlRow ControlRow::opaqueOn(Back back) const {
    ControlRow row = *this;
    row.flags |= Opaque;
    row.back = back.rgb;
    return row;
}

ControlRow ControlRow::named(const char* accessibleName) const {
    ControlRow row = *this;
    row.accessible.name = accessibleName;
    return row;
}

ControlRow ControlRow::labelling(const char* controlName) const {
    ControlRow row = *this;
    row.accessible.labelFor = controlName;
    return row;
}

ControlRow ControlRow::asLink() const {
    ControlRow row = *this;
    row.accessible.link = true;
    return row;
}

ControlRow ControlRow::asHelp() const {
    ControlRow row = *this;
    row.accessible.help = true;
    return row;
}

// Takes no back colour: a label is transparent unless opaqueOn follows.
ControlRow label(const char* name, const char* caption, QRect twips, FontSpec font, Fore fore,
                 ControlFlags flags, ControlMember member) {
    ControlRow row{name, ControlKind::Label, caption, twips, font};
    row.fore = fore.rgb;
    row.flags = flags;
    row.member = std::move(member);
    return row;
}

ControlRow commandButton(const char* name, const char* caption, QRect twips, FontSpec font,
                         Back back, ControlMember member) {
    ControlRow row{name, ControlKind::CommandButton, caption, twips, font};
    row.back = back.rgb;
    row.member = std::move(member);
    return row;
}

// Takes no colours, since make passes none on to a text box.
ControlRow textBox(const char* name, const char* text, QRect twips, FontSpec font,
                   ControlMember member) {
    ControlRow row{name, ControlKind::TextBox, text, twips, font};
    row.member = std::move(member);
    return row;
}

ControlRow multiLineTextBox(const char* name, const char* text, QRect twips, FontSpec font,
                            Back back, ControlMember member) {
    ControlRow row{name, ControlKind::MultiLineTextBox, text, twips, font};
    row.back = back.rgb;
    row.member = std::move(member);
    return row;
}

// Caption and font stay empty, as makePictureBox reads neither. What the plot shows is told to a
// screen reader through named().
ControlRow pictureBox(const char* name, QRect twips, Back back, Fore fore, ControlFlags flags,
                      ControlMember member) {
    ControlRow row{name, ControlKind::PictureBox, "", twips, {}};
    row.fore = fore.rgb;
    row.back = back.rgb;
    row.flags = flags;
    row.member = std::move(member);
    return row;
}

ControlRow frame(const char* name, const char* caption, QRect twips, FontSpec font, Back back,
                 Fore fore, ControlMember member) {
    ControlRow row{name, ControlKind::Frame, caption, twips, font};
    row.fore = fore.rgb;
    row.back = back.rgb;
    row.member = std::move(member);
    return row;
}

// The row still lies on the form when it leaves here. It needs in() with the name of a frame from
// an earlier row, or make stops the program.
ControlRow optionButton(const char* name, const char* caption, QRect twips, FontSpec font,
                        Back back, Fore fore, ControlMember member) {
    ControlRow row{name, ControlKind::OptionButton, caption, twips, font};
    row.fore = fore.rgb;
    row.back = back.rgb;
    row.member = std::move(member);
    return row;
}

namespace {

// The widgets of the table's tab order, each named once; a control that Tab
// would reach and the list leaves out is a fault, since Qt would put it in
// the order by itself, in the rows' order.
std::vector<QWidget*> tabOrder(const ScreenLayout& layout, const QHash<QString, QWidget*>& named) {
    // Collects the listed widgets in the list's order, which buildScreen then links pair by pair.
    // An unknown or repeated name stops the program first.
    std::vector<QWidget*> stops;
    for (const char* name : layout.tabOrder) {
        QWidget* widget = named.value(QString::fromUtf8(name));
        if (widget == nullptr)
            qFatal("layout: the tab order names %s, which no row builds", name);
        if (std::find(stops.begin(), stops.end(), widget) != stops.end())
            qFatal("layout: the tab order names %s twice", name);
        stops.push_back(widget);
    }
    // The reverse check, from the rows to the list. The lookup cannot give null here, as
    // buildScreen has named a widget for each of these rows.
    for (const ControlRow& row : layout.controls) {
        QWidget* widget = named.value(QString::fromUtf8(row.name));
        // The test is on the Tab bit, which StrongFocus and WheelFocus contain too. A control that
        // takes the focus from a click alone may stay off the list.
        if ((widget->focusPolicy() & Qt::TabFocus) &&
            std::find(stops.begin(), stops.end(), widget) == stops.end())
            qFatal("layout: %s takes the focus and is not in the tab order", row.name);
    }
    return stops;
}

} // namespace

// Works in passes that depend on each other: controls, lines, label ties, stacking, then tab
// order. Ties and tab order look widgets up by name, so they need every row built, and stacking
// needs all siblings in place. On return the screen's members point to their widgets.
void buildScreen(QWidget& form, const ScreenLayout& layout) {
    QHash<QString, QWidget*> named;
    std::vector<QWidget*> onBackground;
    for (const ControlRow& row : layout.controls) {
        QWidget* parent = &form;
        if (*row.container != '\0') {
            // The table of names holds just the rows built so far, so a container's row has to
            // stand before the rows that lie in it.
            parent = named.value(QString::fromUtf8(row.container));
            if (parent == nullptr)
                qFatal("layout: %s lies in %s, which no earlier row builds", row.name,
                       row.container);
        }
        QWidget* widget = make(parent, row);
        // Inside a picture box the place is counted from its client area,
        // within its border, in its scale (still pixels while the screen is built).
        if (auto* box = qobject_cast<PictureBox*>(parent))
            box->moveChild(widget, static_cast<float>(canvas::twipsToPixels(row.twips.x())),
                           static_cast<float>(canvas::twipsToPixels(row.twips.y())));
        nameControl(widget, row.name, row.member, named);
        // Names and marks the widget once it is known to be the only one of its name.
        makeAccessible(widget, row);
        // A screen reader reads the controls in the rows' order.
        setReadingPosition(widget, static_cast<int>(named.size()));
        // Put aside rather than lowered now, since siblings from later rows do not exist yet.
        if (has(row, OnBackground))
            onBackground.push_back(widget);
    }

    std::vector<QWidget*> lines;
    // Lines are children of the form and get no reading position.
    for (const LineRow& row : layout.lines) {
        auto* line = new LineControl(&form, QLine(row.from, row.to), row.colour, row.width);
        nameControl(line, row.name, row.member, named);
        // Drawn, never read: a screen reader would walk through tiny unnamed pieces.
        hideFromAccessibility(line);
        lines.push_back(line);
    }
    tieLabels(layout, named);

    // Each lower() puts a control under all others, so the last row lowered
    // lies lowest: the labels in their rows' order, then the lines under them.
    for (QWidget* w : onBackground)
        w->lower();
    // With labels A and B and lines L and M, the stack from the bottom up ends as M, L, B, A, and
    // the other controls of the form lie above them.
    for (QWidget* w : lines)
        w->lower();

    const std::vector<QWidget*> tabStops = tabOrder(layout, named);
    // A tab stop takes the focus from Tab and from a click, plots and the
    // link included.
    QWidget* previous = nullptr;
    // Turns true at the first stop that FocusRing draws round and stays so; the stops after it are
    // no longer asked.
    bool ringed = false;
    for (QWidget* widget : tabStops) {
        // Listing a control is enough to make it a stop: a plot or a link label without Tab focus
        // gets it here, and one that has it already keeps its own policy.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            widget->setFocusPolicy(Qt::StrongFocus);
        ringed = ringed || FocusRing::rings(widget);
        // Stops A, B and C give the calls (A, B) and (B, C). They have to come in this order,
        // since each call places its second widget right after its first.
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // One ring serves the whole form, and a screen with no stop that needs it gets none.
    if (ringed)
        new FocusRing(&form);
    // A screen may list no stops, and front() on an empty vector is undefined. Such a screen gives
    // no control the focus.
    if (!tabStops.empty())
        tabStops.front()->setFocus();
}

} // namespace platform
