// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The three screens as a screen reader meets them through Qt's accessibility
// interfaces: the role and name of every control, the plots' descriptions
// after each kind of drawing, the link, the message box, and the events that
// tell of a caption or a description that changed. The events are recorded
// only where Qt's accessibility is active (run under the accessibility bus
// by accessibility_events); offscreen those tests are skipped.

#include "accessibility.h"
#include "announcer.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "keyboard.h"
#include "line_control.h"
#include "orbit_value.h"
#include "running_program.h"
#include "services.h"
#include "site.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString pageUrl = QString::fromLatin1(config::siteUrl) + "/FRATTALI/farfalla.htm";

enum class Screen { Attractor, Sensitivity, Butterfly };

// A control as the tree shows it: its role and name, by its path of object names.
struct Seen {
    QAccessible::Role role;
    QString name;
    bool operator==(const Seen& other) const { return role == other.role && name == other.name; }
};
using Tree = std::map<QString, Seen>;

// Every accessible below the window, by its path. A text box's own parts (a
// scroll area's viewport and bars) are the box's business, not the screen's.
void walk(QAccessibleInterface* parent, const QString& path, Tree& tree) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        QVERIFY(child);
        QCOMPARE(parent->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), parent->object());
        const QString name = path + child->object()->objectName();
        tree[name] = {child->role(), child->text(QAccessible::Name)};
        if (child->role() != QAccessible::EditableText)
            walk(child, name + QLatin1Char('/'), tree);
    }
}

struct Recorded {
    QObject* object;
    QAccessible::Event type;
};
std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}
void record(QAccessibleEvent* event) {
    recorded().push_back({event->object(), event->type()});
}
QString listed() {
    QStringList out;
    for (const Recorded& e : recorded())
        out << QStringLiteral("%1 %2")
                   .arg(e.object ? e.object->objectName() : QString())
                   .arg(int(e.type), 0, 16);
    return out.join(QStringLiteral(", "));
}
int count(const QObject* object, QAccessible::Event type) {
    int n = 0;
    for (const Recorded& e : recorded())
        n += e.object == object && e.type == type ? 1 : 0;
    return n;
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString description(QWidget* widget) {
    return accessible(widget)->text(QAccessible::Description);
}

// The running program, in Italian unless told.
struct Program : fixture::RunningProgram {
    explicit Program(const QLocale& locale = QLocale(QLocale::Italian, QLocale::Italy))
        : RunningProgram(locale) {}
    QWidget& screen(Screen which) {
        switch (which) {
        case Screen::Attractor:
            return attrattori();
        case Screen::Sensitivity:
            return oscilla();
        case Screen::Butterfly:
            return farfalla();
        }
        return attrattori();
    }
    // A cobweb search from the start point, stopped so that it draws the given steps.
    void search(int steps) {
        fake.onWait = [this, steps](int wait) {
            // Wait 1 comes before step 1, wait k + 1 before step k.
            if (wait == steps + 1)
                attrattori().CmdStop_Click();
        };
        attrattori().CmdSpirale_Click();
        fake.runWaits();
        fake.onWait = nullptr;
        attrattori().CmdStop_Click(); // "Riprendi" back to "Stop"
    }

    QString seen; // a description read by a lesson while it ran, if it reads one
};

using Lesson = std::function<void(Program&)>;

} // namespace

Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Tree)
Q_DECLARE_METATYPE(Lesson)

class TstAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tree_data();
    void tree();
    void textBoxesAreLabelled_data();
    void textBoxesAreLabelled();
    void linkOpensItsPage();
    void plotsByKeys_data();
    void plotsByKeys();
    void helpTextIsTheScreensDescription_data();
    void helpTextIsTheScreensDescription();
    void descriptions_data();
    void descriptions();
    void descriptionsForgetADrawingGoneWithTheScreen();
    void announcements_data();
    void announcements();
    void announcementsReadLateKeepTheirWords();
    void messageBoxIsAnAlert();
    void focusedPlotOrOptionIsRinged_data();
    void focusedPlotOrOptionIsRinged();
    void captionChangesAreTold();
    void cursorMovesAreTold();
    void diagramsTellOnceWhenDone();

private:
    void needsActiveAccessibility();
};

void TstAccessibility::initTestCase() {
    platform::installAccessibility(); // as the program's start-up does
    QAccessible::installUpdateHandler(record);
    // Under the accessibility bus Qt's bridge turns active once it has found
    // the bus, which takes a turn of the event loop.
    (void)QAccessible::isActive();
    if (qEnvironmentVariableIsSet("ATTRATTORI_ACCESSIBILITY_BUS"))
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
                 "the accessibility bus runs, yet Qt's accessibility is not active");
}

void TstAccessibility::needsActiveAccessibility() {
    recorded().clear();
}

