// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The real services: the random sequence, the timer, the stack of timed
// sequences, the message box that holds the timers, and the end of the
// program (in a child process, since it ends the process); a screen closed by
// the window system; the fake timers.

#include "child_process.h"
#include "fake_services.h"
#include "form.h"
#include "sequence_stack.h"
#include "services.h"
#include "site.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr char childModeVariable[] = "ATTRATTORI_TST_SERVICES_CHILD";
constexpr float unitsPerTopBits = 16777216.0f; // 2^24
// The whole run of a child, start-up included, well under its 10 s waits.
constexpr qint64 childDeadlineMs = 2000;

// The parent reads these markers: a write that fails shows there as a missing marker.
void say(const char* marker) {
    // NOLINTBEGIN(cert-err33-c)
    std::fputs(marker, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    // NOLINTEND(cert-err33-c)
}

// Ends inside a pump while a timed sequence waits, as "FINE" handled while a
// press on a plot pumps events during a search: neither the press nor the
// sequence goes on.
int endInsideAPump() {
    platform::SequenceStack stack;
    stack.start([] {
        say("BEFORE");
        return std::optional<double>(10.0);
    });
    QObject target;
    QTimer::singleShot(10, [&target] {
        QMetaObject::invokeMethod(
            &target,
            [] {
                say("ENDING");
                platform::endProgram();
                say("AFTER");
            },
            Qt::QueuedConnection);
        platform::pumpEvents();
        say("AFTER");
    });
    QCoreApplication::exec();
    say("AFTER");
    return 3;
}

// A screen closed by the window system, not by the program.
int closeByTheWindowSystem() {
    platform::Form form(QStringLiteral("prova"), {3000, 2250}, qRgb(0, 0, 128));
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 4;
    say("BEFORE");
    form.windowHandle()->close();
    say("AFTER");
    return 3;
}

// The link on a desktop with no web browser: the real open finds no handler,
// returns, and nothing is shown.
int openWithoutABrowser() {
    platform::openUrl(QUrl(QString::fromLatin1(config::siteUrl)));
    QCoreApplication::processEvents();
    if (!QApplication::topLevelWidgets().isEmpty())
        return 4;
    say("RETURNED");
    return 0;
}

// This executable again, in the given child mode.
fixture::ChildResult runChild(const QString& mode, QProcessEnvironment changes = {}) {
    changes.insert(QString::fromLatin1(childModeVariable), mode);
    return fixture::runSelf(changes);
}

} // namespace

class TstServices : public QObject {
    Q_OBJECT

private slots:
    // First: nothing else in this executable draws from the program's generator.
    void programSequenceStartsAfresh();
    void unitRandomIsTheMinimalStandardSequence_data();
    void unitRandomIsTheMinimalStandardSequence();
    void unitRandomIsUniformOnTheUnitInterval();

    void timerFiresAfterItsInterval();
    void sequenceStartedDuringAWaitEndsFirst();
    void pumpingStopsAtTheDeepestLevel();
    void emptyIntervalFiresAtOnceAfterPendingEvents_data();
    void emptyIntervalFiresAtOnceAfterPendingEvents();
    void openBoxHoldsTheTimers();
    void closedBoxGivesItsScreenTheKeysBack();

    void endProgramInsideAPump();
    void screenClosedByTheWindowSystemEndsTheProgram();
    void anyCloseOfAScreenAsksForTheEnd_data();
    void anyCloseOfAScreenAsksForTheEnd();
    void linkWithoutABrowserShowsNothing();

    void fakeTimersFireInOrderWhenRun();
};

void TstServices::programSequenceStartsAfresh() {
    numeric::UnitRandom fresh;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(platform::servicesRandom().next(), fresh.next());
}

// Lehmer's generator, multiplier 48271, modulus 2^31 − 1, seed 1, is the
// standard library's minstd_rand; its top 24 bits make the Single.
void TstServices::unitRandomIsTheMinimalStandardSequence_data() {
    QTest::addColumn<int>("draws");

    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
    QTest::newRow("third") << 3;
    QTest::newRow("10000th") << 10000;
}

void TstServices::unitRandomIsTheMinimalStandardSequence() {
    QFETCH(int, draws);
    numeric::UnitRandom ours;
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the default seed is the sequence under test
    std::minstd_rand reference;
    float value = 0;
    std::uint_fast32_t state = 0;
    for (int i = 0; i < draws; ++i) {
        value = ours.next();
        state = reference();
    }
    QCOMPARE(value, static_cast<float>(state >> 7) / unitsPerTopBits);
    if (draws == 10000)
        QCOMPARE(state, std::uint_fast32_t{399268537}); // the standard's own check value
    QVERIFY(value >= 0.0f && value < 1.0f);
}

