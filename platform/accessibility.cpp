// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "controls.h"
#include "form.h"
#include "picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Dynamic properties: the interface of a widget is made once, the first time
// it is asked for, from what the widget says of itself then.
constexpr const char* hiddenProperty = "attrattori_hidden_from_accessibility";
constexpr const char* linkProperty = "attrattori_link";
constexpr const char* helpProperty = "attrattori_help";
constexpr const char* readingProperty = "attrattori_reading_position";

int readingPosition(const QWidget* widget) {
    bool positioned = false;
    const int position = widget->property(readingProperty).toInt(&positioned);
    return positioned ? position : std::numeric_limits<int>::max();
}

// A screen: a frame, as a screen reader announces a window, named by its
// caption (Qt names a window by its title) and described by its help text.
// Its children are its controls, without the decorative ones.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        QStringList help;
        for (QWidget* child : readChildren())
            if (markedAsHelp(child))
                help << static_cast<Label*>(child)->Caption();
        return help.join(QLatin1Char(' '));
    }

    int childCount() const override { return static_cast<int>(readChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(readChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> readChildren() const {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w != nullptr && !w->isWindow() && !hiddenFromAccessibility(w))
                children.append(w);
        }
        std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
            return readingPosition(a) < readingPosition(b);
        });
        return children;
    }
};

// A link: its caption is its name; "press" raises Click, the path of a click.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(Label* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->Caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            emit label()->Click();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// A plot: named by what it shows, described by what is drawn on it, and with
// its keyboard cursor's place as its value, in words. It is a spin box, the
// control Orca 43 speaks in words as its value changes under the focus: a
// chart's value change it does not speak, and a slider's only as a bare
// number. The words are also its read-only text, where Orca takes them from.
class PlotAccessible : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
public:
    explicit PlotAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return words();
        QString text = QAccessibleWidget::text(t);
        // The description ends with how to hear the plot.
        if (t == QAccessible::Description && box()->hasSound())
            return text.isEmpty() ? box()->soundHint()
                                  : text + QStringLiteral("; ") + box()->soundHint();
        return text;
    }

    // The value: the cursor's place, counted row by row.
    QVariant currentValue() const override { return box()->cursorIndex(); }
    void setCurrentValue(const QVariant& value) override {
        const int width = std::max(1, box()->clientWidth());
        const int index = value.toInt();
        box()->setCursorPixel(QPoint(index % width, index / width));
    }
    QVariant maximumValue() const override {
        return box()->clientWidth() * box()->clientHeight() - 1;
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // The text: the words, read only, with no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = words();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(words().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    QString words() const { return box()->cursorWords(); }
};

QAccessibleInterface* screensFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new ScreenAccessible(widget);
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PlotAccessible(static_cast<PictureBox*>(widget));
    if (className == QLatin1String(Label::staticMetaObject.className()) && markedAsLink(widget))
        return new LinkAccessible(static_cast<Label*>(widget));
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(screensFactory);
        return true;
    }();
    (void)installed;
}

void hideFromAccessibility(QWidget* widget) {
    widget->setProperty(hiddenProperty, true);
}

bool hiddenFromAccessibility(const QWidget* widget) {
    return widget->property(hiddenProperty).toBool();
}

void setReadingPosition(QWidget* widget, int position) {
    widget->setProperty(readingProperty, position);
}

void markAsLink(Label* label) {
    label->setProperty(linkProperty, true);
    // Qt makes a widget's interface the first time it tells of a change, and a
    // label tells of its first caption as it is made: that interface, a plain
    // label's, goes, and the next one asked for is the link's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool markedAsLink(const QWidget* widget) {
    return widget->property(linkProperty).toBool();
}

void markAsHelp(Label* label) {
    label->setProperty(helpProperty, true);
}

bool markedAsHelp(const QWidget* widget) {
    return widget->property(helpProperty).toBool();
}

} // namespace platform