void TstAccessibility::tree_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Tree>("expected");
    QTest::addColumn<QStringList>("readingOrder"); // of the window's first and last children

    using R = QAccessible::Role;
    const R button = QAccessible::Button;
    const R label = QAccessible::StaticText;
    const R text = QAccessible::EditableText;
    // A plot is worked as a spin box of places (platform/accessibility.cpp).
    const R plot = QAccessible::SpinBox;
    const QString site = QString::fromLatin1(config::siteUrl);
    // Help texts are checked elsewhere: here they are named by their caption.
    const QString ownCaption = QStringLiteral("*");

    QTest::newRow("attractor screen")
        << Screen::Attractor << "Metodo degli attrattori e curva logistica - dal sito " + site
        << Tree{{"cmdAvanti", {button, "Traccia attrattori"}},
                {"Pic1", {plot, "Parabola e diagonale"}},
                {"Pic2", {plot, "Diagramma di biforcazione"}},
                {"Pic2/Lblx", {label, ""}},
                {"Label9(0)", {label, "y"}},
                {"Label9(1)", {label, "x"}},
                {"Label7(0)", {label, "O"}},
                {"Label8(0)", {label, "x"}},
                {"Label7(1)", {label, "2"}},
                {"Lbl3", {label, "3"}},
                {"Lbl35", {label, "3.5"}},
                {"Label8(1)", {label, "R"}},
                {"Label5", {label, "y="}},
                {"Text1", {text, "y="}},
                {"Label2", {label, "x(1-x)"}},
                {"Label4", {label, " x iniziale ="}},
                {"Label1", {label, "0"}},
                {"lblRis", {label, ""}},
                {"LblDiff", {label, ""}},
                {"CmdInizio", {button, "Disegna parabola"}},
                {"CmdSpirale", {button, "Cerca attrattore"}},
                {"Command1", {button, "Disegna Logistica"}},
                {"CmdStop", {button, "Stop"}},
                {"lblAttra", {label, ""}},
                {"cmdEnd", {button, "FINE"}},
                {"Label3", {label, "Tutte le informazioni sul sito"}},
                {"lblsito", {QAccessible::Link, site}},
                {"Label6", {label, ownCaption}}}
        << QStringList{"cmdAvanti", "Pic1", "Pic2", "Label9(0)", "Label3", "lblsito", "Label6"};

    QTest::newRow("sensitivity screen")
        << Screen::Sensitivity << "Attrattori e curva logistica - dal sito " + site
        << Tree{{"CmdIndietro", {button, "Indietro"}},
                {"Command3", {button, "Effetto farfalla"}},
                {"cmdTraccia", {button, "Traccia"}},
                {"cmdLogistica", {button, "Logistica"}},
                {"Command1", {button, "Cancella"}},
                {"CmdFine", {button, "Fine"}},
                {"Label1", {label, "R="}},
                {"txtR", {text, "R="}},
                {"Picture1", {plot, "Valore al centesimo passaggio"}},
                {"Picture1/lblpunto", {label, ""}},
                {"lblY(0)", {label, "0.2"}},
                {"lblY(1)", {label, "0.4"}},
                {"lblY(2)", {label, "0.6"}},
                {"lblY(3)", {label, "0.8"}},
                {"Label2", {label, "O"}},
                {"Label3", {label, "1"}},
                {"Label4", {label, ownCaption}},
                {"Label5", {label, ownCaption}}}
        << QStringList{"CmdIndietro", "Command3", "cmdTraccia", "Label3", "Label4", "Label5"};

    QTest::newRow("butterfly screen")
        << Screen::Butterfly << "Effetto farfalla - dal sito " + site
        << Tree{{"cmdEnd", {button, "FINE"}},
                {"Command2", {button, "Indietro"}},
                {"cmdVai", {button, "VAI"}},
                {"Command1", {button, "Cancella"}},
                {"Frame1", {QAccessible::Grouping, "Colore"}},
                {"Frame1/optRosso", {QAccessible::RadioButton, "rosso"}},
                {"Frame1/optGiallo", {QAccessible::RadioButton, "Giallo"}},
                {"Frame1/optBlu", {QAccessible::RadioButton, "Blu"}},
                {"Frame1/optVerde", {QAccessible::RadioButton, "Verde"}},
                {"Label1", {label, "Punto di partenza"}},
                {"txtx0", {text, "Punto di partenza"}},
                {"pic1", {plot, "Orbita per R = 4"}},
                {"pic1/lblpunto", {label, ""}},
                {"Label2", {label, ownCaption}}}
        << QStringList{"cmdEnd", "Command2", "cmdVai", "txtx0", "pic1", "Label2"};
}

// The window is a frame named by its caption; every control is in the tree
// with its role and name, and nothing else is: no axis line, no focus ring.
void TstAccessibility::tree() {
    QFETCH(Screen, screen);
    QFETCH(QString, caption);
    QFETCH(Tree, expected);
    QFETCH(QStringList, readingOrder);

    Program program;
    QWidget& form = program.screen(screen);
    QAccessibleInterface* window = accessible(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), caption);

    for (auto& [path, seen] : expected)
        if (seen.name == QLatin1String("*"))
            seen.name = fixture::control<QLabel>(form, qPrintable(path))->text();
    Tree tree;
    walk(window, QString(), tree);
    for (const auto& [path, seen] : tree) {
        const auto wanted = expected.find(path);
        QVERIFY2(wanted != expected.end(), qPrintable("not a control: " + path));
        QVERIFY2(seen.role == wanted->second.role,
                 qPrintable(path + QStringLiteral(": role %1").arg(int(seen.role), 0, 16)));
        QVERIFY2(seen.name == wanted->second.name, qPrintable(path + ": named " + seen.name));
    }
    QCOMPARE(tree.size(), expected.size());

    // Read in the layout's order, as the eye reads the screen, not in the
    // order the controls lie in.
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i)
        children << window->child(i)->object()->objectName();
    const qsizetype tail = readingOrder.size() / 2;
    QCOMPARE(children.first(readingOrder.size() - tail),
             readingOrder.first(readingOrder.size() - tail));
    QCOMPARE(children.last(tail), readingOrder.last(tail));

    // The lines are there, drawn, and out of the tree, for the mouse too.
    const auto lines = form.findChildren<platform::LineControl*>();
    QCOMPARE(lines.size(), screen == Screen::Attractor     ? 12
                           : screen == Screen::Sensitivity ? 6
                                                           : 0);
    for (platform::LineControl* line : lines) {
        QCOMPARE(window->indexOfChild(accessible(line)), -1);
        const QPoint middle = line->geometry().center();
        QAccessibleInterface* hit =
            window->childAt(form.mapToGlobal(middle).x(), form.mapToGlobal(middle).y());
        QVERIFY(hit == nullptr || hit->object() != line);
    }
}

