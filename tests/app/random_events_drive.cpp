// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_events_drive.h"

#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "picture_box.h"
#include "random_events_captions.h"
#include "random_events_screens.h"
#include "running_program.h"
#include "site.h"
#include "window_input.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <utility>

namespace randomevents {

namespace {

// Events fired while searches wait for their next step: a few, now and then,
// so that a search sees others start and end on top of it; no more are fired
// once this many searches wait on the stack.
constexpr int deepestNesting = 6;
// Drawn in injectFromWait once its other conditions allow more events; a hit then drives from 1 to
// mostInjected of them.
constexpr double injectionChance = 0.06;
constexpr int mostInjected = 3;

// The event mix: the rest are clicks.
constexpr double typingShare = 0.18;
// driveOne compares one draw with running sums: below 0.18 it types, below 0.24 it moves the
// mouse, and the remaining 0.76 are clicks. Raising one share therefore takes from the clicks.
constexpr double moveShare = 0.06;
constexpr double leftShare = 0.6;
constexpr double rightShare = 0.25; // the rest press the middle button
constexpr double modifierChance = 0.1;

// After an event, now and then, input meant for a screen that is not shown.
constexpr double hiddenChance = 0.05;
constexpr double hiddenKeyShare = 0.3; // the rest are clicks

// Texts up to this length are typed key by key; longer ones are set at once.
constexpr qsizetype typedByKeys = 400;
constexpr qsizetype longText = 100000;
constexpr int recentEventsShown = 12;
constexpr std::size_t slowestShown = 6;
constexpr std::size_t fewestShown = 4;

const QString warning = QString::fromUtf8(rangeWarning);

// How often a control is clicked, against 1 for the others. The diagrams
// (700,000 map steps each) and the traces are the slowest handlers and come
// less often; the search, Stop and the moves come more often, so that
// searches nest and the screens change under them.
double clickWeight(ScreenId screen, const QString& control) {
    // Entries match on the screen and the control's name together, so a control of the same name
    // on another screen keeps the weight 1. A renamed control silently falls back to 1 too.
    struct Weight {
        ScreenId screen;
        const char* control;
        double weight;
    };
    static const Weight weights[] = {
        {ScreenId::Attrattori, "Command1", 0.5},   {ScreenId::Oscilla, "cmdLogistica", 0.5},
        {ScreenId::Oscilla, "cmdTraccia", 0.7},    {ScreenId::Oscilla, "Picture1", 0.7},
        {ScreenId::Attrattori, "CmdSpirale", 3.0}, {ScreenId::Attrattori, "CmdStop", 2.0},
        {ScreenId::Attrattori, "cmdAvanti", 1.5},  {ScreenId::Oscilla, "CmdIndietro", 2.0},
        {ScreenId::Oscilla, "Command3", 1.5},      {ScreenId::Farfalla, "Command2", 1.5},
        {ScreenId::Attrattori, "Pic1", 2.0},       {ScreenId::Attrattori, "Pic2", 1.5},
        {ScreenId::Attrattori, "CmdInizio", 1.5},
    };
    for (const Weight& w : weights)
        if (w.screen == screen && control == QLatin1String(w.control))
            return w.weight;
    return 1.0;
}

struct Typed {
    QString text;
    double weight;
};

// The hostile texts, and ordinary values so that searches, traces and
// orbits really run.
std::vector<Typed> typedTexts() {
    QString mixed;
    const QString pattern = QStringLiteral("3,5x,. e-");
    while (mixed.size() < longText)
        mixed += pattern;
    // The pattern has 9 characters, so the loop stops at 100,008 and the cut brings the text to
    // exactly longText.
    mixed.truncate(longText);
    std::vector<Typed> t = {
        {"", 1},      {"   ", 1},  {"abc", 1},   {"-5", 1},    {"5", 1},
        {"4", 1},     {"0", 1},    {"1", 1},     {"1e308", 1}, {"-1e308", 1},
        {"1d400", 1}, {",,,,", 1}, {"2,5,5", 1}, {"+", 1},     {".", 1},
        {"e5", 1},    {"NaN", 1},  {"inf", 1},   {"3,2", 3},   {"3.56", 3},
        {"0.5", 3},   {"2.9", 3},  {"0,25", 2},  {"0.123", 2}, {"3,99", 2},
    };
    // Exactly typedByKeys characters, the longest text that still goes in key by key. The weights
    // add up to 36.9, of which the ordinary values hold 18, about half; the two texts of longText
    // characters come about once in 92 typings.
    t.push_back({QString(typedByKeys, QLatin1Char('9')), 0.5});
    t.push_back({QStringLiteral("3,5") + QString(longText - 3, QLatin1Char('1')), 0.2});
    t.push_back({mixed, 0.2});
    return t;
}

// Keeps log lines short for the long texts: beyond 24 characters only the start and the full
// length appear.
QString shortened(const QString& text) {
    constexpr qsizetype shown = 24;
    if (text.size() <= shown)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(text.left(shown)).arg(text.size());
}

QString buttonName(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

// Names one modifier, which is enough because click() holds down at most one. With several set,
// the first one tested here would be named.
QString modifierText(Qt::KeyboardModifiers m) {
    if (m.testFlag(Qt::ShiftModifier))
        return QStringLiteral(" with Shift");
    if (m.testFlag(Qt::ControlModifier))
        return QStringLiteral(" with Ctrl");
    if (m.testFlag(Qt::AltModifier))
        return QStringLiteral(" with Alt");
    return {};
}

// Seeds of 32 bits give the runs they always gave; longer ones use all their bits.
std::mt19937 generatorFor(quint64 seed) {
    constexpr quint64 low32 = 0xffffffffu;
    if (seed <= low32)
        return std::mt19937(static_cast<std::uint32_t>(seed));
    // The 32-bit constructor would drop the upper half, so both halves go through a seed sequence.
    // The hidden-screen generator takes this path for small seeds: ~5 has the halves 0xfffffffa
    // and 0xffffffff.
    std::seed_seq halves{static_cast<std::uint32_t>(seed & low32),
                         static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(halves);
}

} // namespace

// The whole number in the variable, from 0 to most, or the fallback when it
// is not set. A value that does not parse is refused (with the reason in
// error), rather than quietly replaced by the fallback.
std::optional<quint64> environmentNumber(const char* name, quint64 fallback, quint64 most,
                                         QString& error) {
    // A variable that is set but empty does not get the fallback: it goes on to the parser, which
    // fails on an empty text, and is refused.
    if (!qEnvironmentVariableIsSet(name))
        return fallback;
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const quint64 n = text.trimmed().toULongLong(&ok, 10);
    // Signs are refused explicitly, so the outcome does not depend on how the conversion treats
    // them; even "+5" is an error. Spaces around the digits are allowed.
    if (!ok || n > most || text.trimmed().startsWith('-') || text.trimmed().startsWith('+')) {
        error = QStringLiteral("%1 must be a whole number from 0 to %2, not \"%3\"")
                    .arg(QString::fromLatin1(name))
                    .arg(most)
                    .arg(QString::fromLocal8Bit(text));
        return std::nullopt;
    }
    return n;
}

// One run: the program, its fake services and the random events.
class RandomDrive::Run {
public:
    // The events for hidden screens draw from a generator of their own, so
    // that a seed drives the same run as before they were added: they change
    // nothing, when the screens drop them as they should.
    Run(quint64 seed, int budget)
        : seed_(seed), budget_(budget), random_(generatorFor(seed)),
          hiddenRandom_(generatorFor(~seed)), stopButton_(program_.attrattoriUi().CmdStop) {
        // The callback keeps the address of this Run, which must therefore stay in place while the
        // program lives; RandomDrive holds it behind a unique_ptr. Through it, a wait of a running
        // search can drive further events.
        program_.fake.onWait = [this](int) { injectFromWait(); };
        reference_.attrattori.Load();
        reference_.oscilla.Load();
        reference_.farfalla.Load();
        // The captions are copied now, under screen and label name, and captionsFault looks them
        // up with at(), which throws for an unknown key. The labels of the program's own views
        // come from the same viewOf and so have the same names.
        for (const ScreenView& v : {viewOf(reference_.attrattori), viewOf(reference_.oscilla),
                                    viewOf(reference_.farfalla)})
            for (const NamedLabel& l : v.labels)
                storedCaptions_[{v.id, l.name}] = l.label->Caption();
    }

    // Drives the events; false once an invariant broke (already reported).
    bool run() {
        QElapsedTimer clock;
        clock.start();
        refreshViews();
        // events_ also counts the events injected from waits, so one pass of the loop can use up
        // several of the budget. A failed invariant sets stopped_, which ends the loop.
        while (events_ < budget_ && !stopped_) {
            driveOne();
            // The searches it started take their steps, with events among them.
            program_.fake.runWaits();
        }
        elapsedSeconds_ = static_cast<double>(clock.elapsed()) / 1000.0;
        return !stopped_;
    }

    // Prints the figures of the run and changes nothing. It can follow a failed run too, since
    // run() sets the elapsed time however its loop ended.
    void report() const {
        qInfo("seed %llu: %d events, %d of them while searches waited, most searches waiting "
              "%d; %d searches started (%d while another waited), %d waits; %d ends, %d "
              "messages, %d pages recorded; %.1f s",
              static_cast<unsigned long long>(seed_), events_, nestedEvents_, deepestSeen_,
              searches_, nestedSearches_, program_.fake.waits, program_.fake.ends,
              static_cast<int>(program_.fake.messages.size()),
              static_cast<int>(program_.fake.urls.size()), elapsedSeconds_);
        int controls = 0;
        for (const ScreenView* v : allViews())
            controls += static_cast<int>(v->controls.size());
        qInfo("controls reached: %d of the %d controls of %d screens, in %d clicks; "
              "%d events for hidden screens",
              static_cast<int>(reached_.size()), controls, static_cast<int>(allViews().size()),
              clicks_, hiddenEvents_);
        // Pairs of count and name sort by count first. value() gives 0 for a button without a left
        // click, so neglected buttons head the list instead of being left out.
        std::vector<std::pair<int, QString>> rarest;
        for (const ScreenView* v : allViews())
            for (const NamedControl& c : v->controls)
                if (actsOnLeftClick(*v, c))
                    rarest.emplace_back(leftClicked_.value(c.widget),
                                        screenName(v->id) + QLatin1Char('.') + c.name);
        std::sort(rarest.begin(), rarest.end());
        QStringList fewest;
        for (std::size_t i = 0; i < rarest.size() && i < fewestShown; ++i)
            fewest << QStringLiteral("%1 %2").arg(rarest[i].second).arg(rarest[i].first);
        qInfo("fewest left clicks on a button: %s", qPrintable(fewest.join(QStringLiteral(", "))));
        // The map is ordered by name, so its pairs are turned round to sort by seconds; sorting
        // through reverse iterators puts the largest first.
        std::vector<std::pair<double, QString>> slowest;
        for (const auto& [name, seconds] : secondsByEvent_)
            slowest.emplace_back(seconds, name);
        std::sort(slowest.rbegin(), slowest.rend());
        QStringList shown;
        for (std::size_t i = 0; i < slowest.size() && i < slowestShown; ++i)
            shown << QStringLiteral("%1 %2 s")
                         .arg(slowest[i].second)
                         .arg(slowest[i].first, 0, 'f', 1);
        qInfo("slowest events (inclusive): %s", qPrintable(shown.join(QStringLiteral(", "))));
    }

    // Names of the controls that no click reached; and of the buttons, option
    // buttons and link that no left click made act.
    QStringList unreached() const {
        // The two lists of clicks are kept apart because a right or middle click reaches a button
        // without making it act. A button reached only that way is listed with a note.
        QStringList out;
        for (const ScreenView* v : allViews())
            for (const NamedControl& c : v->controls) {
                if (!reached_.contains(c.widget))
                    out << screenName(v->id) + QLatin1Char('.') + c.name;
                else if (actsOnLeftClick(*v, c) && !leftClicked_.contains(c.widget))
                    out << screenName(v->id) + QLatin1Char('.') + c.name +
                               QStringLiteral(" (never left-clicked)");
            }
        // allViews skips screens that were never created, so their controls would be missing from
        // the list unnoticed without this entry.
        if (!attrattori_ || !oscilla_ || !farfalla_)
            out << QStringLiteral("a screen was never created");
        return out;
    }
    // Screens whose text box never received a text. A screen that was never created does not
    // appear here; unreached() reports that case.
    QStringList untyped() const {
        QStringList out;
        for (const ScreenView* v : allViews())
            if (!typedInto_.contains(v->textBox))
                out << screenName(v->id);
        return out;
    }
    int nestedEvents() const { return nestedEvents_; }
    int nestedSearches() const { return nestedSearches_; }
    int events() const { return events_; }
    int hiddenEvents() const { return hiddenEvents_; }

private:
    struct Snapshot {
        ScreenId id;
        QStringList state;
    };

    // Random numbers, mapped by hand so that a seed replays the same run
    // with any standard library.
    quint32 below(quint32 n) { return static_cast<quint32>(random_() % n); }
    // Dropping 8 bits leaves 24, and dividing by 2^24 gives a value in [0, 1) that a double holds
    // exactly. The largest is 16777215/16777216, so 1 is never returned.
    double unit() { return static_cast<double>(random_() >> 8) / 16777216.0; }
    // Takes one number from the main generator at every call, whatever p is. Adding, removing or
    // reordering such draws changes the run that a seed gives.
    bool chance(double p) { return unit() < p; }
    // Picks an item with a probability in proportion to its weight. With weights 0.5, 1 and 3 and
    // a draw of 0.2, pick starts at 0.9, falls to 0.4 and then to -0.6, so the second item is
    // taken. The pointer leads into items, which must outlive its use; it is null when no weight
    // is positive.
    template <typename Item, typename WeightOf>
    const Item* weighted(const std::vector<Item>& items, WeightOf weightOf) {
        double total = 0;
        for (const Item& i : items)
            total += weightOf(i);
        if (!(total > 0))
            return nullptr;
        double pick = unit() * total;
        for (const Item& i : items) {
            pick -= weightOf(i);
            if (weightOf(i) > 0 && pick < 0)
                return &i;
        }
        // Rounding in the subtractions can leave pick at zero or just above after the last item.
        // The last item with a positive weight is then taken, so one of weight 0 is still not
        // returned.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (weightOf(*it) > 0)
                return &*it;
        return nullptr;
    }

    // The link is a label and not a button by its class, so it has to be recognised by its screen
    // and name.
    static bool actsOnLeftClick(const ScreenView& v, const NamedControl& c) {
        return qobject_cast<platform::CommandButton*>(c.widget) ||
               qobject_cast<QRadioButton*>(c.widget) ||
               (v.id == ScreenId::Attrattori && c.name == QLatin1String("lblsito"));
    }

    // The pointers lead into the three optional members, so they stay valid as long as those slots
    // are not filled anew; refreshViews fills each of them once.
    std::vector<const ScreenView*> allViews() const {
        std::vector<const ScreenView*> out;
        for (const std::optional<ScreenView>* v : {&attrattori_, &oscilla_, &farfalla_})
            if (v->has_value())
                out.push_back(&**v);
        return out;
    }

    // Views of the screens that exist; a screen is never created here, only
    // seen once the program created it. Every control kind under a screen
    // must be a named control of its view, or a click could never reach it.
    void refreshViews() {
        // A filled slot is left alone on later calls, which makes it cheap to call before and
        // after each event.
        if (!attrattori_)
            adopt(attrattori_, viewOf(program_.attrattori()));
        if (!oscilla_ && program_.screens.hasOscilla())
            adopt(oscilla_, viewOf(program_.oscilla()));
        if (!farfalla_ && program_.screens.hasFarfalla())
            adopt(farfalla_, viewOf(program_.farfalla()));
    }
    // The view is stored even when an unknown control is found; the failure recorded on the way is
    // what ends the run.
    void adopt(std::optional<ScreenView>& slot, ScreenView view) {
        QSet<QWidget*> named;
        for (const NamedControl& c : view.controls)
            named.insert(c.widget);
        // findChildren searches the whole tree below the form, so controls inside containers are
        // compared with the named ones too.
        for (QWidget* w : view.form->findChildren<QWidget*>())
            if (isControl(w) && !named.contains(w))
                fail(QStringLiteral("%1 has a %2 that the test does not know")
                         .arg(screenName(view.id),
                              QString::fromLatin1(w->metaObject()->className())));
        slot = std::move(view);
    }

    std::vector<ScreenView*> visibleViews() {
        std::vector<ScreenView*> out;
        for (std::optional<ScreenView>* v : {&attrattori_, &oscilla_, &farfalla_})
            if (v->has_value() && (*v)->form->isVisible())
                out.push_back(&**v);
        return out;
    }

    // Holds the screens that exist at this moment. One that the following event creates is not in
    // the list, so its first appearance does not count as a changed state.
    std::vector<Snapshot> snapshots() {
        std::vector<Snapshot> out;
        for (const ScreenView* v : allViews())
            out.push_back({v->id, v->state()});
        return out;
    }

    // Searches waiting on the stack for their next step: as the fake runs
    // their waits only from the top of the drive, no pump is running here.
    static int searchesWaiting() { return platform::pumpingDepth(); }

    // Runs from the fake's wait callback. The chance is tested last, so no random number is used
    // up when the run has stopped, the nesting is too deep or the budget is spent. An injected
    // click may start another search, whose waits can lead back here; the depth limit keeps that
    // from going on without end.
    void injectFromWait() {
        if (stopped_ || searchesWaiting() >= deepestNesting || events_ >= budget_ ||
            !chance(injectionChance))
            return;
        const int n = 1 + static_cast<int>(below(mostInjected));
        // Budget and stop are tested again before each event, since the one before may have used
        // the last event or broken an invariant.
        for (int i = 0; i < n && events_ < budget_ && !stopped_; ++i)
            driveOne();
    }

    // Drives one event from start to check. The number is copied first, because events_ can move
    // on before this event is reported. The depth is read before the event is sent, so a search
    // that the event itself starts does not count as already waiting.
    void driveOne() {
        const int number = ++events_;
        depth_ = searchesWaiting();
        deepestSeen_ = std::max(deepestSeen_, depth_);
        if (depth_ > 0)
            ++nestedEvents_;
        refreshViews();
        const std::vector<ScreenView*> shown = visibleViews();
        // With no screen or several visible there is no single target for the event, so the run
        // fails here before anything is sent.
        if (shown.size() != 1) {
            fail(
                QStringLiteral("%1 screens visible before event %2").arg(shown.size()).arg(number));
            return;
        }
        ScreenView& view = *shown.front();
        const double kind = unit();
        if (kind < typingShare)
            typeText(number, view);
        else if (kind < typingShare + moveShare)
            moveOver(number, view);
        else
            click(number, view);
        if (!stopped_ && hiddenUnit() < hiddenChance)
            toHiddenScreen(number);
    }

    // The counterparts of below() and unit() on the second generator. Code for hidden screens has
    // to draw from these, or it would shift the main sequence. n must not be 0.
    quint32 hiddenBelow(std::size_t n) {
        return static_cast<quint32>(hiddenRandom_() % static_cast<quint32>(n));
    }
    double hiddenUnit() { return static_cast<double>(hiddenRandom_() >> 8) / 16777216.0; }

    // A click on a control of a screen that is not shown, or a key for it, as
    // when the window system read it after an earlier event hid the screen:
    // through the screen's window when it has one (a screen once shown),
    // else straight to the control. Nothing may change: not the screen that
    // is shown, nor any screen's state, nor what the hidden one's plots show.
    void toHiddenScreen(int number) {
        const std::vector<ScreenView*> visible = visibleViews();
        if (visible.size() != 1)
            return; // the check after the event has failed already
        const ScreenId shown = visible.front()->id;
        std::vector<ScreenView*> hidden;
        // Only screens that were created and are now out of sight qualify, so nothing is sent
        // while the program has just its first screen.
        for (std::optional<ScreenView>* v : {&attrattori_, &oscilla_, &farfalla_})
            if (v->has_value() && !(*v)->form->isVisible())
                hidden.push_back(&**v);
        if (hidden.empty())
            return;
        ScreenView& view = *hidden[hiddenBelow(hidden.size())];
        std::vector<const NamedControl*> pointable;
        // isVisible() would be false for every control of a hidden form. isVisibleTo(form) tells
        // whether the control would show if the form did. The size test keeps the later draws of a
        // point from dividing by zero.
        for (const NamedControl& c : view.controls)
            if (c.widget->isVisibleTo(view.form) && c.widget->width() > 0 && c.widget->height() > 0)
                pointable.push_back(&c);
        const NamedControl& c = *pointable[hiddenBelow(pointable.size())];
        QWindow* window = view.form->windowHandle();
        // The window is tested first: a form without a native window has a null handle, and then
        // no number is drawn for the choice.
        const bool throughWindow = window != nullptr && hiddenBelow(2) == 0;
        // States and pictures are taken before the event is sent, to be compared with what is
        // found after it.
        const std::vector<Snapshot> before = snapshots();
        const std::vector<QImage> plots = plotsOf(view);
        ++hiddenEvents_;

        if (hiddenUnit() < hiddenKeyShare) {
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Tab, "\t"},
                {Qt::Key_3, "3"},     {Qt::Key_Comma, ","},
            };
            const auto& [key, text] = keys[hiddenBelow(std::size(keys))];
            // A key sent through the window is not addressed to the drawn control, so the log
            // names the window as its receiver in that case.
            const QString what = QStringLiteral("key %1 for %2 of the hidden %3")
                                     .arg(QKeySequence(key).toString(),
                                          throughWindow ? QStringLiteral("its window") : c.name,
                                          screenName(view.id));
            remember(number, view, what);
            // Both halves of the keystroke are sent, since Qt buttons act on the release of Space
            // and a press alone would not try them fully.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier, QString::fromLatin1(text));
                QObject* target = throughWindow ? static_cast<QObject*>(window) : c.widget;
                QCoreApplication::sendEvent(target, &event);
            }
        } else {
            QWidget* w = c.widget;
            const QPoint at(static_cast<int>(hiddenBelow(static_cast<std::size_t>(w->width()))),
                            static_cast<int>(hiddenBelow(static_cast<std::size_t>(w->height()))));
            remember(number, view,
                     QStringLiteral("left click on %1 at (%2, %3) of the hidden %4%5")
                         .arg(c.name)
                         .arg(at.x())
                         .arg(at.y())
                         .arg(screenName(view.id),
                              throughWindow ? QStringLiteral(", through its window") : QString()));
            if (throughWindow) {
                // The point is worked out once, so press and release fall on the same spot.
                const fixture::WindowPoint point = fixture::windowPoint(w, at);
                for (const QEvent::Type type :
                     {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    fixture::sendLeftButton(point, type);
            } else {
                QTest::mouseClick(w, Qt::LeftButton, {}, at);
            }
        }
        // Passing the visible screen as the target makes the check demand that it is still the one
        // shown, and passing the snapshots that no screen's state has changed. The pictures are
        // not part of that check and are compared separately.
        check(number, before, shown, QStringLiteral("an event for a hidden screen"));
        if (!stopped_ && plotsOf(view) != plots)
            fail(number, QStringLiteral("an event for the hidden %1 drew on its plots")
                             .arg(screenName(view.id)));
    }

    // QImage shares its pixels until one copy is written to, so the list taken before an event
    // keeps the old pictures at little cost. Comparing two lists compares the pixels.
    static std::vector<QImage> plotsOf(const ScreenView& view) {
        std::vector<QImage> out;
        for (const platform::PictureBox* box : view.form->findChildren<platform::PictureBox*>())
            out.push_back(box->image());
        return out;
    }

    // Called before the event is sent, so that the event appears in the log when it breaks
    // something. The oldest line is dropped beyond recentEventsShown, and fail() prints what is
    // left.
    void remember(int number, const ScreenView& view, const QString& what) {
        recent_.push_back(QStringLiteral("#%1 depth %2 on %3: %4")
                              .arg(number)
                              .arg(depth_)
                              .arg(screenName(view.id), what));
        if (recent_.size() > recentEventsShown)
            recent_.removeFirst();
    }

    void typeText(int number, ScreenView& view) {
        static const std::vector<Typed> texts = typedTexts();
        // The result can be used without a null check because all the weights in the table are
        // positive. The table is static, so the text stays valid as well.
        const QString text = weighted(texts, [](const Typed& t) { return t.weight; })->text;
        const bool byKeys = text.size() <= typedByKeys;
        remember(
            number, view,
            QStringLiteral("%1 %2 into the text box")
                .arg(byKeys ? QStringLiteral("types") : QStringLiteral("sets"), shortened(text)));
        QElapsedTimer clock;
        clock.start();
        if (byKeys)
            typeInto(view.textBox, text);
        else
            setTextOf(view.textBox, text);
        // The times are grouped by length and screen and not by the text itself: "3,2" and "0.5"
        // add to the same entry, and so do both texts of longText characters.
        secondsByEvent_[QStringLiteral("text of %1 characters into %2")
                            .arg(text.size())
                            .arg(screenName(view.id))] +=
            static_cast<double>(clock.nsecsElapsed()) / 1e9;
        typedInto_.insert(view.textBox);
        // A box that did not take the text would leave the run testing less
        // than it claims.
        if (textOf(view.textBox) != text)
            return fail(number, QStringLiteral("the text box holds %1 after typing %2")
                                    .arg(shortened(textOf(view.textBox)), shortened(text)));
        // No snapshots and no target: typing may change the screen's state, so only the general
        // invariants are tested.
        check(number, {}, std::nullopt);
    }

    // A move with no button, to the control under a random point of the
    // screen, from which an unhandled move passes to the screen itself.
    void moveOver(int number, ScreenView& view) {
        QWidget& form = *view.form;
        const QPoint at(static_cast<int>(below(static_cast<quint32>(form.width()))),
                        static_cast<int>(below(static_cast<quint32>(form.height()))));
        // childAt gives null where no child lies under the point; the form itself then takes the
        // move.
        QWidget* target = form.childAt(at);
        if (target == nullptr)
            target = &form;
        remember(number, view,
                 QStringLiteral("moves the mouse to (%1, %2)").arg(at.x()).arg(at.y()));
        // The event needs its position in the coordinates of the receiver, which differ from those
        // of the form when a child takes it.
        QMouseEvent move(QEvent::MouseMove, target->mapFrom(&form, QPointF(at)),
                         form.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        check(number, {}, std::nullopt);
    }

    // Draws control, button, modifier and point, notes what the click ought to cause, then sends
    // it and checks the result. The notes come before the click because the check compares them
    // with what the program did.
    void click(int number, ScreenView& view) {
        const ScreenId id = view.id;
        const NamedControl* c = weighted(view.controls, [&view, id](const NamedControl& n) {
            // A control that is hidden or has no area gets weight 0, which weighted() never
            // returns. This also keeps the width and height used for the point above zero.
            const QWidget* w = n.widget;
            const bool pointable = w->isVisibleTo(view.form) && w->width() > 0 && w->height() > 0;
            return pointable ? clickWeight(id, n.name) : 0.0;
        });
        if (c == nullptr)
            return fail(number, QStringLiteral("no control to click on %1").arg(screenName(id)));
        const double b = unit();
        const Qt::MouseButton button = b < leftShare                ? Qt::LeftButton
                                       : b < leftShare + rightShare ? Qt::RightButton
                                                                    : Qt::MiddleButton;
        static const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                         Qt::AltModifier};
        // The index is drawn only when a modifier is to be held, and its bound of 3 has to match
        // the length of the array above.
        const Qt::KeyboardModifiers modifier = chance(modifierChance)
                                                   ? Qt::KeyboardModifiers(modifiers[below(3)])
                                                   : Qt::KeyboardModifiers();
        QWidget* w = c->widget;
        const QPoint at(static_cast<int>(below(static_cast<quint32>(w->width()))),
                        static_cast<int>(below(static_cast<quint32>(w->height()))));
        const bool left = button == Qt::LeftButton;

        std::vector<Snapshot> before;
        std::optional<ScreenId> target;
        // Only a left click on a control listed in moves is expected to change the screen. In
        // other cases before stays empty and target unset, so check() tests neither the kept state
        // nor the screen shown.
        if (left && view.moves.contains(w)) {
            before = snapshots();
            target = view.moves.value(w);
        }
        // Counted whatever the modifier is, so a click with Shift, Ctrl or Alt is expected to end
        // the program just like a plain one. servicesFault compares this count with the ends
        // recorded.
        if (left && view.ends.contains(w))
            ++endPresses_;
        const bool link = left && id == ScreenId::Attrattori && c->name == QLatin1String("lblsito");
        if (link)
            ++linkClicks_;
        const bool search =
            left && id == ScreenId::Attrattori && c->name == QLatin1String("CmdSpirale");
        if (search) {
            ++searches_;
            // depth_ was set by driveOne for this event, so the search now being started is not
            // counted as the one that waits.
            if (depth_ > 0)
                ++nestedSearches_;
        }
        ++clicks_;
        ++reached_[w];
        if (left)
            ++leftClicked_[w];
        const QString name = c->name;
        remember(number, view,
                 QStringLiteral("%1 click%2 on %3 at (%4, %5)")
                     .arg(buttonName(button), modifierText(modifier), name)
                     .arg(at.x())
                     .arg(at.y()));

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w, button, modifier, at);
        // Only left clicks are timed, under screen and control name; the sum over the run feeds
        // the list of slowest events.
        if (left)
            secondsByEvent_[screenName(id) + QLatin1Char('.') + name] +=
                static_cast<double>(clock.nsecsElapsed()) / 1e9;
        check(number, before, target);
    }

