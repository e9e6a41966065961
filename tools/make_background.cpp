// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the background picture of the bifurcation plot: the very diagram that
// "Disegna Logistica" draws, in dark grey on black, as a greyscale JPEG of the
// plot's size.

#include "background_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

namespace {

// Chosen so that the file comes out at about 11.8 KB.
constexpr int jpegQuality = 94;

} // namespace

int main(int argc, char* argv[]) {
    // No window at all: the drawing lives in an image surface. The
    // application object is there for the image writer's plugins.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_background OUTPUT.jpg\n";
        return 2;
    }

    const QImage picture = drawBackgroundPicture();

    const QString path = QString::fromLocal8Bit(argv[1]);
    QImageWriter writer(path, "jpg");
    writer.setQuality(jpegQuality);
    if (!writer.write(picture)) {
        err << "make_background: " << path << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
