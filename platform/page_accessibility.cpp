// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's accessibility. Qt 6.4's WebAssembly platform has no
// accessibility of its own: its integration gives no QPlatformAccessibility,
// so QAccessible is never active there, and the events and interfaces the
// program gives a screen reader on the desktop reach no one. The link
// (platform/CMakeLists.txt) sends the integration's question for one to
// the function below, which gives the page's: it is active from the start,
// and it passes what Qt tells it to the page's mirror (web/accessibility.js),
// a hidden copy of the shown windows' accessible objects in the page's DOM:
// their roles, names, descriptions, values and states, read from the same
// interfaces the desktop's screen reader reads; the focus; and each
// notification shown, the announcer's words, for the page's live regions.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaEnum>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <qpa/qplatformaccessibility.h>

#include <emscripten/val.h>

#include <algorithm>

namespace {

using emscripten::val;

// The mirror's functions, or undefined under a page without it.
val mirror() {
    return val::global("attrattoriAccessibility");
}

// Roles whose children are controls of their own: the windows and the
// frames of option buttons. A control's own parts (a text box's scroll bars)
// are no controls of the screen.
bool holdsControls(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
    case QAccessible::Grouping:
    case QAccessible::Pane:
    case QAccessible::Client:
        return true;
    default:
        return false;
    }
}

QString valueText(QAccessibleInterface* object) {
    if (QAccessibleTextInterface* text = object->textInterface();
        text != nullptr && object->role() == QAccessible::EditableText)
        return text->text(0, text->characterCount());
    return object->text(QAccessible::Value);
}

QJsonObject described(QAccessibleInterface* object) {
    const QAccessible::State state = object->state();
    QJsonObject node{
        {"id", static_cast<double>(QAccessible::uniqueId(object))},
        {"role",
         QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(object->role()))},
        {"name", object->text(QAccessible::Name)},
        {"description", object->text(QAccessible::Description)},
        {"value", valueText(object)},
    };
    if (QAccessibleValueInterface* value = object->valueInterface()) {
        node["now"] = value->currentValue().toDouble();
        node["min"] = value->minimumValue().toDouble();
        node["max"] = value->maximumValue().toDouble();
    }
    if (state.disabled)
        node["disabled"] = true;
    if (state.checkable)
        node["checked"] = static_cast<bool>(state.checked);
    if (state.readOnly)
        node["readOnly"] = true;
    if (state.multiLine)
        node["multiLine"] = true;
    if (holdsControls(object->role())) {
        QJsonArray children;
        for (int i = 0; i < object->childCount(); ++i) {
            QAccessibleInterface* child = object->child(i);
            if (child != nullptr && child->isValid() && !child->state().invisible)
                children.append(described(child));
        }
        node["children"] = children;
    }
    return node;
}

class PageAccessibility final : public QPlatformAccessibility {
public:
    PageAccessibility() { setActive(true); }

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        QAccessibleInterface* object = event->accessibleInterface();
        if (object == nullptr || !object->isValid() || qApp == nullptr)
            return;
        switch (event->type()) {
        case QAccessible::Focus:
            // The control must be in the mirror before the page's focus
            // can go to it.
            synchronise();
            call("focus", val(static_cast<double>(QAccessible::uniqueId(object))));
            return;
        case QAccessible::ObjectShow:
            if (object->role() == QAccessible::Notification) {
                call("announce", val(object->text(QAccessible::Name).toStdString()), val(false));
                return;
            }
            break;
        case QAccessible::Alert:
            // The warning box: its words at once, before any other.
            call("announce", val(alertText(object).toStdString()), val(true));
            break;
        default:
            break;
        }
        scheduleSynchronise();
    }

private:
    static void call(const char* function, const val& a, const val& b = val::undefined()) {
        if (const val functions = mirror(); !functions.isUndefined())
            functions.call<void>(function, a, b);
    }

    static QString alertText(QAccessibleInterface* object) {
        const QString description = object->text(QAccessible::Description);
        const QString value = object->text(QAccessible::Value);
        return value.isEmpty() ? description : value;
    }

    // Many changes come at once (a screen's captions at each step of a
    // search): the mirror is brought up to date once they are all made.
    void scheduleSynchronise() {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            qApp, [this] { synchronise(); }, Qt::QueuedConnection);
    }

    // The shown windows, each with its controls, and the control with the
    // focus. Qt lists its windows in no fixed order; the mirror keeps them
    // in one (the screen, then a box over it), since an element moved in the
    // page loses the focus it holds.
    void synchronise() {
        pending_ = false;
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown.append(window);
        std::stable_partition(shown.begin(), shown.end(),
                              [](const QWidget* w) { return w->windowType() != Qt::Dialog; });
        QJsonArray windows;
        for (QWidget* window : shown)
            if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(window))
                windows.append(described(object));
        double focused = 0;
        if (QAccessibleInterface* object =
                QAccessible::queryAccessibleInterface(QApplication::focusWidget()))
            focused = static_cast<double>(QAccessible::uniqueId(object));
        call("mirror", val(QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString()),
             val(focused));
    }

    bool pending_ = false;
};

} // namespace

// The function the integration's question for its accessibility comes to
// (the link's --wrap of QPlatformIntegration::accessibility() const): the
// page's, made the first time it is asked for.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" QPlatformAccessibility* __wrap__ZNK20QPlatformIntegration13accessibilityEv(const void*) {
    static auto* const page = new PageAccessibility;
    return page;
}
