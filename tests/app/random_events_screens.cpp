// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_events_screens.h"

#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "line_control.h"
#include "picture_box.h"
#include "screen_controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace randomevents {

namespace {

using platform::Label;

QString entry(const QString& name, const QString& value) {
    return name + QLatin1Char('=') + value;
}

// Form-level values compared bit for bit: 17 digits give back the Double.
QString entry(const QString& name, double value) {
    // Infinities and NaN become text here too, so a NaN left unchanged by a move still compares
    // equal, which the raw numbers would not. A change in the last bit shows: 0.1 is written as
    // 0.10000000000000001.
    return entry(name, QString::number(value, 'g', 17));
}

// The labels are controls too, and the form comes last; the state is the
// screen's own entries, then every label's caption.
void complete(ScreenView& v, std::function<QStringList()> ownState) {
    // Needs the list that collect fills, so it runs after collect, and once per view; before it,
    // the labels would be missing from both the controls and the state.
    for (const NamedLabel& l : v.labels)
        v.controls.push_back({l.name, l.label});
    v.controls.push_back({screenName(v.id), v.form});
    // The label list is copied into the closure because the view is a local of viewOf; a reference
    // to it would dangle after the return. The label pointers still need the form to be alive
    // whenever state is called.
    v.state = [ownState = std::move(ownState), labels = v.labels] {
        QStringList out = ownState();
        for (const NamedLabel& l : labels)
            out << entry(l.name, l.label->Caption());
        return out;
    };
}

QString visibility(const QWidget* w) {
    // Asks whether the widget would show if its window did. isVisible() would turn false whenever
    // the screen is hidden, and a plain move would then look like a lost value.
    return w->isVisibleTo(w->window()) ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// The screen's controls by the names its layout gives them; a label's
// caption follows the rule listed for it, or stays as stored. A control
// without a name is left out, and the test reports it as unknown.
void collect(ScreenView& v, const QHash<QString, CaptionRule>& rules) {
    // The search is recursive, so controls inside a frame are found as well, along with helper
    // widgets that isControl then drops.
    for (QWidget* w : v.form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!isControl(w) || name.isEmpty())
            continue;
        // A label goes into the label list only; complete copies it to the controls, so adding it
        // here as well would list it twice.
        if (auto* label = qobject_cast<Label*>(w))
            v.labels.push_back({name, label, rules.value(name, CaptionRule::Stored)});
        else
            v.controls.push_back({name, w});
    }
    // A misspelt name in the rules would otherwise go unnoticed, its label being checked as
    // Stored; the run aborts instead.
    for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule)
        if (v.form->findChild<Label*>(rule.key()) == nullptr)
            qFatal("random events: %s has no label %s", qPrintable(screenName(v.id)),
                   qPrintable(rule.key()));
}

} // namespace

QString screenName(ScreenId id) {
    switch (id) {
    case ScreenId::Attrattori:
        return QStringLiteral("frmAttrattori");
    case ScreenId::Oscilla:
        return QStringLiteral("FrmOscilla");
    case ScreenId::Farfalla:
        return QStringLiteral("frm4");
    }
    // Reached only with a value outside the enumeration.
    return {};
}

