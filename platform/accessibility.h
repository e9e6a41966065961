// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told of the screens beyond what Qt tells of its own
// widgets: a screen is a frame named by its caption, without the widgets that
// are only drawn (the axis lines); a picture box is a control whose value is
// what a press at its keyboard cursor would choose, in words; a label marked
// as a link is a link whose action opens it the way a click does.

class QWidget;

namespace platform {

class Label;

// Installs the interfaces above. Once is enough; more calls change nothing.
void installAccessibility();

// Leaves the widget out of its screen's accessible children: it is drawn,
// never read.
void hideFromAccessibility(QWidget* widget);
bool hiddenFromAccessibility(const QWidget* widget);

// Where the widget comes when a screen reader reads its screen's controls one
// after another: in the order of these positions, not the order they lie in
// (labels under buttons, lines under all). Widgets without one come last.
void setReadingPosition(QWidget* widget, int position);

// A label that a screen reader meets as a link: its caption is its name, its
// accessible description says where it leads, and its press action raises
// Click. Set before the screen is first shown to a screen reader.
void markAsLink(Label* label);
bool markedAsLink(const QWidget* widget);

// A label that holds the screen's help text, or a part of it: the screen's
// accessible description is the captions of these labels, in reading order,
// as they read when a screen reader asks.
void markAsHelp(Label* label);
bool markedAsHelp(const QWidget* widget);

} // namespace platform
