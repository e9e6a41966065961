// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard and the buttons of the three screens, each in one table: the
// order the focus follows (along the focus chain, and by real presses of
// Tab), the focus ring of every button, and what a button does when it is
// clicked or pressed with Space.

#include "fake_services.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "keyboard.h"
#include "picture_box.h"
#include "screen_controls.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A created and loaded screen of the given class, with the fake services in
// force for its whole life.
struct AnyScreen {
    explicit AnyScreen(const QString& name) {
        if (name == QLatin1String("frmAttrattori"))
            frm = std::make_unique<frmAttrattori>();
        else if (name == QLatin1String("FrmOscilla"))
            frm = std::make_unique<FrmOscilla>();
        else if (name == QLatin1String("frm4"))
            frm = std::make_unique<frm4>();
        if (frm)
            frm->Load();
    }
    bool active() {
        frm->Show();
        return QTest::qWaitForWindowActive(frm.get());
    }
    QWidget* control(const QString& name) const { return frm->findChild<QWidget*>(name); }

    fixture::FakeServices fake;
    std::unique_ptr<platform::Form> frm;
};

QStringList namesOf(const QList<QWidget*>& widgets) {
    QStringList out;
    for (const QWidget* w : widgets)
        out << (w ? w->objectName() : QStringLiteral("(none)"));
    return out;
}

// The widgets that take the focus from Tab, along the focus chain from the
// first until it comes round.
QList<QWidget*> focusChain(QWidget* first, qsizetype most) {
    QList<QWidget*> order;
    QWidget* w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
        w = w->nextInFocusChain();
    } while (w != first && order.size() <= most);
    return order;
}

// The texts of every text box, to see that no key reached one.
QStringList texts(const QWidget& form) {
    QStringList out;
    for (const QLineEdit* box : form.findChildren<QLineEdit*>())
        out << box->text();
    for (const platform::MultiLineTextBox* box : form.findChildren<platform::MultiLineTextBox*>())
        out << box->text();
    return out;
}

// Every signal the screen's own class declares, spied on.
class ScreenSignals {
public:
    explicit ScreenSignals(const QObject& screen) {
        const QMetaObject* meta = screen.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (const QMetaMethod m = meta->method(i); m.methodType() == QMetaMethod::Signal)
                spies_.push_back(std::make_unique<QSignalSpy>(&screen, m));
    }
    // The names of the signals sent, once per sending, in declaration order.
    QStringList sent() const {
        QStringList out;
        for (const auto& spy : spies_)
            for (qsizetype i = 0; i < spy->count(); ++i)
                out << QString::fromLatin1(spy->signal().left(spy->signal().indexOf('(')));
        return out;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

std::vector<QImage> plots(const QWidget& form) {
    std::vector<QImage> out;
    for (const platform::PictureBox* box : form.findChildren<platform::PictureBox*>())
        out.push_back(box->image());
    return out;
}

} // namespace

class TstKeysAndButtons : public QObject {
    Q_OBJECT
private slots:
    void focusOrder_data();
    void focusOrder();
    void focusRingLeavesTheCaption_data();
    void focusRingLeavesTheCaption();
    void buttonPress_data();
    void buttonPress();
};

void TstKeysAndButtons::focusOrder_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("byTab"); // else along the focus chain
    QTest::addColumn<QStringList>("stops");
    QTest::addColumn<int>("buttons"); // all of them among the stops

    // The text box of several lines too.
    const QStringList attrattori = {"cmdAvanti",  "Pic1",     "Pic2",    "Text1",  "CmdInizio",
                                    "CmdSpirale", "Command1", "CmdStop", "cmdEnd", "lblsito"};
    // The layout's order: the plot and the R box sit between the navigation
    // buttons and the plot's own buttons.
    const QStringList oscilla = {"CmdIndietro", "CmdFine",  "Picture1",     "txtR",
                                 "cmdTraccia",  "Command1", "cmdLogistica", "Command3"};
    // In reading order; of the colours, Tab stops at the chosen one only; the
    // plot comes last, for a screen reader to read what it shows.
    const QStringList farfalla = {"cmdEnd",   "Command2", "cmdVai", "Command1",
                                  "optRosso", "txtx0",    "pic1"};
    const QStringList farfallaChain = {"cmdEnd",    "Command2", "cmdVai",   "Command1", "optRosso",
                                       "optGiallo", "optBlu",   "optVerde", "txtx0",    "pic1"};
    for (const bool byTab : {false, true}) {
        const char* walk = byTab ? "Tab" : "focus chain";
        QTest::addRow("frmAttrattori, %s", walk) << "frmAttrattori" << byTab << attrattori << 6;
        QTest::addRow("FrmOscilla, %s", walk) << "FrmOscilla" << byTab << oscilla << 6;
        QTest::addRow("frm4, %s", walk)
            << "frm4" << byTab << (byTab ? farfalla : farfallaChain) << 4;
    }
}