void TstAccessibility::plotsByKeys_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("plot");
    QTest::addColumn<fixture::Keys>("keys"); // after Tab to the plot; the last presses
    QTest::addColumn<QString>("words");      // the plot's value before the press
    QTest::addColumn<QPointF>("at");         // the press, in the plot's scale
    QTest::addColumn<QString>("label");      // the label the press writes
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("handed"); // the R handed to the sensitivity screen, if any

    using fixture::Keys;
    const fixture::Key ret{Qt::Key_Return};
    const fixture::Key space{Qt::Key_Space};
    const fixture::Key home{Qt::Key_Home};
    const fixture::Key end{Qt::Key_End};
    const fixture::Key bigRight{Qt::Key_Right, Qt::ShiftModifier};
    // Pic1: 223 × 221 pixels under a 223 × 223 user scale.
    const float pic1Middle = static_cast<float>(110.0 * 223.0 / 221.0);
    QTest::newRow("Pic1 in the middle") << Screen::Attractor << "Pic1" << Keys{ret}
                                        << "x iniziale 0,5" << QPointF(111, pic1Middle) << "Label1"
                                        << "0,5"
                                        << "";
    QTest::newRow("Pic1 at its right edge, Space")
        << Screen::Attractor << "Pic1" << Keys{end, space} << "x iniziale 1,0"
        << QPointF(222, pic1Middle) << "Label1"
        << "1,0"
        << "";
    QTest::newRow("Pic1 21 from the left")
        << Screen::Attractor << "Pic1" << Keys{home, bigRight, bigRight, {Qt::Key_Right}, ret}
        << "x iniziale 0,1" << QPointF(21, pic1Middle) << "Label1"
        << "0,1"
        << "";
    Keys to357{home};
    for (int i = 0; i < 25; ++i)
        to357.push_back({Qt::Key_PageUp});
    to357.insert(to357.end(), {{Qt::Key_Right}, {Qt::Key_Right}, space});
    QTest::newRow("Pic2 in the middle")
        << Screen::Attractor << "Pic2" << Keys{ret} << "R = 3,00" << QPointF(160, 131) << "Lblx"
        << "R=3,00"
        << "3";
    QTest::newRow("Pic2 at R = 3,57")
        << Screen::Attractor << "Pic2" << to357 << "R = 3,57" << QPointF(252, 131) << "Lblx"
        << "R=3,57"
        << "3,57";
    QTest::newRow("Pic2 at its right edge") << Screen::Attractor << "Pic2" << Keys{end, ret}
                                            << "R = 3,99" << QPointF(320, 131) << "Lblx"
                                            << "R=3,99"
                                            << "3,99";
    QTest::newRow("Picture1 in the middle")
        << Screen::Sensitivity << "Picture1" << Keys{ret} << "punto di partenza 0,50, altezza 0,50"
        << QPointF(284, 184) << "lblpunto"
        << "0,50"
        << "";
    QTest::newRow("Picture1 at the top, further right")
        << Screen::Sensitivity << "Picture1" << Keys{end, bigRight, ret}
        << "punto di partenza 0,52, altezza 1,00" << QPointF(294, 0) << "lblpunto"
        << "1,00"
        << "";
    QTest::newRow("Picture1 on its last row")
        << Screen::Sensitivity << "Picture1" << Keys{home, space}
        << "punto di partenza 0,50, altezza 0,00" << QPointF(284, 368) << "lblpunto"
        << "0,00"
        << "";
    QTest::newRow("pic1 in the middle") << Screen::Butterfly << "pic1" << Keys{ret}
                                        << "altezza 0,50" << QPointF(253, 170) << "lblpunto"
                                        << "0,50"
                                        << "";
    QTest::newRow("pic1 three pages down")
        << Screen::Butterfly << "pic1"
        << Keys{{Qt::Key_PageDown}, {Qt::Key_PageDown}, {Qt::Key_PageDown}, ret} << "altezza 0,41"
        << QPointF(253, 200) << "lblpunto"
        << "0,41"
        << "";
    QTest::newRow("pic1 at the top") << Screen::Butterfly << "pic1" << Keys{end, ret}
                                     << "altezza 1,00" << QPointF(253, 0) << "lblpunto"
                                     << "1,00"
                                     << "";
}

// Each plot by keys alone, in Italian: the cursor's place is the plot's
// value in its own words (also its text, where Orca reads it), and Return or
// Space runs the plot's own MouseDown there, in its scale, with all it does.
void TstAccessibility::plotsByKeys() {
    QFETCH(Screen, screen);
    QFETCH(QString, plot);
    QFETCH(fixture::Keys, keys);
    QFETCH(QString, words);
    QFETCH(QPointF, at);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, handed);
    Program program;
    auto& form = static_cast<platform::Form&>(program.screen(screen));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* box = form.findChild<platform::PictureBox*>(plot);
    QVERIFY(box);
    QVERIFY(fixture::tabTo(box));
    QSignalSpy presses(box, &platform::PictureBox::MouseDown);
    const fixture::Keys moves(keys.begin(), keys.end() - 1);
    fixture::type(box, moves);
    QCOMPARE(presses.size(), 0);

    QAccessibleInterface* plotAccessible = accessible(box);
    QCOMPARE(plotAccessible->text(QAccessible::Value), words);
    QCOMPARE(plotAccessible->textInterface()->text(0, -1), words);
    QCOMPARE(plotAccessible->valueInterface()->currentValue().toInt(), box->cursorIndex());

    fixture::type(box, {keys.back()});
    QCOMPARE(presses.size(), 1);
    const QList<QVariant> press = presses.takeFirst();
    QCOMPARE(press.at(0).toInt(), 1);
    QCOMPARE(press.at(2).toFloat(), static_cast<float>(at.x()));
    QCOMPARE(press.at(3).toFloat(), static_cast<float>(at.y()));
    QCOMPARE(fixture::control<platform::Label>(form, qPrintable(label))->Caption(), caption);
    if (!handed.isEmpty()) {
        QCOMPARE(program.attrattoriUi().Text1->text(), handed);
        QCOMPARE(program.oscillaUi().txtR->text(), handed);
    }
    QCOMPARE(program.fake.waits, 0);
}

