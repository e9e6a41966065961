// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the random-event test knows of each screen: its controls by name, the
// rule each label's caption follows, where its buttons lead, and the state
// (texts, option choices, captions, form-level values) a move must keep.

#include "controls.h"
#include "form.h"
#include "random_events_captions.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

class frmAttrattori;
class FrmOscilla;
class frm4;

namespace randomevents {

enum class ScreenId { Attrattori, Oscilla, Farfalla };

QString screenName(ScreenId id);

struct NamedControl {
    QString name;
    QWidget* widget;
};

struct NamedLabel {
    QString name;
    platform::Label* label;
    CaptionRule rule;
};

struct ScreenView {
    ScreenId id = ScreenId::Attrattori;
    platform::Form* form = nullptr;
    // Every control of the screen, the form itself last.
    std::vector<NamedControl> controls;
    std::vector<NamedLabel> labels;
    // The one text box a user types into.
    QWidget* textBox = nullptr;
    // Buttons that move to another screen, and where to.
    QHash<QWidget*, ScreenId> moves;
    // Buttons that end the program.
    QSet<QWidget*> ends;
    // Texts, option choices, captions, the marker's visibility and the
    // form-level values, one "name=value" entry each.
    std::function<QStringList()> state;
};

ScreenView viewOf(frmAttrattori& screen);
ScreenView viewOf(FrmOscilla& screen);
ScreenView viewOf(frm4& screen);

// The control kinds a user can point at: buttons, labels, plots, text
// boxes, option buttons, frames and the decorative lines.
bool isControl(const QWidget* widget);

QString textOf(const QWidget* box);
// As a user does it: select all, then type (Backspace for an empty text).
void typeInto(QWidget* box, const QString& text);
// The same result without a key event per character, for very long texts:
// the screens read their boxes only when a handler runs, and listen to no
// edit signal.
void setTextOf(QWidget* box, const QString& text);

} // namespace randomevents
