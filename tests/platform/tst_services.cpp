// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The real services: the random sequence, the timed wait and its
// nesting, and the end of the program (in a child process, since it ends the
// process); a screen closed by the window system; the fake wait.

#include "child_process.h"
#include "fake_services.h"
#include "form.h"
#include "services.h"
#include "site.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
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

// Ends from the second level of nested waits, as "FINE" pressed during a
// search that was itself started inside another search's wait.
int endInsideNestedWaits() {
    QTimer::singleShot(10, [] {
        QTimer::singleShot(10, [] {
            say("ENDING");
            platform::endProgram();
            say("AFTER");
        });
        platform::waitSeconds(10);
        say("AFTER");
    });
    say("BEFORE");
    platform::waitSeconds(10);
    say("AFTER");
    return 3;
}

// A screen closed by the window system, not by the program.
int closeByTheWindowSystem() {
    platform::Form form(QStringLiteral("prova"), 3000, 2250, qRgb(0, 0, 128));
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

    void waitLastsItsIntervalAndRunsHandlers();
    void nestedWaitFinishesFirst();
    void pumpingStopsAtTheDeepestLevel();
    void emptyWaitReturnsAtOnceAfterPendingEvents_data();
    void emptyWaitReturnsAtOnceAfterPendingEvents();

    void endProgramInsideNestedWaits();
    void screenClosedByTheWindowSystemEndsTheProgram();
    void anyCloseOfAScreenAsksForTheEnd_data();
    void anyCloseOfAScreenAsksForTheEnd();
    void linkWithoutABrowserShowsNothing();

    void fakeWaitReturnsAtOnceAndRecordsItsInterval();
};

void TstServices::programSequenceStartsAfresh() {
    numeric::UnitRandom fresh;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(platform::randomUnit(), fresh.next());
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

void TstServices::waitLastsItsIntervalAndRunsHandlers() {
    bool handled = false;
    QTimer::singleShot(10, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    platform::waitSeconds(0.05);
    QVERIFY2(clock.elapsed() >= 50, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(handled);
}

// A wait started by a handler inside another wait runs to its own end first,
// even when it outlasts the outer one.
void TstServices::nestedWaitFinishesFirst() {
    QStringList returns;
    QElapsedTimer clock;
    qint64 innerStartMs = 0;
    qint64 innerEndMs = 0;
    // The handler's own start is measured: the coarse timer that starts it
    // may fire a little early or late.
    QTimer::singleShot(10, [&] {
        innerStartMs = clock.elapsed();
        platform::waitSeconds(0.2);
        innerEndMs = clock.elapsed();
        returns << QStringLiteral("inner");
    });
    clock.start();
    platform::waitSeconds(0.05);
    const qint64 outerMs = clock.elapsed();
    returns << QStringLiteral("outer");
    QCOMPARE(returns, (QStringList{"inner", "outer"}));
    QVERIFY2(innerEndMs - innerStartMs >= 200,
             qPrintable(QStringLiteral("%1 to %2").arg(innerStartMs).arg(innerEndMs)));
    QVERIFY(innerEndMs > 50);
    QVERIFY(outerMs >= innerEndMs);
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

void TstServices::emptyWaitReturnsAtOnceAfterPendingEvents_data() {
    QTest::addColumn<double>("seconds");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("below a millisecond") << 0.0004;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TstServices::emptyWaitReturnsAtOnceAfterPendingEvents() {
    QFETCH(double, seconds);
    bool handled = false;
    QObject target;
    QMetaObject::invokeMethod(
        &target, [&] { handled = true; }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    platform::waitSeconds(seconds);
    QVERIFY(handled);
    // "At once": far below any interval the program waits for.
    QVERIFY2(clock.elapsed() < 40, qPrintable(QString::number(clock.elapsed())));
}

void TstServices::endProgramInsideNestedWaits() {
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
    platform::Form form(QStringLiteral("prova"), 3000, 2250, qRgb(0, 0, 128));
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

void TstServices::fakeWaitReturnsAtOnceAndRecordsItsInterval() {
    fixture::FakeServices fake;
    std::vector<std::pair<int, double>> seen; // wait number, its interval, inside the wait
    fake.onWait = [&](int number) { seen.emplace_back(number, fake.waitIntervals.back()); };
    QElapsedTimer clock;
    clock.start();
    platform::waitSeconds(1);
    platform::waitSeconds(0.5);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(fake.waits, 2);
    QCOMPARE(fake.waitIntervals, (std::vector<double>{1.0, 0.5}));
    QCOMPARE(seen, (std::vector<std::pair<int, double>>{{1, 1.0}, {2, 0.5}}));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = qgetenv(childModeVariable);
    if (mode == "end")
        return endInsideNestedWaits();
    if (mode == "close")
        return closeByTheWindowSystem();
    if (mode == "link")
        return openWithoutABrowser();
    TstServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_services.moc"