    // The invariants, after every event; what names the event that must keep
    // the screens' state (a move, by default) and shows the target.
    void check(int number, const std::vector<Snapshot>& before, std::optional<ScreenId> target,
               const QString& what = QStringLiteral("the move")) {
        if (stopped_)
            return;
        // A screen that the event created is adopted first, so that the tests below cover it too.
        // If adopting it fails, that failure stands, because a later fail() does nothing.
        refreshViews();
        // The first fault found is the one reported. Visibility comes first, as a wrong screen
        // would make the later messages misleading.
        QString fault = visibilityFault(target, what);
        if (fault.isEmpty())
            fault = keptStateFault(before, what);
        if (fault.isEmpty())
            fault = stopButtonFault();
        if (fault.isEmpty())
            fault = captionsFault();
        if (fault.isEmpty())
            fault = servicesFault();
        if (!fault.isEmpty())
            fail(number, fault);
    }

    // Without a target it asks only that exactly one screen is visible; with one, that it is the
    // expected screen.
    QString visibilityFault(std::optional<ScreenId> target, const QString& what) {
        const std::vector<ScreenView*> shown = visibleViews();
        if (shown.size() != 1) {
            QStringList names;
            for (const ScreenView* v : shown)
                names << screenName(v->id);
            return QStringLiteral("%1 screens visible (%2) instead of one")
                .arg(shown.size())
                .arg(names.join(QStringLiteral(", ")));
        }
        if (target && shown.front()->id != *target)
            return QStringLiteral("%1 showed %2 instead of %3")
                .arg(what, screenName(shown.front()->id), screenName(*target));
        return {};
    }

