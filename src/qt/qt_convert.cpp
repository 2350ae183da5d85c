/*
 * Converts pictures to and from Qt's images pixel by pixel, swapping the channel order on the way
 * out and flattening transparency on the way in.
 */
#include "qt/qt_convert.h"

namespace dolvane {

QImage toQImage(const Picture& picture) {
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) line[x] = toQRgb(picture.uncheckedPixel(x, y));
  }
  return image;
}

Picture fromQImage(const QImage& source) {
  // Transparent pixels of other formats show as what they would over white.
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  Picture picture(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb q = line[x];
      const int a = qAlpha(q);
      // Adding 127 rounds to the nearest value: black at alpha 128 gives 32512 / 255 = 127, while
      // alpha 255 keeps v and alpha 0 gives 255.
      const auto over = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
      picture.setPixel(x, y, rgb(over(qRed(q)), over(qGreen(q)), over(qBlue(q))));
    }
  }
  return picture;
}

}  // namespace dolvane