// The first stop has the focus when the screen is shown; the walk comes back
// to it, and types nothing on the way.
void TstKeysAndButtons::focusOrder() {
    QFETCH(QString, screen);
    QFETCH(bool, byTab);
    QFETCH(QStringList, stops);
    QFETCH(int, buttons);

    AnyScreen s(screen);
    QVERIFY(s.frm);
    QWidget* first = s.control(stops.first());
    QVERIFY(first);
    QList<QWidget*> walked;
    if (!byTab)
        walked = focusChain(first, stops.size());
    QVERIFY(s.active());
    QCOMPARE(QApplication::focusWidget(), first);
    const QStringList textsBefore = texts(*s.frm);
    if (byTab) {
        walked = fixture::tabWalk();
        QCOMPARE(QApplication::focusWidget(), first); // back at the start
        QCOMPARE(texts(*s.frm), textsBefore);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), s.control(stops.last()));
    }
    QCOMPARE(namesOf(walked), stops);
    const auto all = s.frm->findChildren<platform::CommandButton*>();
    QCOMPARE(all.size(), buttons);
    for (platform::CommandButton* button : all)
        QVERIFY2(walked.contains(button), qPrintable(button->Caption()));
}

void TstKeysAndButtons::focusRingLeavesTheCaption_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("elsewhere"); // takes the focus from it

    for (const char* name :
         {"cmdAvanti", "CmdInizio", "CmdSpirale", "Command1", "CmdStop", "cmdEnd"})
        QTest::addRow("frmAttrattori.%s", name) << "frmAttrattori" << name << "Pic1";
    for (const char* name :
         {"CmdIndietro", "Command3", "cmdTraccia", "cmdLogistica", "Command1", "CmdFine"})
        QTest::addRow("FrmOscilla.%s", name) << "FrmOscilla" << name << "Picture1";
    // These buttons are the smallest of the program, 17 pixels high.
    for (const char* name : {"cmdEnd", "Command2", "cmdVai", "Command1"})
        QTest::addRow("frm4.%s", name) << "frm4" << name << "txtx0";
}

void TstKeysAndButtons::focusRingLeavesTheCaption() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, elsewhere);

    AnyScreen s(screen);
    QVERIFY(s.frm);
    QVERIFY(s.active());
    auto* pressed = s.frm->findChild<platform::CommandButton*>(button);
    QVERIFY(pressed);
    QVERIFY(s.control(elsewhere));
    const QString fault = fixture::focusRingFault(pressed, s.control(elsewhere));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstKeysAndButtons::buttonPress_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("bySpace"); // after Tab to it; else a left click
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("sent"); // signals of the screen
    QTest::addColumn<int>("ends");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("drawn");          // on one of its plots
    QTest::addColumn<QString>("stopCaption"); // of CmdStop; empty: none there

    const QStringList none;
    const QStringList toSensitivity = {"showSensitivityScreen"};
    for (const bool bySpace : {false, true}) {
        const char* input = bySpace ? "Space" : "click";
        const auto row = [&](const char* screen, const char* control,
                             const char* what) -> QTestData& {
            return QTest::addRow("%s %s, %s", screen, what, input)
                   << QString::fromLatin1(screen) << QString::fromLatin1(control) << bySpace;
        };
        row("frmAttrattori", "CmdStop", "Stop once")
            << 1 << none << 0 << false << false << "Riprendi";
        row("frmAttrattori", "CmdStop", "Stop twice") << 2 << none << 0 << false << false << "Stop";
        row("frmAttrattori", "cmdEnd", "FINE") << 1 << none << 1 << false << false << "Stop";
        row("frmAttrattori", "cmdAvanti", "Traccia attrattori")
            << 1 << toSensitivity << 0 << true << false << "Stop";
        row("FrmOscilla", "CmdIndietro", "Indietro")
            << 1 << QStringList{"showAttractorScreen"} << 0 << true << false << "";
        row("FrmOscilla", "Command3", "Effetto farfalla")
            << 1 << QStringList{"showButterflyScreen"} << 0 << true << false << "";
        row("FrmOscilla", "CmdFine", "Fine") << 1 << none << 1 << false << false << "";
        row("FrmOscilla", "cmdTraccia", "Traccia") << 1 << none << 0 << false << true << "";
        row("frm4", "cmdEnd", "FINE") << 1 << none << 1 << false << false << "";
        row("frm4", "Command2", "Indietro") << 1 << toSensitivity << 0 << true << false << "";
        row("frm4", "cmdVai", "VAI") << 1 << none << 0 << false << true << "";
    }
    // Space on a plot presses at its keyboard cursor, as a click there does.
    QTest::newRow("frmAttrattori start point at the cursor, Space")
        << "frmAttrattori"
        << "Pic1" << true << 1 << none << 0 << false << true << "Stop";
}

// No press starts a wait: the search has a button of its own.
void TstKeysAndButtons::buttonPress() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(bool, bySpace);
    QFETCH(int, presses);
    QFETCH(QStringList, sent);
    QFETCH(int, ends);
    QFETCH(bool, hidden);
    QFETCH(bool, drawn);
    QFETCH(QString, stopCaption);

    AnyScreen s(screen);
    QVERIFY(s.frm);
    QVERIFY(s.active());
    QWidget* target = s.control(control);
    QVERIFY(target);
    const ScreenSignals spies(*s.frm);
    const std::vector<QImage> before = plots(*s.frm);
    if (bySpace)
        QVERIFY(fixture::tabTo(target));
    for (int i = 0; i < presses; ++i) {
        if (bySpace)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(spies.sent(), sent);
    QCOMPARE(s.fake.ends, ends);
    QCOMPARE(s.frm->isHidden(), hidden);
    QCOMPARE(plots(*s.frm) != before, drawn);
    if (!stopCaption.isEmpty())
        QCOMPARE(fixture::control<platform::CommandButton>(*s.frm, "CmdStop")->Caption(),
                 stopCaption);
    QCOMPARE(s.fake.waits, 0);
}

QTEST_MAIN(TstKeysAndButtons)
#include "tst_keys_and_buttons.moc"