    QString keptStateFault(const std::vector<Snapshot>& before, const QString& what) {
        for (const Snapshot& s : before) {
            const ScreenView* v = nullptr;
            // A screen in the snapshots had a view when they were taken, and views are never
            // dropped, so the search finds it.
            for (const ScreenView* candidate : allViews())
                if (candidate->id == s.id)
                    v = candidate;
            const QStringList now = v->state();
            for (qsizetype i = 0; i < s.state.size() && i < now.size(); ++i)
                if (now.at(i) != s.state.at(i))
                    return QStringLiteral("%1 changed %2: %3 became %4")
                        .arg(what, screenName(s.id), shortened(s.state.at(i)),
                             shortened(now.at(i)));
            // The lengths are compared after the entries, so that a changed entry is reported with
            // its old and new text where possible, and the vaguer message is left for a list that
            // grew or shrank.
            if (now.size() != s.state.size())
                return QStringLiteral("%1 changed the state of %2").arg(what, screenName(s.id));
        }
        return {};
    }

    // Two pairs are right: flag 0 with "Stop", and flag -1 with "Riprendi". Any other value of the
    // flag is a fault whatever the caption reads.
    QString stopButtonFault() {
        const std::int16_t stopFlag = program_.attrattori().formValues().stopFlag;
        const QString caption = stopButton_->Caption();
        if (stopFlag == 0 && caption == QLatin1String("Stop"))
            return {};
        if (stopFlag == -1 && caption == QLatin1String("Riprendi"))
            return {};
        return QStringLiteral("CmdStop reads %1 while stopFlag is %2")
            .arg(shortened(caption))
            .arg(stopFlag);
    }

