#include "background_picture.h"

#include "bifurcation.h"
#include "colour.h"
#include "picture_box.h"

namespace {

// 150 dots per inch.
constexpr int dotsPerMetre = 5906;

} // namespace

QImage drawBackgroundPicture() {
    platform::PictureBox pic2;
    pic2.setGeometryTwips(0, 0, pic2WidthTwips, pic2HeightTwips);
    pic2.setBackColor(platform::rgb(0, 0, 0));
    drawBifurcation(pic2, platform::rgb(backgroundLevel, backgroundLevel, backgroundLevel));

    QImage picture = pic2.image().convertToFormat(QImage::Format_Grayscale8);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}
