// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the Windows icon file from the committed PNG icons:
//   make_windows_icon assets/icon16.png assets/icons assets/icon.ico

#include "windows_icon.h"

#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    if (argc != 4) {
        err << "usage: make_windows_icon ICON16.png ICON_FOLDER OUTPUT.ico\n";
        return 2;
    }
    const std::optional<QByteArray> icon =
        programWindowsIcon(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!icon) {
        err << "make_windows_icon: a PNG icon cannot be read\n";
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(*icon) != icon->size() || !out.flush()) {
        err << "make_windows_icon: " << out.fileName() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