    // Checks the labels of all the screens created so far, hidden ones included, and stops at the
    // first broken rule. The decimal separator is that of the default locale at the time of the
    // check.
    QString captionsFault() {
        const QString separator = QLocale().decimalPoint();
        for (const ScreenView* v : allViews())
            for (const NamedLabel& l : v->labels) {
                const QString fault = captionFault(l.rule, l.label->Caption(),
                                                   storedCaptions_.at({v->id, l.name}), separator);
                if (!fault.isEmpty())
                    return screenName(v->id) + QLatin1Char('.') + l.name + QStringLiteral(": ") +
                           fault;
            }
        return {};
    }

    QString servicesFault() {
        const QString page = QString::fromLatin1(config::siteUrl) + "/FRATTALI/farfalla.htm";
        // messagesSeen_ keeps its place between checks, so a message that passed is not compared
        // again.
        for (; messagesSeen_ < program_.fake.messages.size(); ++messagesSeen_)
            if (program_.fake.messages.at(messagesSeen_) != warning)
                return QStringLiteral("a message other than the warning: %1")
                    .arg(shortened(program_.fake.messages.at(messagesSeen_)));
        for (const QUrl& url : program_.fake.urls)
            if (url != QUrl(page))
                return QStringLiteral("a page other than the site's: %1").arg(url.toString());
        // Comparing the counts catches both a click on the link that opened nothing and a page
        // opened without a click. The addresses alone would show neither.
        if (static_cast<int>(program_.fake.urls.size()) != linkClicks_)
            return QStringLiteral("%1 pages opened for %2 clicks on the link")
                .arg(program_.fake.urls.size())
                .arg(linkClicks_);
        // The fake only counts the ends, so the run goes on after one. The count must match the
        // presses of end buttons exactly.
        if (program_.fake.ends != endPresses_)
            return QStringLiteral("%1 ends recorded for %2 presses of an end button")
                .arg(program_.fake.ends)
                .arg(endPresses_);
        return {};
    }

