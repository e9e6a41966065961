// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell: start-up, creation on first touch, navigation, the
// hand-off of a chosen R, the end buttons and the windows themselves.

#include "child_process.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "running_program.h"
#include "screen_registry.h"
#include "services.h"
#include "site.h"
#include "window_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr char childModeVariable[] = "ATTRATTORI_TST_APP_CHILD";

// Visible screens, in a fixed order, by caption start.
QStringList visibleScreens(ScreenRegistry& screens) {
    QStringList out;
    if (screens.attrattori().isVisible())
        out << QStringLiteral("attrattori");
    if (screens.hasOscilla() && screens.oscilla().isVisible())
        out << QStringLiteral("oscilla");
    if (screens.hasFarfalla() && screens.farfalla().isVisible())
        out << QStringLiteral("farfalla");
    return out;
}

void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The buttons that act with a click, by screen: where each leads, or empty
// for an end button.
struct ActingButton {
    const char* screen;
    const char* name;
    const char* caption;
    const char* leadsTo;
};
constexpr ActingButton actingButtons[] = {
    {"attrattori", "cmdAvanti", "Traccia attrattori", "oscilla"},
    {"attrattori", "cmdEnd", "FINE", ""},
    {"oscilla", "CmdIndietro", "Indietro", "attrattori"},
    {"oscilla", "Command3", "Effetto farfalla", "farfalla"},
    {"oscilla", "CmdFine", "Fine", ""},
    {"farfalla", "Command2", "Indietro", "oscilla"},
    {"farfalla", "cmdEnd", "FINE", ""},
};

// Input as the window system hands it over: queued for the window of the
// screen it was meant for, and read only when the event loop next runs,
// whatever became of that screen meanwhile. Each event is made when it is
// read, as Qt makes those of the window system.
template <typename Deliver> void queueFor(QWidget& screen, Deliver deliver) {
    QWindow* window = screen.windowHandle();
    QMetaObject::invokeMethod(
        window, [window, deliver] { deliver(window); }, Qt::QueuedConnection);
}
void queueMouse(QWidget* control, QEvent::Type type) {
    const fixture::WindowPoint point = fixture::windowPoint(control, control->rect().center());
    queueFor(*control->window(), [=](QWindow*) { fixture::sendLeftButton(point, type); });
}
void queueClick(QWidget* control) {
    queueMouse(control, QEvent::MouseButtonPress);
    queueMouse(control, QEvent::MouseButtonRelease);
}
// A key pressed and let go while the screen has the keyboard: it reaches
// whatever control of that screen has the focus when it is read.
void queueKey(QWidget& screen, Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        queueFor(screen, [=](QWindow* window) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(window, &event);
        });
}

} // namespace

class TstApp : public QObject {
    Q_OBJECT

private slots:
    void init() { program.emplace(); }
    void cleanup() { program.reset(); }

    void startsOnTheAttractorScreenAlone() {
        QCOMPARE(visibleScreens(program->screens), QStringList{"attrattori"});
        QVERIFY(!program->screens.hasOscilla());
        QVERIFY(!program->screens.hasFarfalla());
    }

