// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the theme icons, one PNG per rendered size, and the web page's
// icons from the SVG drawing:
//   make_icons assets/icon.svg assets/icons assets/web

#include "icon_rendering.h"

#include <QDir>
#include <QGuiApplication>
#include <QList>
#include <QTextStream>

#include <utility>

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; with it the tool runs on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 4) {
        err << "usage: make_icons ICON.svg THEME_FOLDER WEB_FOLDER\n";
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir themeFolder(QString::fromLocal8Bit(argv[2]));
    const QDir webFolder(QString::fromLocal8Bit(argv[3]));
    // Both folders are checked before any rendering, since saving an image does not create a
    // missing folder; a mistyped second path thus leaves the first folder untouched.
    for (const QDir& folder : {themeFolder, webFolder}) {
        if (!folder.exists()) {
            err << "make_icons: " << folder.path() << ": no such folder\n";
            return 1;
        }
    }
    // Pairs each size with its destination, so one loop serves both sets: 48 goes to
    // THEME_FOLDER/48x48.png, 512 to WEB_FOLDER.
    QList<std::pair<int, QDir>> icons;
    for (const int size : renderedIconSizes)
        icons.append({size, themeFolder});
    for (const int size : webIconSizes)
        icons.append({size, webFolder});
    for (const auto& [size, folder] : icons) {
        const QImage icon = renderIcon(svg, size);
        if (icon.isNull()) {
            err << "make_icons: " << svg << ": not a readable SVG drawing\n";
            return 1;
        }
        const QString path = folder.filePath(iconFileName(size));
        // The first failure ends the run, and icons saved before it stay on disk.
        if (!icon.save(path, "png")) {
            err << "make_icons: " << path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