    void fail(const QString& fault) { fail(events_, fault); }
    // Only the first failure is reported. It sets stopped_, which the loops and checks test before
    // going on, so the events still on the stack unwind without further reports.
    void fail(int number, const QString& fault) {
        if (stopped_)
            return;
        stopped_ = true;
        // The seed appears twice, the second time in the form of the variable setting that replays
        // the run. The fault and the log are filled in by one call, so a percent sign with a digit
        // inside a caption is not taken for a placeholder.
        const QString message =
            QStringLiteral("seed %1 (replay with %2=%1), event %3: %4\nlatest events:\n  %5")
                .arg(seed_)
                .arg(QString::fromLatin1(seedVariable))
                .arg(number)
                .arg(fault, recent_.join(QStringLiteral("\n  ")));
        // QVERIFY2 marks the test as failed and returns from this function only. The callers carry
        // on, which is why stopped_ has to be set before it.
        QVERIFY2(fault.isEmpty(), qPrintable(message));
    }

    // Freshly loaded screens, never shown: the layout captions.
    struct Reference {
        // Separate instances from those of the program, so no event of the run can change them
        // before their captions are read.
        frmAttrattori attrattori;
        FrmOscilla oscilla;
        frm4 farfalla;
    };

    const quint64 seed_;
    const int budget_;
    std::mt19937 random_;
    std::mt19937 hiddenRandom_;
    // Has to stay declared before stopButton_, which is initialised from it: members are
    // initialised in the order of their declaration.
    fixture::RunningProgram program_;
    // Looked up once: the check after every event reads it.
    const platform::CommandButton* const stopButton_;
    Reference reference_;
    // The key includes the screen, so labels of the same name on two screens keep their own
    // captions.
    std::map<std::pair<ScreenId, QString>, QString> storedCaptions_;
    // Empty until the program has created the screen; the order of the three slots is also the
    // order in reports.
    std::optional<ScreenView> attrattori_;
    std::optional<ScreenView> oscilla_;
    std::optional<ScreenView> farfalla_;

