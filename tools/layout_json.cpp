// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes where each screen's controls lie, as the screens build them from
// their layout tables, for the page's test and benchmark to press them:
//   layout_json FILE
// {"attractor": {"Text1": {"x", "y", "width", "height", "client": {"x", "y"}}, ...},
//  "sensitivity": {...}, "butterfly": {...}}, in pixels from the screen's top
// left corner; "client" is a picture box's drawing area, inside its border.

#include "fake_services.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "picture_box.h"
#include "screen_registry.h"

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
        controls.insert(control->objectName(), place);
    }
    return controls;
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
                          {"butterfly", places(screens.farfalla())}};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(all).toJson()) < 0 || !file.flush()) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fprintf(stderr, "layout_json: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
