// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The builder of screens from layout tables: names and members, places inside
// a container, stacking, tab order, caption holding, and the table faults it
// refuses to build.

#include "child_process.h"
#include "controls.h"
#include "line_control.h"
#include "picture_box.h"
#include "screen_layout.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

namespace {

// Carries the name of a table fault from tableFaultsStopTheProgram to the child process; main
// reads it back. Unset or empty, it means an ordinary test run.
constexpr char childModeVariable[] = "ATTRATTORI_TST_SCREEN_LAYOUT_CHILD";
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr FontSpec bold{FontFace::SansSerif, 8.25};
constexpr FontSpec courier{FontFace::Courier, 9.75};

// A small screen of each kind of row, with its typed members.
struct Screen {
    // The null defaults of the members are set before this body runs, so they cannot wipe out the
    // pointers that buildScreen fills in. Rows without a member, such as under and axisTip, are
    // reached by object name.
    Screen() {
        // Three lists go in: control rows, lines, and names in tab order. Places and sizes are in
        // twips, 15 to a pixel, so a width of 900 becomes 60. The tab list runs in another order
        // than the rows, so following the rows would fail tabOrderFollowsTheList.
        buildScreen(
            form,
            {
                {
                    commandButton("first", "Primo", {0, 0, 900, 300}, bold, Back{red}, first),
                    pictureBox("plot", {600, 600, 3000, 3000}, Back{black}, Fore{red},
                               Sunken3DBorder, plot),
                    label("marker", "", {300, 150, 45, 195}, bold, Fore{black}, AutoSize, marker)
                        .opaqueOn(Back{qRgb(224, 224, 224)})
                        .in("plot"),
                    label("under", "sotto", {0, 0, 600, 255}, bold, Fore{red}, OnBackground),
                    label("lowest", "ancora sotto", {0, 0, 600, 255}, bold, Fore{red},
                          OnBackground),
                    // Far too narrow for its caption.
                    label("held", "Una didascalia lunga", {0, 3900, 150, 30}, courier, Fore{red},
                          HoldsCaption),
                    label("link", "www.example.org", {0, 4200, 150, 30}, courier, Fore{red},
                          HoldsBoldCaption, link),
                    textBox("box", "0.5", {3000, 0, 900, 285}, bold, box),
                    frame("frame", "Colore", {0, 4500, 3000, 735}, bold, Back{black}, Fore{red}),
                    optionButton("option", "rosso", {120, 320, 1095, 195}, bold, Back{black},
                                 Fore{red})
                        .in("frame"),
                },
                {
                    {"axis", {0, 0}, {3000, 0}, red, 2, axis},
                    {"axisTip", {0, 0}, {150, 150}, red, 2},
                },
                {"plot", "link", "first", "box", "option"},
            });
    }
    // Parent of the controls, directly or through plot and frame, so it owns them; the pointers
    // below are borrowed and must not outlive it.
    QWidget form;
    CommandButton* first = nullptr;
    PictureBox* plot = nullptr;
    Label* marker = nullptr;
    Label* link = nullptr;
    QLineEdit* box = nullptr;
    LineControl* axis = nullptr;
};

// Children of the form from the lowest up, by name.
QStringList stacking(const QWidget& form) {
    QStringList names;
    // Qt keeps child widgets in stacking order, lowest first, and raising or lowering one moves it
    // within this list. Only direct children appear, so marker, inside plot, and option, inside
    // frame, are not listed.
    for (const QObject* child : form.children())
        names << child->objectName();
    return names;
}

// A table fault, built in a child process: it must stop the program.
int buildFaultyTable(const QByteArray& fault) {
    QWidget form;
    // A button row given this Label pointer still compiles, so the mismatch can be found only when
    // the table is built.
    Label* wrongType = nullptr;
    CommandButton* button = nullptr;
    // One button, named in the tab order; the branches below add a single row or tab entry to it.
    std::vector<ControlRow> rows = {
        commandButton("one", "Uno", {0, 0, 900, 300}, bold, Back{red}, button),
    };
    std::vector<const char*> tabOrder{"one"};
    // A fault name that no branch knows leaves the table as it is, so the child would return 0 and
    // the parent's test would fail rather than pass unnoticed.
    if (fault == "name")
        rows.push_back(label("one", "Due", {0, 300, 900, 300}, bold, Fore{red}, NoFlags));
    else if (fault == "member")
        rows.push_back(commandButton("two", "Due", {0, 300, 900, 300}, bold, Back{red}, wrongType));
    else if (fault == "container")
        rows.push_back(
            label("two", "Due", {0, 300, 900, 300}, bold, Fore{red}, NoFlags).in("nowhere"));
    else if (fault == "tab")
        tabOrder.push_back("one");
    else if (fault == "unknown tab")
        tabOrder.push_back("nowhere");
    else if (fault == "no tab")
        rows.push_back(textBox("two", "Due", {0, 300, 900, 300}, bold));
    else if (fault == "labelling")
        rows.push_back(
            label("two", "Due", {0, 300, 900, 300}, bold, Fore{red}, NoFlags).labelling("box"));
    else if (fault == "label of a button")
        rows.push_back(
            commandButton("two", "Due", {0, 300, 900, 300}, bold, Back{red}).labelling("one"));
    else if (fault == "link")
        rows.push_back(commandButton("two", "Due", {0, 300, 900, 300}, bold, Back{red}).asLink());
    else if (fault == "help")
        rows.push_back(commandButton("two", "Due", {0, 300, 900, 300}, bold, Back{red}).asHelp());
    buildScreen(form, {rows, {}, tabOrder});
    // Reached only when the builder accepted the table; the normal exit is what tells the parent
    // so.
    return 0;
}

} // namespace