bool isControl(const QWidget* w) {
    // qobject_cast also accepts derived classes, and gives null for a null pointer, so a null
    // widget is no control.
    return qobject_cast<const platform::CommandButton*>(w) || qobject_cast<const Label*>(w) ||
           qobject_cast<const platform::PictureBox*>(w) ||
           qobject_cast<const platform::LineControl*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const platform::MultiLineTextBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

ScreenView viewOf(frmAttrattori& f) {
    const fixture::AttractorControls ui(f);
    ScreenView v;
    v.id = ScreenId::Attrattori;
    v.form = &f;
    using R = CaptionRule;
    // Labels of this screen that are not named here get the Stored rule.
    collect(v, {{"Lblx", R::ChosenR},
                {"Label1", R::StartPoint},
                {"lblRis", R::Step},
                {"LblDiff", R::Change},
                {"lblAttra", R::Attractor}});
    v.textBox = ui.Text1;
    v.moves = {{ui.cmdAvanti, ScreenId::Oscilla}};
    v.ends = {ui.cmdEnd};
    // The control pointers are copied because ui ends with this function, while the form is held
    // by reference and must outlive the view.
    complete(v, [&f, text = ui.Text1, stop = ui.CmdStop] {
        const frmAttrattori::FormValues values = f.formValues();
        // The Stop button is not a label, so complete would not record its caption; it is entered
        // here.
        return QStringList{entry("Text1", text->text()), entry("R", values.R),
                           entry("x0", static_cast<double>(values.x0)),
                           entry("stopFlag", QString::number(values.stopFlag)),
                           entry("CmdStop", stop->Caption())};
    });
    return v;
}

ScreenView viewOf(FrmOscilla& f) {
    const fixture::SensitivityControls ui(f);
    ScreenView v;
    v.id = ScreenId::Oscilla;
    v.form = &f;
    collect(v, {{"lblpunto", CaptionRule::Marker}});
    v.textBox = ui.txtR;
    v.moves = {{ui.CmdIndietro, ScreenId::Attrattori}, {ui.Command3, ScreenId::Farfalla}};
    v.ends = {ui.CmdFine};
    complete(v, [&f, text = ui.txtR, marker = ui.lblpunto] {
        const FrmOscilla::FormValues values = f.formValues();
        // The marker gets an entry for being shown, since complete adds only its caption.
        return QStringList{entry("txtR", text->text()),
                           entry("R", values.R),
                           entry("lastValue", values.lastValue),
                           entry("iterate", values.iterate),
                           entry("red", QString::number(values.red)),
                           entry("green", QString::number(values.green)),
                           entry("blue", QString::number(values.blue)),
                           entry("lblpunto shown", visibility(marker))};
    });
    return v;
}

ScreenView viewOf(frm4& f) {
    const fixture::ButterflyControls ui(f);
    ScreenView v;
    v.id = ScreenId::Farfalla;
    v.form = &f;
    collect(v, {{"lblpunto", CaptionRule::Marker}});
    v.textBox = ui.txtx0;
    v.moves = {{ui.Command2, ScreenId::Oscilla}};
    v.ends = {ui.cmdEnd};
    // Copies the whole set of control pointers, as the entries use six of them.
    complete(v, [&f, ui] {
        const auto checked = [](const QRadioButton* b) {
            return b->isChecked() ? QStringLiteral("chosen") : QStringLiteral("-");
        };
        const frm4::FormValues values = f.formValues();
        // One entry per option button: moving the choice from optRosso to optBlu changes two
        // entries, one to "-" and the other to "chosen".
        return QStringList{entry("txtx0", ui.txtx0->text()),
                           entry("optRosso", checked(ui.optRosso)),
                           entry("optGiallo", checked(ui.optGiallo)),
                           entry("optBlu", checked(ui.optBlu)),
                           entry("optVerde", checked(ui.optVerde)),
                           entry("red", QString::number(values.red)),
                           entry("green", QString::number(values.green)),
                           entry("blue", QString::number(values.blue)),
                           entry("lblpunto shown", visibility(ui.lblpunto))};
    });
    return v;
}

QString textOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const platform::MultiLineTextBox*>(box))
        return lines->text();
    // Any other widget, or null, gives a null string, which compares equal to an empty text.
    return {};
}

// With the old text selected, the first key replaces it: typing 3.9 over 3.57 leaves 3.9, not the
// two joined.
void typeInto(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        lines->selectAll();
    // keyClicks sends nothing for an empty string, so the old text would stay; Backspace deletes
    // the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

// Replaces the whole text, so no selection is needed first; a widget of neither kind is left as it
// is.
void setTextOf(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        lines->setText(text);
}

} // namespace randomevents