void TstAccessibility::helpTextIsTheScreensDescription_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QStringList>("labels"); // of the help text, in reading order
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::newRow("attractor screen")
        << Screen::Attractor << QStringList{"Label6"} << "Inserisci il coefficiente desiderato"
        << "al variare del punto di partenza";
    QTest::newRow("sensitivity screen, both parts")
        << Screen::Sensitivity << QStringList{"Label4", "Label5"} << "Il valore di R è lo stesso"
        << "al centesimo passaggio. Il bottone Effetto farfalla studia la dinamica caotica per "
           "R=4. Il bottone Logistica disegna la curva logistica.";
    QTest::newRow("butterfly screen")
        << Screen::Butterfly << QStringList{"Label2"} << "Scegli un colore"
        << "Si ha cioè una dinamica caotica";
}

// Orca reads a frame's description as the screen appears: the help text,
// which lies outside the tab order, is the description, the screen's own
// captions as they read then (the attractor screen writes its help at load).
void TstAccessibility::helpTextIsTheScreensDescription() {
    QFETCH(Screen, screen);
    QFETCH(QStringList, labels);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    Program program;
    QWidget& form = program.screen(screen);
    QStringList captions;
    for (const QString& name : labels)
        captions << fixture::control<QLabel>(form, qPrintable(name))->text();
    const QString described = accessible(&form)->text(QAccessible::Description);
    QCOMPARE(described, captions.join(QLatin1Char(' ')));
    QVERIFY2(described.startsWith(opening) && described.endsWith(ending), qPrintable(described));
    // The labels stay in the tree for a review of the screen.
    for (const QString& name : labels)
        QVERIFY(accessible(&form)->indexOfChild(
                    accessible(fixture::control<QLabel>(form, qPrintable(name)))) >= 0);
}

void TstAccessibility::textBoxesAreLabelled_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("y=") << Screen::Attractor << "Text1"
                        << "Label5";
    QTest::newRow("R=") << Screen::Sensitivity << "txtR"
                        << "Label1";
    QTest::newRow("Punto di partenza") << Screen::Butterfly << "txtx0"
                                       << "Label1";
}

// The label beside a box names it as a relation too, which a screen reader
// follows from either end; the box's text stays its value.
void TstAccessibility::textBoxesAreLabelled() {
    QFETCH(Screen, screen);
    QFETCH(QString, box);
    QFETCH(QString, label);
    Program program;
    QWidget& form = program.screen(screen);
    QAccessibleInterface* boxInterface =
        accessible(fixture::control<QWidget>(form, qPrintable(box)));
    QAccessibleInterface* labelInterface =
        accessible(fixture::control<QWidget>(form, qPrintable(label)));
    // In Qt's words: the label is the box's Label, the box is Labelled by it.
    const auto labels = boxInterface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), labelInterface->object());
    const auto labelled = labelInterface->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), boxInterface->object());
    QVERIFY(!boxInterface->text(QAccessible::Value).isEmpty());
    QVERIFY(boxInterface->text(QAccessible::Value) != boxInterface->text(QAccessible::Name));
}

// The link: its caption as its name, its page as its description, and a press
// action that opens the page as a click does, each time it is pressed.
void TstAccessibility::linkOpensItsPage() {
    Program program;
    QAccessibleInterface* link = accessible(program.attrattoriUi().lblsito);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), program.attrattoriUi().lblsito->Caption());
    QCOMPARE(link->text(QAccessible::Description), pageUrl);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    QVERIFY(program.fake.urls.empty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(program.fake.urls, (std::vector<QUrl>{QUrl(pageUrl), QUrl(pageUrl)}));
    // Its other action only moves the focus.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(program.fake.urls.size(), std::size_t{2});
    QVERIFY(program.fake.messages.isEmpty());
    // The other labels stay plain text.
    QCOMPARE(accessible(program.attrattoriUi().Label3)->role(), QAccessible::StaticText);
}

