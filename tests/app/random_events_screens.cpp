#include "random_events_screens.h"

#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "line_control.h"
#include "picture_box.h"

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
    return entry(name, QString::number(value, 'g', 17));
}

// The labels are controls too, and the form comes last; the state is the
// screen's own entries, then every label's caption.
void complete(ScreenView& v, std::function<QStringList()> ownState) {
    for (const NamedLabel& l : v.labels)
        v.controls.push_back({l.name, l.label});
    v.controls.push_back({screenName(v.id), v.form});
    v.state = [ownState = std::move(ownState), labels = v.labels] {
        QStringList out = ownState();
        for (const NamedLabel& l : labels)
            out << entry(l.name, l.label->Caption());
        return out;
    };
}

QString visibility(const QWidget* w) {
    return w->isVisibleTo(w->window()) ? QStringLiteral("shown") : QStringLiteral("hidden");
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
    return {};
}

bool isControl(const QWidget* w) {
    return qobject_cast<const platform::CommandButton*>(w) || qobject_cast<const Label*>(w) ||
           qobject_cast<const platform::PictureBox*>(w) ||
           qobject_cast<const platform::LineControl*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const platform::MultiLineTextBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

ScreenView viewOf(frmAttrattori& f) {
    ScreenView v;
    v.id = ScreenId::Attrattori;
    v.form = &f;
    using R = CaptionRule;
    v.labels = {
        {"Lblx", f.Lblx, R::ChosenR},          {"Label9(0)", f.Label9[0], R::Stored},
        {"Label9(1)", f.Label9[1], R::Stored}, {"Label7(0)", f.Label7[0], R::Stored},
        {"Label7(1)", f.Label7[1], R::Stored}, {"Label8(0)", f.Label8[0], R::Stored},
        {"Label8(1)", f.Label8[1], R::Stored}, {"Lbl3", f.Lbl3, R::Stored},
        {"Lbl35", f.Lbl35, R::Stored},         {"Label5", f.Label5, R::Stored},
        {"Label2", f.Label2, R::Stored},       {"Label4", f.Label4, R::Stored},
        {"Label1", f.Label1, R::StartPoint},   {"lblRis", f.lblRis, R::Step},
        {"LblDiff", f.LblDiff, R::Change},     {"lblAttra", f.lblAttra, R::Attractor},
        {"Label3", f.Label3, R::Stored},       {"lblsito", f.lblsito, R::Stored},
        {"Label6", f.Label6, R::Stored},
    };
    v.controls = {
        {"cmdAvanti", f.cmdAvanti}, {"Pic1", f.Pic1},           {"Pic2", f.Pic2},
        {"Text1", f.Text1},         {"CmdInizio", f.CmdInizio}, {"CmdSpirale", f.CmdSpirale},
        {"Command1", f.Command1},   {"CmdStop", f.CmdStop},     {"cmdEnd", f.cmdEnd},
        {"Line1", f.Line1},         {"Line2", f.Line2},         {"Line3", f.Line3},
        {"Line4", f.Line4},         {"Line5", f.Line5},         {"Line6", f.Line6},
        {"Line7", f.Line7},         {"Line8", f.Line8},         {"Line9", f.Line9},
        {"Line10", f.Line10},       {"Line11", f.Line11},       {"Line12", f.Line12},
    };
    v.textBox = f.Text1;
    v.moves = {{f.cmdAvanti, ScreenId::Oscilla}};
    v.ends = {f.cmdEnd};
    complete(v, [&f] {
        return QStringList{entry("Text1", f.Text1->text()), entry("R", f.R),
                           entry("x0", static_cast<double>(f.x0)),
                           entry("stopFlag", QString::number(f.stopFlag)),
                           entry("CmdStop", f.CmdStop->Caption())};
    });
    return v;
}

ScreenView viewOf(FrmOscilla& f) {
    ScreenView v;
    v.id = ScreenId::Oscilla;
    v.form = &f;
    using R = CaptionRule;
    v.labels = {
        {"Label1", f.Label1, R::Stored},   {"lblpunto", f.lblpunto, R::Marker},
        {"lblY(0)", f.lblY[0], R::Stored}, {"lblY(1)", f.lblY[1], R::Stored},
        {"lblY(2)", f.lblY[2], R::Stored}, {"lblY(3)", f.lblY[3], R::Stored},
        {"Label2", f.Label2, R::Stored},   {"Label3", f.Label3, R::Stored},
        {"Label4", f.Label4, R::Stored},   {"Label5", f.Label5, R::Stored},
    };
    v.controls = {
        {"CmdIndietro", f.CmdIndietro},
        {"Command3", f.Command3},
        {"cmdTraccia", f.cmdTraccia},
        {"cmdLogistica", f.cmdLogistica},
        {"Command1", f.Command1},
        {"CmdFine", f.CmdFine},
        {"txtR", f.txtR},
        {"Picture1", f.Picture1},
        {"Line1", f.Line1},
        {"Line2", f.Line2},
        {"Line3", f.Line3},
        {"Line4", f.Line4},
        {"Line5", f.Line5},
        {"Line6", f.Line6},
    };
    v.textBox = f.txtR;
    v.moves = {{f.CmdIndietro, ScreenId::Attrattori}, {f.Command3, ScreenId::Farfalla}};
    v.ends = {f.CmdFine};
    complete(v, [&f] {
        return QStringList{entry("txtR", f.txtR->text()),
                           entry("R", f.R),
                           entry("lastValue", f.lastValue),
                           entry("iterate", f.iterate),
                           entry("red", QString::number(f.red)),
                           entry("green", QString::number(f.green)),
                           entry("blue", QString::number(f.blue)),
                           entry("lblpunto shown", visibility(f.lblpunto))};
    });
    return v;
}

ScreenView viewOf(frm4& f) {
    ScreenView v;
    v.id = ScreenId::Farfalla;
    v.form = &f;
    using R = CaptionRule;
    v.labels = {
        {"Label1", f.Label1, R::Stored},
        {"lblpunto", f.lblpunto, R::Marker},
        {"Label2", f.Label2, R::Stored},
    };
    v.controls = {
        {"cmdEnd", f.cmdEnd},       {"Command2", f.Command2}, {"cmdVai", f.cmdVai},
        {"Command1", f.Command1},   {"Frame1", f.Frame1},     {"optRosso", f.optRosso},
        {"optGiallo", f.optGiallo}, {"optBlu", f.optBlu},     {"optVerde", f.optVerde},
        {"txtx0", f.txtx0},         {"pic1", f.pic1},
    };
    v.textBox = f.txtx0;
    v.moves = {{f.Command2, ScreenId::Oscilla}};
    v.ends = {f.cmdEnd};
    complete(v, [&f] {
        const auto checked = [](const QRadioButton* b) {
            return b->isChecked() ? QStringLiteral("chosen") : QStringLiteral("-");
        };
        return QStringList{entry("txtx0", f.txtx0->text()),
                           entry("optRosso", checked(f.optRosso)),
                           entry("optGiallo", checked(f.optGiallo)),
                           entry("optBlu", checked(f.optBlu)),
                           entry("optVerde", checked(f.optVerde)),
                           entry("red", QString::number(f.red)),
                           entry("green", QString::number(f.green)),
                           entry("blue", QString::number(f.blue)),
                           entry("lblpunto shown", visibility(f.lblpunto))};
    });
    return v;
}

QString textOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const platform::MultiLineTextBox*>(box))
        return lines->text();
    return {};
}

void typeInto(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        lines->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

void setTextOf(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        lines->setText(text);
}

} // namespace randomevents
