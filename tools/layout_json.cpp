// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes where each screen's controls lie, as the screens build them from
// their layout tables, for the page's test and benchmark to press them, and
// the program's facts the tests in other languages check against (the
// search's pace, the warning, the orbit), so that each stays in one place:
//   layout_json FILE
// {"attractor": {"Text1": {"x", "y", "width", "height", "client": {"x", "y"},
//                          "caption"}, ...},
//  "sensitivity": {...}, "butterfly": {...},
//  "screens": {"attractor": {"title", "width", "height"}, ...},
//  "facts": {"searchFirstWait", "searchStepWait", "spokenStepInterval",
//            "lastSearchStep", "rangeWarning", "orbitSteps", "orbitStepWidth"}}
// in pixels from the screen's top left corner; "client" is a picture box's
// drawing area, inside its border; "caption" a button's or label's text.

#include "cobweb.h"
#include "cobweb_iteration.h"
#include "controls.h"
#include "fake_services.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "orbit.h"
#include "picture_box.h"
#include "screen_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

QJsonObject places(QWidget& screen) {
    QJsonObject controls;
    for (QWidget* control : screen.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        const QPoint at = control->mapTo(&screen, QPoint(0, 0));
        QJsonObject place{{"x", at.x()},
                          {"y", at.y()},
                          {"width", control->width()},
                          {"height", control->height()}};
        if (const auto* box = qobject_cast<platform::PictureBox*>(control)) {
            const int border = box->borderWidth();
            place.insert("client", QJsonObject{{"x", at.x() + border}, {"y", at.y() + border}});
        }
        QString caption;
        if (const auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        else if (const auto* label = qobject_cast<platform::Label*>(control))
            caption = label->Caption();
        if (!caption.isEmpty())
            place.insert("caption", caption);
        controls.insert(control->objectName(), place);
    }
    return controls;
}

QJsonObject shape(const QWidget& screen) {
    return {
        {"title", screen.windowTitle()}, {"width", screen.width()}, {"height", screen.height()}};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("usage: layout_json FILE\n", stderr);
        return 2;
    }
    // Installed for its lifetime, which spans the screens'.
    fixture::FakeServices services;
    ScreenRegistry screens;
    screens.start();
    const QJsonObject all{{"attractor", places(screens.attrattori())},
                          {"sensitivity", places(screens.oscilla())},
                          {"butterfly", places(screens.farfalla())},
                          {"screens", QJsonObject{{"attractor", shape(screens.attrattori())},
                                                  {"sensitivity", shape(screens.oscilla())},
                                                  {"butterfly", shape(screens.farfalla())}}},
                          {"facts", QJsonObject{
                                        {"searchFirstWait", searchFirstWait},
                                        {"searchStepWait", searchStepWait},
                                        {"spokenStepInterval", spokenStepInterval},
                                        {"lastSearchStep", logistic::CobwebIteration::lastStep},
                                        {"rangeWarning", QString::fromUtf8(rangeWarning)},
                                        {"orbitSteps", orbitSteps},
                                        {"orbitStepWidth", orbitStepWidth},
                                    }}};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(all).toJson()) < 0 || !file.flush()) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fprintf(stderr, "layout_json: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