void TstAccessibility::descriptions_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("plot");
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("expected");

    const auto parabola = [](Program& p, const QString& r) {
        p.attrattoriUi().Text1->setText(r);
        p.attrattori().CmdInizio_Click();
    };

    QTest::newRow("Pic1 at start")
        << Screen::Attractor << "Pic1" << Lesson([](Program&) {}) << "Nessun disegno";
    QTest::newRow("Pic2 at start") << Screen::Attractor << "Pic2" << Lesson([](Program&) {})
                                   << "Diagramma di biforcazione in grigio";
    QTest::newRow("parabola") << Screen::Attractor << "Pic1"
                              << Lesson([=](Program& p) { parabola(p, "3,2"); })
                              << "Parabola per R = 3,2 con la diagonale";
    // x0 = 100 / 223 = 0.448..., which "x iniziale" shows as 0,4.
    QTest::newRow("start point") << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
        parabola(p, "3,2");
        p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
    }) << "Parabola per R = 3,2 con la diagonale; punto di partenza 0,4";
    QTest::newRow("cobweb")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               parabola(p, "3,2");
               p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
               p.search(12);
           })
        << "Parabola per R = 3,2 con la diagonale; ragnatela di 12 passi dal punto 0,4; nessun "
           "ciclo trovato";
    QTest::newRow("cobweb's 2-cycle")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               parabola(p, "3,2");
               p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
               p.search(40);
           })
        << "Parabola per R = 3,2 con la diagonale; ragnatela di 40 passi dal punto 0,4; alterna 2 "
           "valori: 0,513 e 0,799";
    // 22 / 223: the search ends by itself at step 32.
    QTest::newRow("cobweb settled")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               parabola(p, "2,5");
               p.attrattori().Pic1_MouseDown(1, 0, 22, 50);
               p.attrattori().CmdSpirale_Click();
               p.fake.runWaits();
           })
        << "Parabola per R = 2,5 con la diagonale; ragnatela di 32 passi dal punto 0,1; si è "
           "fermata su 0,6000";
    // Read during the first wait, when only the first two segments are drawn.
    QTest::newRow("cobweb's first segments")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               parabola(p, "2");
               p.fake.onWait = [&p](int wait) {
                   if (wait == 1)
                       p.seen = description(p.attrattoriUi().Pic1);
               };
               p.attrattori().CmdSpirale_Click();
               p.fake.runWaits();
               p.fake.onWait = nullptr;
           })
        << "Parabola per R = 2 con la diagonale; inizio "
           "della ragnatela dal punto 0,0";
    QTest::newRow("cobweb from an earlier point")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
               p.search(1);
               p.attrattori().Pic1_MouseDown(1, 0, 200, 50);
           })
        << "Punto di partenza 0,9; ragnatela di 1 "
           "passo dal punto 0,4; nessun ciclo trovato";
    QTest::newRow("parabola again clears the cobweb")
        << Screen::Attractor << "Pic1" << Lesson([=](Program& p) {
               parabola(p, "3,2");
               p.search(3);
               parabola(p, "2,5");
           })
        << "Parabola per R = 2,5 con la diagonale";
    QTest::newRow("cobweb's points on Pic2")
        << Screen::Attractor << "Pic2" << Lesson([=](Program& p) {
               parabola(p, "3,2");
               p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
               p.search(12);
           })
        << "Diagramma di biforcazione in grigio; 12 valori "
           "della ragnatela sopra R = 3,2";
    QTest::newRow("diagram") << Screen::Attractor << "Pic2" << Lesson([=](Program& p) {
        parabola(p, "3,2");
        p.search(2);
        p.attrattori().Command1_Click();
    }) << "Diagramma di biforcazione disegnato";
    // X = 252 of 321 columns: R = 3.57.
    QTest::newRow("chosen R") << Screen::Attractor << "Pic2" << Lesson([](Program& p) {
        p.attrattori().Command1_Click();
        p.attrattori().Pic2_MouseDown(1, 0, 252, 100);
    }) << "Diagramma di biforcazione disegnato; scelto R = 3,57";
    QTest::newRow("decimal point") << Screen::Attractor << "Pic2" << Lesson([](Program& p) {
        p.attrattori().Pic2_MouseDown(1, 0, 252, 100);
    }) << "Diagramma di biforcazione in grigio; scelto R = 3.57";

    QTest::newRow("Picture1 at start")
        << Screen::Sensitivity << "Picture1" << Lesson([](Program&) {}) << "Nessun disegno";
    QTest::newRow("trace") << Screen::Sensitivity << "Picture1" << Lesson([](Program& p) {
        p.attrattori().Pic2_MouseDown(1, 0, 252, 100);
        p.oscilla().cmdTraccia_Click();
    }) << "Traccia per R = 3,57, valori da 0,34 a 0,89";
    QTest::newRow("trace at R = 2") << Screen::Sensitivity << "Picture1"
                                    << Lesson([](Program& p) { p.oscilla().cmdTraccia_Click(); })
                                    << "Traccia per R = 2, ogni valore 0,50";
    QTest::newRow("traces and the coloured diagram")
        << Screen::Sensitivity << "Picture1" << Lesson([](Program& p) {
               p.oscilla().cmdTraccia_Click();
               p.oscilla().cmdLogistica_Click();
               p.oscillaUi().txtR->setText("3,9");
               p.oscilla().Picture1_MouseDown(1, 0, 100, 100);
           })
        << "Diagramma di biforcazione a colori; 2 tracce, l'ultima per R = 3,9, valori da 0,10 a "
           "0,97";
    QTest::newRow("Cancella") << Screen::Sensitivity << "Picture1" << Lesson([](Program& p) {
        p.oscilla().cmdTraccia_Click();
        p.oscilla().cmdLogistica_Click();
        p.oscilla().Command1_Click();
    }) << "Nessun disegno";

    QTest::newRow("pic1 at start")
        << Screen::Butterfly << "pic1" << Lesson([](Program&) {}) << "Nessuna orbita";
    QTest::newRow("two orbits")
        << Screen::Butterfly << "pic1" << Lesson([](Program& p) {
               p.farfalla().cmdVai_Click();
               p.farfallaUi().optVerde->setChecked(true);
               p.farfallaUi().txtx0->setText("0,1231");
               p.farfalla().cmdVai_Click();
           })
        << "2 orbite: rosso da 0,123, verde da 0,1231; le ultime 2 si separano di più di 0,1 al "
           "passo 10";
    QTest::newRow("a start point that draws nothing")
        << Screen::Butterfly << "pic1" << Lesson([](Program& p) {
               p.farfallaUi().optBlu->setChecked(true);
               p.farfalla().cmdVai_Click();
               p.farfallaUi().txtx0->setText("2");
               p.farfalla().cmdVai_Click();
           })
        << "1 orbita: blu da 0,123";
    QTest::newRow("many orbits")
        << Screen::Butterfly << "pic1" << Lesson([](Program& p) {
               for (QRadioButton* option :
                    {p.farfallaUi().optRosso, p.farfallaUi().optGiallo, p.farfallaUi().optBlu,
                     p.farfallaUi().optVerde, p.farfallaUi().optRosso, p.farfallaUi().optGiallo}) {
                   option->setChecked(true);
                   p.farfalla().cmdVai_Click();
               }
           })
        << QStringLiteral("6 orbite, le ultime 4: blu da 0,123, verde da 0,123, rosso da 0,123, "
                          "giallo da 0,123; le ultime 2 non si separano di più di 0,1 in %1 passi")
               .arg(logistic::orbitSteps);
    QTest::newRow("Cancella on the butterfly screen")
        << Screen::Butterfly << "pic1" << Lesson([](Program& p) {
               p.farfalla().cmdVai_Click();
               p.farfalla().Command1_Click();
           })
        << "Nessuna orbita";
}

