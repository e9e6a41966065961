// Writes the background picture of the bifurcation plot: the very diagram that
// "Disegna Logistica" draws, in dark grey on black, as a greyscale JPEG of the
// plot's size.

#include "bifurcation.h"
#include "picture_box.h"
#include "runtime.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

namespace {

// The plot's box in twips: 321 × 263 pixels, no border.
constexpr int pic2WidthTwips = 4812;
constexpr int pic2HeightTwips = 3948;
constexpr int pointLevel = 56;
// Chosen so that the file comes out at about 11.8 KB.
constexpr int jpegQuality = 94;
// 150 dots per inch.
constexpr int dotsPerMetre = 5906;

} // namespace

int main(int argc, char* argv[]) {
    // No window is ever shown: the drawing lives in the box's image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_background OUTPUT.jpg\n";
        return 2;
    }

    platform::PictureBox pic2;
    pic2.setGeometryTwips(0, 0, pic2WidthTwips, pic2HeightTwips);
    pic2.setBackColor(platform::rgb(0, 0, 0));
    drawBifurcation(pic2, platform::rgb(pointLevel, pointLevel, pointLevel));

    QImage picture = pic2.image().convertToFormat(QImage::Format_Grayscale8);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);

    const QString path = QString::fromLocal8Bit(argv[1]);
    QImageWriter writer(path, "jpg");
    writer.setQuality(jpegQuality);
    if (!writer.write(picture)) {
        err << "make_background: " << path << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