class TstScreenLayout : public QObject {
    Q_OBJECT

private slots:
    void namesAndMembers();
    void placesInsideAContainer();
    void backgroundRowsAndLinesLieLowest();
    void tabOrderFollowsTheList();
    void labelsHoldTheirCaptions();
    void tableFaultsStopTheProgram_data();
    void tableFaultsStopTheProgram();
};

// Comparing pointers ties each typed member to the row of its name. findChild searches the whole
// tree, so marker is found although it lies inside plot.
void TstScreenLayout::namesAndMembers() {
    Screen s;
    QCOMPARE(s.form.findChild<CommandButton*>("first"), s.first);
    QCOMPARE(s.form.findChild<PictureBox*>("plot"), s.plot);
    QCOMPARE(s.form.findChild<Label*>("marker"), s.marker);
    QCOMPARE(s.form.findChild<QLineEdit*>("box"), s.box);
    QCOMPARE(s.form.findChild<LineControl*>("axis"), s.axis);
    QVERIFY(s.form.findChild<Label*>("under"));
    QVERIFY(s.form.findChild<LineControl*>("axisTip"));
    QCOMPARE(s.first->Caption(), QStringLiteral("Primo"));
    QCOMPARE(s.first->geometry(), QRect(0, 0, 60, 20));
    QCOMPARE(s.box->text(), QStringLiteral("0.5"));
    QCOMPARE(s.plot->ForeColor(), red);
    // The end of a line is converted like a place, 3000 / 15 = 200, while its width of 2 is kept
    // as given.
    QCOMPARE(s.axis->X2Y2(), QPoint(200, 0));
    QCOMPARE(s.axis->BorderWidth(), 2);
}

// Inside a picture box a row's place is counted from the client area, within
// the border; an option button lies in its frame.
void TstScreenLayout::placesInsideAContainer() {
    Screen s;
    QCOMPARE(s.marker->parentWidget(), s.plot);
    // The offset that the next check adds on both axes to 300 / 15 = 20 and 150 / 15 = 10.
    QCOMPARE(s.plot->borderWidth(), 2);
    QCOMPARE(s.marker->pos(), QPoint(20 + 2, 10 + 2));
    QVERIFY(s.marker->autoFillBackground());
    auto* option = s.form.findChild<QRadioButton*>("option");
    QVERIFY(option);
    QCOMPARE(option->parentWidget(), s.form.findChild<QGroupBox*>("frame"));
    // 120 / 15 = 8, and 320 / 15 = 21.33 comes out as 21. No border is added here, unlike in the
    // picture box.
    QCOMPARE(option->pos(), QPoint(8, 21));
}