// What each kind of drawing leaves in its plot's description, with the
// system's decimal separator, as the captions have it, and the hint to hear it.
void TstAccessibility::descriptions() {
    QFETCH(Screen, screen);
    QFETCH(QString, plot);
    QFETCH(Lesson, lesson);
    QFETCH(QString, expected);

    const bool comma = !QString(QTest::currentDataTag()).contains("decimal point");
    Program program(comma ? QLocale(QLocale::Italian, QLocale::Italy)
                          : QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget& form = program.screen(screen);
    lesson(program);
    // Every plot's description ends with how to hear it.
    QCOMPARE(program.seen.isEmpty() ? description(fixture::control<QWidget>(form, qPrintable(plot)))
                                    : program.seen,
             expected + QStringLiteral("; H per ascoltare"));
}

// A screen shown again shows its plots erased, and their descriptions say so;
// drawn again, they tell only of the new drawing.
void TstAccessibility::announcements_data() {
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("parabola") << Lesson([](Program& p) {
        p.attrattoriUi().Text1->setText("3,2");
        p.attrattori().CmdInizio_Click();
    }) << QStringList{"Parabola per R = 3,2 con la diagonale"};
    QTest::newRow("start point and R chosen") << Lesson([](Program& p) {
        p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
        p.attrattori().Pic2_MouseDown(1, 0, 252, 100);
    }) << QStringList{"x iniziale 0,4", "R = 3,57"};
    QTest::newRow("diagram") << Lesson([](Program& p) { p.attrattori().Command1_Click(); })
                             << QStringList{"Diagramma di biforcazione disegnato"};
    QTest::newRow("Stop, Riprendi") << Lesson([](Program& p) {
        p.attrattori().CmdStop_Click();
        p.attrattori().CmdStop_Click();
    }) << QStringList{"Riprendi", "Stop"};
    // 22 / 223 at R = 2.5: 32 steps, then the attractor.
    QTest::newRow("search finds the attractor") << Lesson([](Program& p) {
        p.attrattoriUi().Text1->setText("2,5");
        p.attrattori().Pic1_MouseDown(1, 0, 22, 50);
        p.attrattori().CmdSpirale_Click();
        p.fake.runWaits();
    }) << QStringList{"x iniziale 0,1",   "Ricerca dell'attrattore per R = 2,5 dal punto 0,1",
                      "Passo 10: 0,5999", "Passo 20: 0,6000",
                      "Passo 30: 0,6000", "Attrattore trovato al passo 32: 0,6000"};
    QTest::newRow("search stopped") << Lesson([](Program& p) {
        p.attrattoriUi().Text1->setText("3,2");
        p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
        p.search(12);
    }) << QStringList{"x iniziale 0,4",
                      "Ricerca dell'attrattore per R = 3,2 dal punto 0,4",
                      "Passo 10: 0,5131",
                      "Riprendi",
                      "Ricerca fermata al passo 12: 0,5130; nessun ciclo trovato",
                      "Stop"};
    // Every tenth step, on the same side of the 2-cycle.
    QStringList fullSearch{"x iniziale 0,4", "Ricerca dell'attrattore per R = 3,2 dal punto 0,4",
                           "Passo 10: 0,5131"};
    for (int step = 20; step < 399; step += 10)
        fullSearch << QStringLiteral("Passo %1: 0,5130").arg(step);
    fullSearch << "Ricerca finita dopo 399 passi: 0,7995; alterna 2 valori: 0,513 e 0,799";
    QTest::newRow("search of 399 steps") << Lesson([](Program& p) {
        p.attrattoriUi().Text1->setText("3,2");
        p.attrattori().Pic1_MouseDown(1, 0, 100, 50);
        p.attrattori().CmdSpirale_Click();
        p.fake.runWaits();
    }) << fullSearch;
    QTest::newRow("search stopped before its first step")
        << Lesson([](Program& p) { p.search(1); })
        << QStringList{"Ricerca dell'attrattore per R = 2 dal punto 0,0", "Riprendi",
                       "Attrattore trovato al passo 1: 0,0000", "Stop"};

    QTest::newRow("trace") << Lesson([](Program& p) { p.oscilla().cmdTraccia_Click(); })
                           << QStringList{"Traccia per R = 2, ogni valore 0,50"};
    QTest::newRow("marker on the trace")
        << Lesson([](Program& p) { p.oscilla().Picture1_MouseDown(1, 0, 100, 184); })
        << QStringList{"Traccia per R = 2, ogni valore 0,50",
                       "altezza 0,50; Traccia per R = 2, ogni valore 0,50"};
    QTest::newRow("coloured diagram, Cancella") << Lesson([](Program& p) {
        p.oscilla().cmdLogistica_Click();
        p.oscilla().Command1_Click();
    }) << QStringList{"Diagramma di biforcazione a colori", "Nessun disegno"};

    QTest::newRow("two orbits, the marker, Cancella")
        << Lesson([](Program& p) {
               p.farfalla().cmdVai_Click();
               p.farfallaUi().txtx0->setText("0,1231");
               p.farfalla().cmdVai_Click();
               p.farfalla().pic1_MouseDown(1, 0, 10, 170);
               p.farfalla().Command1_Click();
           })
        << QStringList{"1 orbita: rosso da 0,123",
                       "2 orbite: rosso da 0,123, rosso da 0,1231; le ultime 2 si separano di più "
                       "di 0,1 al passo 10",
                       "altezza 0,50", "Nessuna orbita"};
}

// What each action says at once to a screen reader, in order, whatever has
// the focus.
void TstAccessibility::announcements() {
    QFETCH(Lesson, lesson);
    QFETCH(QStringList, expected);

    Program program;
    QStringList heard;
    for (QWidget* screen :
         {static_cast<QWidget*>(&program.attrattori()), static_cast<QWidget*>(&program.oscilla()),
          static_cast<QWidget*>(&program.farfalla())}) {
        auto* announcer = screen->findChild<platform::Announcer*>();
        QVERIFY(announcer);
        connect(announcer, &platform::Announcer::announced,
                [&heard](const QString& text) { heard << text; });
    }
    lesson(program);
    QCOMPARE(heard, expected);
}

// Orca reads a notification's words when it comes to the event, which may
// be after the next words are out: "Riprendi", then the search's end, then
// "Stop", read only once all three are sent, are still three texts, from
// three objects (Orca drops a waiting "shown" of an object shown again).
void TstAccessibility::announcementsReadLateKeepTheirWords() {
    if (!QAccessible::isActive())
        QSKIP("Qt's accessibility is not active here (offscreen): run by accessibility_events");
    Program program;
    program.attrattoriUi().Text1->setText("3,2");
    program.attrattori().Pic1_MouseDown(1, 0, 100, 50);
    recorded().clear();
    program.search(12);
    std::vector<QObject*> shown;
    for (const Recorded& e : recorded())
        if (e.type == QAccessible::ObjectShow && qobject_cast<platform::Notice*>(e.object))
            shown.push_back(e.object);
    QVERIFY(shown.size() >= 3);
    const std::vector<QObject*> last(shown.end() - 3, shown.end());
    QStringList read;
    for (QObject* notice : last)
        read << accessible(notice)->text(QAccessible::Name);
    QCOMPARE(read,
             (QStringList{"Riprendi", "Ricerca fermata al passo 12: 0,5130; nessun ciclo trovato",
                          "Stop"}));
    QVERIFY(last[0] != last[1] && last[1] != last[2] && last[0] != last[2]);
    QAccessibleInterface* notice = accessible(last[0]);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->parent()->object(), &program.attrattori());
}

