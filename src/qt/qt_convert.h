#pragma once

#include <QColor>
#include <QImage>

#include "platform/picture.h"

namespace dolvane {

// The core keeps 0x00BBGGRR; Qt keeps 0xAARRGGBB.
inline QRgb toQRgb(Colour c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
inline Colour fromQRgb(QRgb q) { return rgb(qRed(q), qGreen(q), qBlue(q)); }

QImage toQImage(const Picture& picture);
Picture fromQImage(const QImage& source);

}  // namespace dolvane