// Among background labels, and among lines, the one listed first lies higher: under is above
// lowest, axis above axisTip. The lines lie below those labels, and the other controls follow
// above in the order of their rows.
void TstScreenLayout::backgroundRowsAndLinesLieLowest() {
    Screen s;
    // The ring of a focused plot goes over everything.
    QCOMPARE(stacking(s.form), (QStringList{"axisTip", "axis", "lowest", "under", "first", "plot",
                                            "held", "link", "box", "frame", "focusRing"}));
}

void TstScreenLayout::tabOrderFollowsTheList() {
    Screen s;
    // The link and the plot take the focus only as tab stops.
    QCOMPARE(s.plot->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(s.link->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(s.marker->focusPolicy(), Qt::NoFocus);
    s.form.show();
    // Without an active window focusWidget is null, and the Tab keys below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&s.form));
    QCOMPARE(QApplication::focusWidget(), s.plot);
    QList<QWidget*> order{s.plot};
    // plot is already in the list, so three Tabs give the first four of the five names; option is
    // not reached.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    QCOMPARE(order, (QList<QWidget*>{s.plot, s.link, s.first, s.box}));
}

void TstScreenLayout::labelsHoldTheirCaptions() {
    Screen s;
    auto* held = s.form.findChild<Label*>("held");
    QVERIFY(held);
    // The row asks for 150 by 30 twips, that is 10 by 2 pixels, so these checks hold only if the
    // label was enlarged to fit its caption.
    QVERIFY(held->width() >= held->sizeHint().width());
    QVERIFY(held->height() >= held->sizeHint().height());
    // Taken before the font turns bold. The later size hints are those of the bold caption, so the
    // room for it must have been there from the start, and the label must not change size.
    const QSize plain = s.link->size();
    s.link->setFontBold(true);
    QVERIFY(plain.width() >= s.link->sizeHint().width());
    QVERIFY(plain.height() >= s.link->sizeHint().height());
    QCOMPARE(s.link->size(), plain);
}

// The first column selects a branch of buildFaultyTable and must match its string exactly; the
// second is a piece of the text expected on standard error.
void TstScreenLayout::tableFaultsStopTheProgram_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("two rows of one name") << "name"
                                          << "two controls are named one";
    QTest::newRow("a member of another kind") << "member"
                                              << "the member for two";
    QTest::newRow("an unknown container") << "container"
                                          << "two lies in nowhere";
    QTest::newRow("a name twice in the tab order") << "tab"
                                                   << "the tab order names one twice";
    QTest::newRow("an unknown name in the tab order")
        << "unknown tab"
        << "the tab order names nowhere, which no row";
    QTest::newRow("a text box out of the tab order") << "no tab"
                                                     << "two takes the focus";
    QTest::newRow("a label of an unknown control") << "labelling"
                                                   << "two names box, and one of them is missing";
    QTest::newRow("a button as a label") << "label of a button"
                                         << "two names one, and one of them is missing or no label";
    QTest::newRow("a button as a link") << "link"
                                        << "two is a link and no label";
    QTest::newRow("a button as help text") << "help"
                                           << "two is help text and no label";
}

void TstScreenLayout::tableFaultsStopTheProgram() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QProcessEnvironment changes;
    changes.insert(QString::fromLatin1(childModeVariable), fault);
    // A stop in this process would take the remaining tests with it, so the table is built in a
    // child.
    const fixture::ChildResult child = fixture::runSelf(changes);
    QVERIFY(child.finished);
    // Here an orderly end is the failure: an empty unclean() means that the builder let the fault
    // through.
    QVERIFY2(!child.unclean().isEmpty(), "the faulty table was built");
    // The message shows which check stopped the child, since any other crash would be unclean too.
    QVERIFY2(child.err.contains(message.toUtf8()), child.err.constData());
}

int main(int argc, char** argv) {
    // Needed before the branch, because both the faulty table and the tests create widgets.
    QApplication app(argc, argv);
    const QByteArray mode = qgetenv(childModeVariable);
    // Must come before qExec: a child that ran the tests would start further children of its own.
    if (!mode.isEmpty())
        return buildFaultyTable(mode);
    TstScreenLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_layout.moc"
