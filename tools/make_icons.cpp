// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the theme icons, one PNG per rendered size, from the SVG drawing:
//   make_icons assets/icon.svg assets/icons

#include "icon_rendering.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Renders the SVG afresh for each listed size and saves the result, stopping at the first failure,
// so icons saved before it stay in the folder. Exit status 2 means a wrong argument count, 1 a
// missing folder, an unreadable drawing or a failed save.
int main(int argc, char* argv[]) {
    // Must precede the application object, which picks its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_icons ICON.svg OUTPUT_FOLDER\n";
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.exists()) {
        err << "make_icons: " << folder.path() << ": no such folder\n";
        return 1;
    }
    for (const int size : renderedIconSizes) {
        const QImage icon = renderIcon(svg, size);
        if (icon.isNull()) {
            err << "make_icons: " << svg << ": not a readable SVG drawing\n";
            return 1;
        }
        const QString path = folder.filePath(iconFileName(size));
        if (!icon.save(path, "png")) {
            err << "make_icons: " << path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