void TstAccessibility::descriptionsForgetADrawingGoneWithTheScreen() {
    Program program;
    frmAttrattori& attrattori = program.attrattori();
    const fixture::AttractorControls attrattoriUi(attrattori);
    attrattori.Show();
    attrattoriUi.Text1->setText("3,2");
    attrattori.CmdInizio_Click();
    attrattori.Command1_Click();
    attrattori.cmdAvanti_Click();
    FrmOscilla& oscilla = program.oscilla();
    const fixture::SensitivityControls oscillaUi(oscilla);
    oscilla.cmdTraccia_Click();
    oscilla.Command3_Click();
    frm4& farfalla = program.farfalla();
    const fixture::ButterflyControls farfallaUi(farfalla);
    farfalla.cmdVai_Click();
    QCOMPARE(description(farfallaUi.pic1), "1 orbita: rosso da 0,123; H per ascoltare");
    farfalla.Command2_Click();
    QCOMPARE(description(oscillaUi.Picture1), "Nessun disegno; H per ascoltare");
    oscilla.CmdIndietro_Click();
    QCOMPARE(description(attrattoriUi.Pic1), "Nessun disegno; H per ascoltare");
    QCOMPARE(description(attrattoriUi.Pic2),
             "Diagramma di biforcazione in grigio; H per ascoltare");
    attrattori.Pic1_MouseDown(1, 0, 100, 50);
    QCOMPARE(description(attrattoriUi.Pic1), "Punto di partenza 0,4; H per ascoltare");
    oscilla.Command3_Click();
    QCOMPARE(description(farfallaUi.pic1), "Nessuna orbita; H per ascoltare");
}

// The program's one warning is an alert, which a screen reader reads at once.
void TstAccessibility::messageBoxIsAnAlert() {
    platform::installServices(nullptr);
    bool closed = false;
    platform::showMessage(QString::fromUtf8(rangeWarning), [&closed] { closed = true; });
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(accessible(box)->role(), QAccessible::AlertMessage);
    QCOMPARE(box->text(), QString::fromUtf8(rangeWarning));
    QVERIFY(!closed);
    box->accept();
    QVERIFY(closed);
}

void TstAccessibility::focusedPlotOrOptionIsRinged_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("Pic1") << Screen::Attractor << "Pic1";
    QTest::newRow("Pic2") << Screen::Attractor << "Pic2";
    QTest::newRow("Picture1") << Screen::Sensitivity << "Picture1";
    QTest::newRow("pic1") << Screen::Butterfly << "pic1";
    QTest::newRow("optRosso") << Screen::Butterfly << "optRosso";
}

// A plot draws no focus of its own: a ring of black and white dots two
// pixels wide goes round it on the navy background while it has the focus,
// and nothing else of the screen changes. An option button's faint focus of
// its own gets a ring of one pixel round its indicator and caption, as its
// neighbour lies close.
void TstAccessibility::focusedPlotOrOptionIsRinged() {
    QFETCH(Screen, screen);
    QFETCH(QString, control);
    Program program;
    QWidget& form = program.screen(screen);
    static_cast<platform::Form&>(form).Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* focusable = fixture::control<QWidget>(form, qPrintable(control));
    const bool plot = qobject_cast<platform::PictureBox*>(focusable) != nullptr;
    // The control that had the focus loses its own ring.
    QWidget* previous = QApplication::focusWidget();
    QVERIFY(previous && previous != focusable);
    const QRect previousPlace(previous->mapTo(&form, QPoint(0, 0)), previous->size());
    const QSize size =
        plot ? focusable->size() : focusable->sizeHint().boundedTo(focusable->size());
    const QRect place(focusable->mapTo(&form, QPoint(0, 0)), size);
    const QRect outer = plot ? place.adjusted(-2, -2, 2, 2) : place;
    const QRect inner = plot ? place : place.adjusted(1, 1, -1, -1);
    // Inside, a plot shows its keyboard cursor (tst_picture_box checks it).
    QRect cursorArea;
    if (plot) {
        const auto* box = static_cast<platform::PictureBox*>(focusable);
        const QPoint centre =
            place.topLeft() + QPoint(box->borderWidth(), box->borderWidth()) + box->cursorPixel();
        cursorArea = QRect(centre - QPoint(9, 9), QSize(19, 19));
    }
    const QImage before = form.grab().toImage();
    focusable->setFocus();
    QVERIFY(focusable->hasFocus());
    const QImage focused = form.grab().toImage();
    int black = 0;
    int white = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QPoint p(x, y);
            if (outer.contains(p) && !inner.contains(p)) {
                black += focused.pixel(p) == qRgb(0, 0, 0) ? 1 : 0;
                white += focused.pixel(p) == qRgb(255, 255, 255) ? 1 : 0;
            } else if (!previousPlace.contains(p) && !cursorArea.contains(p) &&
                       (plot || !inner.contains(p))) {
                QCOMPARE(focused.pixel(p), before.pixel(p));
            }
        }
    const int ring = outer.width() * outer.height() - inner.width() * inner.height();
    QCOMPARE(black + white, ring);
    QVERIFY(black > ring / 3 && white > ring / 3);
    // Gone with the focus.
    previous->setFocus();
    QCOMPARE(form.grab().toImage(), before);
}