    void navigation_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("visible");
        QTest::newRow("Traccia attrattori") << QStringList{"avanti"} << "oscilla";
        QTest::newRow("and back") << QStringList{"avanti", "indietro"} << "attrattori";
        QTest::newRow("Effetto farfalla") << QStringList{"avanti", "farfalla"} << "farfalla";
        QTest::newRow("Indietro from the butterfly screen")
            << QStringList{"avanti", "farfalla", "indietro4"} << "oscilla";
        QTest::newRow("round trip")
            << QStringList{"avanti", "farfalla", "indietro4", "indietro", "avanti"} << "oscilla";
    }
    void navigation() {
        QFETCH(QStringList, presses);
        QFETCH(QString, visible);
        for (const QString& press : presses) {
            if (press == "avanti")
                click(program->attrattoriUi().cmdAvanti);
            else if (press == "indietro")
                click(program->oscillaUi().CmdIndietro);
            else if (press == "farfalla")
                click(program->oscillaUi().Command3);
            else if (press == "indietro4")
                click(program->farfallaUi().Command2);
            // Exactly one screen after each move.
            QCOMPARE(visibleScreens(program->screens).size(), 1);
        }
        QCOMPARE(visibleScreens(program->screens), QStringList{visible});
    }

    void handOffCreatesTheSensitivityScreenHidden() {
        emit program->attrattori().rChosen(QStringLiteral("3,57"));
        QVERIFY(program->screens.hasOscilla());
        QVERIFY(!program->oscilla().isVisible());
        QCOMPARE(program->oscillaUi().txtR->text(), QStringLiteral("3,57"));
        click(program->attrattoriUi().cmdAvanti);
        QCOMPARE(program->oscillaUi().txtR->text(), QStringLiteral("3,57"));
    }

    void textsSurviveAVisit() {
        click(program->attrattoriUi().cmdAvanti);
        program->oscillaUi().txtR->setText(QStringLiteral("3.9"));
        click(program->oscillaUi().Command3);
        click(program->farfallaUi().Command2);
        click(program->oscillaUi().CmdIndietro);
        click(program->attrattoriUi().cmdAvanti);
        QCOMPARE(program->oscillaUi().txtR->text(), QStringLiteral("3.9"));
    }

    void endButtons_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("FINE on the attractor screen") << 0;
        QTest::newRow("Fine on the sensitivity screen") << 1;
        QTest::newRow("FINE on the butterfly screen") << 2;
    }
    void endButtons() {
        QFETCH(int, which);
        QPushButton* button = which == 0   ? program->attrattoriUi().cmdEnd
                              : which == 1 ? program->oscillaUi().CmdFine
                                           : program->farfallaUi().cmdEnd;
        if (which > 0)
            click(program->attrattoriUi().cmdAvanti);
        if (which > 1)
            click(program->oscillaUi().Command3);
        click(button);
        QCOMPARE(program->fake.ends, 1);
    }

    // The build setting ATTRATTORI_SITE_URL as CMake was given it (CTest passes
    // it on): at the end of the three captions, and the link's text and target.
    void siteAddressIsTheBuildSetting() {
        const QString configured = qEnvironmentVariable("ATTRATTORI_CONFIGURED_SITE_URL");
        if (configured.isEmpty())
            QSKIP("CTest passes the configured ATTRATTORI_SITE_URL");
        const QString ending = QStringLiteral(" - dal sito ") + configured;
        for (const QWidget* screen : {static_cast<QWidget*>(&program->attrattori()),
                                      static_cast<QWidget*>(&program->oscilla()),
                                      static_cast<QWidget*>(&program->farfalla())}) {
            const QString caption = screen->windowTitle();
            QCOMPARE(caption.mid(caption.indexOf(QStringLiteral(" - dal sito "))), ending);
        }
        QCOMPARE(program->attrattoriUi().lblsito->Caption(), configured);
        QTest::mouseClick(program->attrattoriUi().lblsito, Qt::LeftButton);
        QCOMPARE(program->fake.urls,
                 std::vector<QUrl>{QUrl(configured + QStringLiteral("/FRATTALI/farfalla.htm"))});
    }

    void windows_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("captionStart");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("attractor")
            << 0 << "Metodo degli attrattori e curva logistica - dal sito " << QSize(633, 547);
        QTest::newRow("sensitivity")
            << 1 << "Attrattori e curva logistica - dal sito " << QSize(631, 506);
        QTest::newRow("butterfly") << 2 << "Effetto farfalla - dal sito " << QSize(525, 478);
    }
    void windows() {
        QFETCH(int, which);
        QFETCH(QString, captionStart);
        QFETCH(QSize, clientSize);
        QWidget& screen = which == 0   ? static_cast<QWidget&>(program->attrattori())
                          : which == 1 ? static_cast<QWidget&>(program->oscilla())
                                       : static_cast<QWidget&>(program->farfalla());
        QCOMPARE(screen.windowTitle(), captionStart + config::siteUrl);
        QCOMPARE(screen.size(), clientSize);
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(0, 0, 128));
        const Qt::WindowFlags flags = screen.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        const QIcon icon = screen.windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes().value(0), QSize(16, 16));
    }

    void centredFirstThenWhereItWas() {
        FrmOscilla& oscilla = program->oscilla();
        click(program->attrattoriUi().cmdAvanti);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the rounding of an odd size.
        QVERIFY((oscilla.frameGeometry().center() - centre).manhattanLength() <= 4);
        oscilla.move(oscilla.pos() + QPoint(37, 23));
        const QPoint moved = oscilla.pos();
        click(program->oscillaUi().CmdIndietro);
        click(program->attrattoriUi().cmdAvanti);
        QCOMPARE(oscilla.pos(), moved);
    }

    // Two clicks on one screen, read together as when the program was busy:
    // the first acts; the second, meant for a screen that is no longer shown,
    // does nothing. Every ordered pair of the buttons that act on a screen.
    void queuedClicks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("ends");
        for (const ActingButton& first : actingButtons)
            for (const ActingButton& second : actingButtons) {
                if (qstrcmp(first.screen, second.screen) != 0 || &first == &second)
                    continue;
                // An end button only records the end here, so its screen stays
                // shown for the second click.
                const bool firstEnds = *first.leadsTo == '\0';
                QTest::addRow("%s: %s, then %s", first.screen, first.caption, second.caption)
                    << first.screen << first.name << second.name
                    << (firstEnds ? second.leadsTo : first.leadsTo) << (firstEnds ? 1 : 0);
            }
    }
    void queuedClicks() {
        QFETCH(QString, screen);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        QFETCH(int, ends);
        platform::Form& form = reach(screen);
        auto* firstButton = form.findChild<QPushButton*>(first);
        auto* secondButton = form.findChild<QPushButton*>(second);
        QVERIFY(firstButton && secondButton);
        queueClick(firstButton);
        queueClick(secondButton);
        QCoreApplication::processEvents();
        QCOMPARE(visibleScreens(program->screens), QStringList{shown});
        QCOMPARE(program->fake.ends, ends);
    }

    // Keys read after their screen was hidden do nothing either: Space on a
    // navigation button, then Tab and Space, which would press the next
    // button in the focus order.
    void queuedKeys_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        for (const ActingButton& b : actingButtons)
            if (*b.leadsTo != '\0')
                QTest::addRow("%s: %s", b.screen, b.caption) << b.screen << b.name << b.leadsTo;
    }
    void queuedKeys() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        platform::Form& form = reach(screen);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* pressed = form.findChild<QPushButton*>(button);
        QVERIFY(pressed);
        pressed->setFocus();
        queueKey(form, Qt::Key_Space, QStringLiteral(" "));
        queueKey(form, Qt::Key_Tab, QStringLiteral("\t"));
        queueKey(form, Qt::Key_Space, QStringLiteral(" "));
        QCoreApplication::processEvents();
        QCOMPARE(visibleScreens(program->screens), QStringList{shown});
        QCOMPARE(program->fake.ends, 0);
        QCOMPARE(form.focusWidget(), pressed);
    }

    // A press the screen took while shown, and its screen hidden before the
    // release (here by a click that a handler makes): the release clicks
    // nothing, and the button is not left down for when the screen comes
    // back, where it takes clicks again.
    void releaseAfterTheScreenWasHidden() {
        FrmOscilla& oscilla = static_cast<FrmOscilla&>(reach(QStringLiteral("oscilla")));
        const fixture::SensitivityControls ui(oscilla);
        queueMouse(ui.CmdIndietro, QEvent::MouseButtonPress);
        queueFor(oscilla, [&ui](QWindow*) { ui.Command3->click(); });
        queueMouse(ui.CmdIndietro, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        QCOMPARE(visibleScreens(program->screens), QStringList{"farfalla"});
        click(program->farfallaUi().Command2);
        QVERIFY(!ui.CmdIndietro->isDown());
        queueClick(ui.CmdIndietro);
        QCoreApplication::processEvents();
        QCOMPARE(visibleScreens(program->screens), QStringList{"attrattori"});
    }

    // The real end, from the end button, in a child process: status 0 and
    // nothing after the click runs.
    void realEndInAChildProcess() {
        QProcessEnvironment changes;
        changes.insert(childModeVariable, QStringLiteral("1"));
        const fixture::ChildResult child = fixture::runSelf(changes);
        QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
        QVERIFY2(child.out.contains("BEFORE"), child.out.constData());
        QVERIFY2(!child.out.contains("AFTER"), child.out.constData());
    }

private:
    // Shows the named screen, by the buttons a user would press.
    platform::Form& reach(const QString& screen) {
        if (screen == QLatin1String("attrattori"))
            return program->attrattori();
        click(program->attrattoriUi().cmdAvanti);
        if (screen == QLatin1String("oscilla"))
            return program->oscilla();
        click(program->oscillaUi().Command3);
        return program->farfalla();
    }

    std::optional<fixture::RunningProgram> program;
};

// In the child: the real services; FINE pressed on the attractor screen.
static int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    ScreenRegistry screens;
    screens.start();
    // The parent reads these markers: a write that fails shows there as a missing marker.
    // NOLINTBEGIN(cert-err33-c)
    std::fputs("BEFORE\n", stdout);
    std::fflush(stdout);
    QTest::mouseClick(fixture::AttractorControls(screens.attrattori()).cmdEnd, Qt::LeftButton);
    std::fputs("AFTER\n", stdout);
    // NOLINTEND(cert-err33-c)
    return 3;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(childModeVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TstApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