void TstServices::unitRandomIsUniformOnTheUnitInterval() {
    constexpr int draws = 100000;
    numeric::UnitRandom a;
    numeric::UnitRandom b;
    double sum = 0;
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < draws; ++i) {
        const float v = a.next();
        QCOMPARE(b.next(), v); // two generators, one sequence
        QVERIFY(v >= 0.0f && v < 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    // Standard error of the mean: 1/sqrt(12·draws) ≈ 0.0009.
    QVERIFY2(std::abs(sum / draws - 0.5) < 0.005, qPrintable(QString::number(sum / draws)));
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

// The call returns at once; the event loop runs other handlers meanwhile.
void TstServices::timerFiresAfterItsInterval() {
    bool handled = false;
    qint64 firedMs = -1;
    QTimer::singleShot(10, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    QObject context;
    platform::afterSeconds(0.05, &context, [&] { firedMs = clock.elapsed(); });
    QVERIFY(clock.elapsed() < 10);
    QCOMPARE(firedMs, qint64{-1});
    QTRY_VERIFY(firedMs >= 0);
    QVERIFY2(firedMs >= 50, qPrintable(QString::number(firedMs)));
    QVERIFY(handled);
}

// A sequence started during another's wait runs to its own end first, even
// when it outlasts that wait; the other then goes on at once, its wait long
// over. Only the top one steps.
void TstServices::sequenceStartedDuringAWaitEndsFirst() {
    platform::SequenceStack stack;
    QStringList parts;
    QElapsedTimer clock;
    qint64 innerStartMs = 0;
    qint64 innerEndMs = 0;
    qint64 outerOnMs = 0;
    int outerPart = 0;
    const auto outer = [&]() -> std::optional<double> {
        switch (++outerPart) {
        case 1:
            parts << QStringLiteral("outer 1");
            return 0.05;
        case 2:
            outerOnMs = clock.elapsed();
            parts << QStringLiteral("outer 2");
            return 0.01;
        default:
            parts << QStringLiteral("outer 3");
            return std::nullopt;
        }
    };
    int innerPart = 0;
    const auto inner = [&]() -> std::optional<double> {
        if (++innerPart == 1) {
            innerStartMs = clock.elapsed();
            parts << QStringLiteral("inner 1");
            return 0.2;
        }
        innerEndMs = clock.elapsed();
        parts << QStringLiteral("inner 2");
        return std::nullopt;
    };
    clock.start();
    QVERIFY(stack.start(outer));
    QCOMPARE(parts, QStringList{"outer 1"}); // the first part at once
    // The inner sequence's own start is measured: the coarse timer that
    // starts it may fire a little early or late.
    QTimer::singleShot(10, [&] {
        QVERIFY(stack.start(inner));
        QCOMPARE(stack.size(), 2);
        QCOMPARE(platform::pumpingDepth(), 2);
    });
    QTRY_COMPARE(stack.size(), 0);
    QCOMPARE(parts, (QStringList{"outer 1", "inner 1", "inner 2", "outer 2", "outer 3"}));
    QVERIFY2(innerEndMs - innerStartMs >= 200,
             qPrintable(QStringLiteral("%1 to %2").arg(innerStartMs).arg(innerEndMs)));
    QVERIFY2(outerOnMs - innerEndMs < 20, qPrintable(QString::number(outerOnMs - innerEndMs)));
    QCOMPARE(platform::pumpingDepth(), 0);
}

// A handler that pumps events after leaving another such event behind, as
// presses on a plot that arrive faster than they are handled: the chain
// nests only as deep as the deepest level, where the pump runs nothing; the
// event left over runs later, at an outer level.
void TstServices::pumpingStopsAtTheDeepestLevel() {
    constexpr int chain = 200;
    QObject target;
    int handled = 0;
    int deepest = 0;
    std::function<void()> handler = [&] {
        ++handled;
        deepest = std::max(deepest, platform::pumpingDepth());
        if (handled < chain)
            QMetaObject::invokeMethod(&target, handler, Qt::QueuedConnection);
        platform::pumpEvents();
    };
    handler();
    QCOMPARE(deepest, platform::deepestPumping);
    QCOMPARE(platform::pumpingDepth(), 0);
    QTRY_COMPARE(handled, chain);
    QCOMPARE(deepest, platform::deepestPumping);
}

void TstServices::emptyIntervalFiresAtOnceAfterPendingEvents_data() {
    QTest::addColumn<double>("seconds");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("below a millisecond") << 0.0004;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TstServices::emptyIntervalFiresAtOnceAfterPendingEvents() {
    QFETCH(double, seconds);
    QStringList ran;
    QObject target;
    QMetaObject::invokeMethod(
        &target, [&] { ran << QStringLiteral("pending"); }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    platform::afterSeconds(seconds, &target, [&] { ran << QStringLiteral("fired"); });
    QTRY_COMPARE(ran.size(), 2);
    QCOMPARE(ran, (QStringList{"pending", "fired"}));
    // "At once": far below any interval the program waits for.
    QVERIFY2(clock.elapsed() < 40, qPrintable(QString::number(clock.elapsed())));
}

// While the real box is open (modal for the whole program), what comes due
// waits: once it is closed, the rest of the handler that showed it runs,
// then what came due, in order; nothing whose context is gone.
void TstServices::openBoxHoldsTheTimers() {
    QStringList ran;
    QObject context;
    auto gone = std::make_unique<QObject>();
    platform::afterSeconds(0.01, &context, [&] { ran << QStringLiteral("first"); });
    platform::afterSeconds(0.02, gone.get(), [&] { ran << QStringLiteral("gone"); });
    platform::afterSeconds(0.03, &context, [&] { ran << QStringLiteral("second"); });
    platform::showMessage(QStringLiteral("Un avviso"), [&] { ran << QStringLiteral("closed"); });
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->text(), QStringLiteral("Un avviso"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(platform::messagesOpen(), 1);
    QTest::qWait(100);
    QVERIFY(ran.isEmpty());
    gone.reset();
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(ran, (QStringList{"closed", "first", "second"}));
    QCOMPARE(platform::messagesOpen(), 0);
    // Later timers are not held.
    platform::afterSeconds(0.0, &context, [&] { ran << QStringLiteral("later"); });
    QTRY_COMPARE(ran.size(), 4);
}

// With no window manager (the page, here the offscreen platform), the
// screen under a closed box is active again, its focus where it was.
void TstServices::closedBoxGivesItsScreenTheKeysBack() {
    QWidget screen;
    auto* button = new QPushButton(QStringLiteral("Disegna parabola"), &screen);
    screen.show();
    screen.activateWindow();
    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);
    platform::showMessage(QStringLiteral("Inserire un numero positivo minore di 4"), [] {});
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), box);
    box->button(QMessageBox::Ok)->click();
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    QCOMPARE(QApplication::focusWidget(), button);
}

void TstServices::endProgramInsideAPump() {
    const fixture::ChildResult child = runChild(QStringLiteral("end"));
    QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
    QVERIFY2(child.out.contains("BEFORE\nENDING\n"), child.out.constData());
    QVERIFY2(!child.out.contains("AFTER"), child.out.constData());
    QVERIFY2(child.ms < childDeadlineMs, qPrintable(QString::number(child.ms)));
}

void TstServices::screenClosedByTheWindowSystemEndsTheProgram() {
    const fixture::ChildResult child = runChild(QStringLiteral("close"));
    QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
    QVERIFY2(child.out.contains("BEFORE"), child.out.constData());
    QVERIFY2(!child.out.contains("AFTER"), child.out.constData());
}

void TstServices::anyCloseOfAScreenAsksForTheEnd_data() {
    QTest::addColumn<bool>("byTheWindowSystem");

    QTest::newRow("window system") << true;
    QTest::newRow("QWidget::close") << false;
}

// Through the fake, the end is only recorded: the screen stays up, since the
// end would have come before anything else.
void TstServices::anyCloseOfAScreenAsksForTheEnd() {
    QFETCH(bool, byTheWindowSystem);
    fixture::FakeServices fake;
    platform::Form form(QStringLiteral("prova"), {3000, 2250}, qRgb(0, 0, 128));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (byTheWindowSystem)
        form.windowHandle()->close();
    else
        form.close();
    QCOMPARE(fake.ends, 1);
    QVERIFY(form.isVisible());
}

void TstServices::linkWithoutABrowserShowsNothing() {
    // No program to open a page with: an empty search path and no $BROWSER
    // (the offscreen platform has no handler of its own either).
    QTemporaryDir emptyPath;
    QVERIFY(emptyPath.isValid());
    QProcessEnvironment changes;
    changes.insert(QStringLiteral("PATH"), emptyPath.path());
    changes.insert(QStringLiteral("BROWSER"), QString());
    const fixture::ChildResult child = runChild(QStringLiteral("link"), changes);
    QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
    QVERIFY2(child.out.contains("RETURNED"), child.out.constData());
}

void TstServices::fakeTimersFireInOrderWhenRun() {
    fixture::FakeServices fake;
    std::vector<std::pair<int, double>> seen; // wait number, its interval, during the wait
    QStringList fired;
    fake.onWait = [&](int number) {
        seen.emplace_back(number, fake.waitIntervals.at(static_cast<std::size_t>(number - 1)));
    };
    QObject context;
    QElapsedTimer clock;
    clock.start();
    platform::afterSeconds(1, &context, [&] {
        fired << QStringLiteral("1 s");
        platform::afterSeconds(0.2, &context, [&] { fired << QStringLiteral("0.2 s"); });
    });
    platform::afterSeconds(0.5, &context, [&] { fired << QStringLiteral("0.5 s"); });
    QCOMPARE(fake.pendingWaits(), 2);
    QVERIFY(fired.isEmpty());
    fake.runWaits();
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(fired, (QStringList{"1 s", "0.5 s", "0.2 s"}));
    QCOMPARE(fake.waits, 3);
    QCOMPARE(fake.waitIntervals, (std::vector<double>{1.0, 0.5, 0.2}));
    QCOMPARE(seen, (std::vector<std::pair<int, double>>{{1, 1.0}, {2, 0.5}, {3, 0.2}}));
    QCOMPARE(fake.pendingWaits(), 0);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = qgetenv(childModeVariable);
    if (mode == "end")
        return endInsideAPump();
    if (mode == "close")
        return closeByTheWindowSystem();
    if (mode == "link")
        return openWithoutABrowser();
    TstServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_services.moc"