// Each new caption of the labels that change is told once, a caption set
// again unchanged not at all: so a screen reader can speak each cobweb step.
// Orca speaks the focused plot's words when its value changes: each move of
// the cursor tells it once, a key against the edge not at all.
void TstAccessibility::cursorMovesAreTold() {
    if (!QAccessible::isActive())
        QSKIP("Qt's accessibility is not active here (offscreen): run by accessibility_events");
    Program program;
    frmAttrattori& a = program.attrattori();
    const fixture::AttractorControls aUi(a);
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QVERIFY(fixture::tabTo(aUi.Pic2));
    recorded().clear();
    fixture::type(aUi.Pic2, {{Qt::Key_Right}, {Qt::Key_End}, {Qt::Key_Right}, {Qt::Key_Up}});
    QVERIFY2(count(aUi.Pic2, QAccessible::ValueChanged) == 3, qPrintable(listed()));
    QCOMPARE(accessible(aUi.Pic2)->text(QAccessible::Value), QStringLiteral("R = 3,99"));
}

void TstAccessibility::captionChangesAreTold() {
    if (!QAccessible::isActive())
        QSKIP("Qt's accessibility is not active here (offscreen): run by accessibility_events");
    Program program;
    frmAttrattori& a = program.attrattori();
    const fixture::AttractorControls aUi(a);
    aUi.Text1->setText("3,2");
    a.CmdInizio_Click();
    recorded().clear();
    a.Pic1_MouseDown(1, 0, 100, 50);
    QVERIFY2(count(aUi.Label1, QAccessible::NameChanged) == 1, qPrintable(listed()));
    a.Pic1_MouseDown(1, 0, 99, 50); // 0,4 again
    QCOMPARE(count(aUi.Label1, QAccessible::NameChanged), 1);
    recorded().clear();
    program.search(12);
    QCOMPARE(count(aUi.lblRis, QAccessible::NameChanged), 12);
    QCOMPARE(count(aUi.LblDiff, QAccessible::NameChanged), 12);
    QCOMPARE(count(aUi.CmdStop, QAccessible::NameChanged), 2); // Riprendi, Stop
    QCOMPARE(count(aUi.lblAttra, QAccessible::NameChanged), 0);
    // R = 2 from 0,4 settles within a few steps: "Attrattore trovato".
    aUi.Text1->setText("2");
    a.CmdInizio_Click();
    recorded().clear();
    a.CmdSpirale_Click();
    program.fake.runWaits();
    QCOMPARE(aUi.lblAttra->Caption(), QStringLiteral("Attrattore trovato"));
    QCOMPARE(count(aUi.lblAttra, QAccessible::NameChanged), 1);
    QCOMPARE(count(aUi.lblRis, QAccessible::NameChanged),
             aUi.lblRis->Caption().section('=', 0, 0).mid(1).trimmed().toInt());
    recorded().clear();
    a.Pic2_MouseDown(1, 0, 252, 100);
    QCOMPARE(count(aUi.Lblx, QAccessible::NameChanged), 1);
    FrmOscilla& o = program.oscilla();
    const fixture::SensitivityControls oUi(o);
    recorded().clear();
    o.Picture1_MouseDown(1, 0, 100, 184);
    QCOMPARE(oUi.lblpunto->Caption(), QStringLiteral("0,50"));
    QCOMPARE(count(oUi.lblpunto, QAccessible::NameChanged), 1);
    frm4& f = program.farfalla();
    const fixture::ButterflyControls fUi(f);
    recorded().clear();
    f.pic1_MouseDown(1, 0, 100, 170);
    QCOMPARE(count(fUi.lblpunto, QAccessible::NameChanged), 1);
    // No label has a fixed name that would hide its caption.
    for (QLabel* label : a.findChildren<QLabel*>())
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
}

// A diagram tells nothing while it draws, and once when it is done: its
// plot's new description, then its screen's announcement of it.
void TstAccessibility::diagramsTellOnceWhenDone() {
    if (!QAccessible::isActive())
        QSKIP("Qt's accessibility is not active here (offscreen): run by accessibility_events");
    Program program;
    const auto announced = [](const Recorded& e) {
        return qobject_cast<platform::Notice*>(e.object) != nullptr &&
               e.type == QAccessible::ObjectShow;
    };
    const auto only = [&](QObject* plot) {
        const bool once = recorded().size() == 2 && recorded().front().object == plot &&
                          recorded().front().type == QAccessible::DescriptionChanged &&
                          announced(recorded().back());
        if (!once)
            qWarning("told: %s", qPrintable(listed()));
        return once;
    };
    frmAttrattori& a = program.attrattori();
    const fixture::AttractorControls aUi(a);
    recorded().clear();
    a.Command1_Click();
    QVERIFY(only(aUi.Pic2));
    recorded().clear();
    a.Command1_Click(); // the same diagram again: no new description, but the button says it drew
    QVERIFY(recorded().size() == 1 && announced(recorded().front()));
    FrmOscilla& o = program.oscilla();
    const fixture::SensitivityControls oUi(o);
    recorded().clear();
    o.cmdLogistica_Click();
    QVERIFY(only(oUi.Picture1));
    recorded().clear();
    o.cmdTraccia_Click();
    // The trace first writes txtR back with points, which its box tells as text.
    recorded().erase(std::remove_if(recorded().begin(), recorded().end(),
                                    [&](const Recorded& e) { return e.object == oUi.txtR; }),
                     recorded().end());
    QVERIFY(only(oUi.Picture1));
    frm4& f = program.farfalla();
    const fixture::ButterflyControls fUi(f);
    recorded().clear();
    f.cmdVai_Click();
    QVERIFY(only(fUi.pic1));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
