// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the raw pixels of both diagrams as the screens draw them, one file a
// case, so that a change to the drawing code can be checked byte for byte:
//   diagram_images OUTPUT_FOLDER
// and then, for instance, `cmp -s before/NAME after/NAME` for every file.
// Each file holds the width, height and bits per pixel as three 32-bit
// numbers, then the pixels of each row as they lie in memory (not the
// padding at the end of a row, which Qt leaves unset in some formats).

#include "background_picture.h"
#include "bifurcation.h"
#include "colour.h"
#include "coloured_bifurcation.h"
#include "image_surface.h"
#include "parabola.h"
#include "twips.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

// Pic1's user scale: 223 units across and down.
constexpr float pic1Units = 223.0f;

bool write(const QDir& folder, const QString& name, const QImage& image) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::int32_t header[3] = {image.width(), image.height(), image.depth()};
    bool ok = file.write(reinterpret_cast<const char*>(header), sizeof header) ==
              static_cast<qint64>(sizeof header);
    constexpr int bitsPerByte = 8;
    const qint64 rowBytes = static_cast<qint64>(image.width()) * image.depth() / bitsPerByte;
    for (int y = 0; y < image.height() && ok; ++y)
        ok =
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    return ok;
}

// A black surface of the given size with the drawing done on it.
QImage drawn(int widthTwips, int heightTwips,
             const std::function<void(canvas::ImageSurface&)>& draw) {
    canvas::ImageSurface box;
    box.resize(canvas::twipsToPixels(widthTwips), canvas::twipsToPixels(heightTwips));
    box.setBackColor(canvas::rgb(0, 0, 0));
    draw(box);
    return box.image();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("usage: diagram_images OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QRgb orange = canvas::rgb(255, 180, 0);
    const QImage picture(QStringLiteral(":/pic2_background.jpg"), "JPG");

    // "Disegna Logistica": over the background picture, with a one-pixel pen
    // and, as a cobweb search leaves it, a two-pixel one.
    const auto logistica = [&](int pen) {
        return [&, pen](canvas::ImageSurface& pic2) {
            pic2.setPicture(picture);
            pic2.Refresh();
            pic2.setDrawWidth(pen);
            drawBifurcation(pic2, orange);
        };
    };
    // "Logistica" on a clear plot, and over segments already drawn.
    const auto coloured = [](canvas::ImageSurface& picture1) { drawColouredBifurcation(picture1); };
    const auto colouredOverLines = [](canvas::ImageSurface& picture1) {
        for (int x = 0; x < 569; x += 7)
            picture1.Line(static_cast<float>(x), 0.0f, 568.0f - static_cast<float>(x), 368.0f,
                          canvas::rgb(200, 0, 200));
        drawColouredBifurcation(picture1);
    };
    // A user scale: the diagram on Pic1.
    const auto scaled = [&](canvas::ImageSurface& pic1) {
        pic1.setScaleWidth(pic1Units);
        pic1.setScaleHeight(pic1Units);
        drawBifurcation(pic1, orange);
    };

    bool ok = write(folder, QStringLiteral("logistica"),
                    drawn(pic2WidthTwips, pic2HeightTwips, logistica(1)));
    ok = write(folder, QStringLiteral("logistica-pen2"),
               drawn(pic2WidthTwips, pic2HeightTwips, logistica(2))) &&
         ok;
    ok = write(folder, QStringLiteral("coloured"),
               drawn(picture1WidthTwips, picture1HeightTwips, coloured)) &&
         ok;
    ok = write(folder, QStringLiteral("coloured-over-lines"),
               drawn(picture1WidthTwips, picture1HeightTwips, colouredOverLines)) &&
         ok;
    ok = write(folder, QStringLiteral("logistica-user-scale"),
               drawn(pic1WidthTwips, pic1HeightTwips, scaled)) &&
         ok;
    ok = write(folder, QStringLiteral("background-picture"), drawBackgroundPicture()) && ok;
    if (!ok) {
        // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
        std::fputs("diagram_images: cannot write every file\n", stderr);
        return 1;
    }
    return 0;
}