    bool stopped_ = false;
    int events_ = 0;
    int nestedEvents_ = 0; // events driven while searches waited
    int depth_ = 0;        // searches waiting when the current event was driven
    int deepestSeen_ = 0;
    int searches_ = 0;
    int nestedSearches_ = 0; // started while another search waited
    int clicks_ = 0;
    int endPresses_ = 0;
    int linkClicks_ = 0;
    int hiddenEvents_ = 0;
    // Index of the first message that servicesFault has not compared yet.
    qsizetype messagesSeen_ = 0;
    QHash<QWidget*, int> reached_;     // clicks with any button
    QHash<QWidget*, int> leftClicked_; // left clicks
    QSet<QWidget*> typedInto_;
    QStringList recent_;
    std::map<QString, double> secondsByEvent_;
    double elapsedSeconds_ = 0;
};

RandomDrive::RandomDrive(quint64 seed, int budget) : run_(std::make_unique<Run>(seed, budget)) {}
// Defaulted here, where Run is a complete type, since unique_ptr needs that to delete it.
RandomDrive::~RandomDrive() = default;
bool RandomDrive::run() {
    return run_->run();
}
void RandomDrive::report() const {
    run_->report();
}
QStringList RandomDrive::unreached() const {
    return run_->unreached();
}
QStringList RandomDrive::untyped() const {
    return run_->untyped();
}
int RandomDrive::nestedEvents() const {
    return run_->nestedEvents();
}
int RandomDrive::nestedSearches() const {
    return run_->nestedSearches();
}
int RandomDrive::events() const {
    return run_->events();
}
int RandomDrive::hiddenEvents() const {
    return run_->hiddenEvents();
}

} // namespace randomevents
