/*
 * Paints a small picture enlarged over a checkerboard, inside a thin border. showFrame() composes
 * the enlarged image once and stores it with its inputs, and paintEvent() only copies it, so a
 * repaint costs little. The stored frame, key and zoom let showFrame() skip calls that would
 * change nothing.
 */
#include "ui/frame_view.h"

#include <QPainter>

#include "platform/geometry.h"
#include "qt/qt_convert.h"

namespace dolvane {

namespace {

constexpr int kMargin = 1;

const QBrush& checkerboard() {
  // Built on first use, because a QPixmap needs the application object to exist.
  static const QBrush brush = [] {
    constexpr int kCell = 4;
    QPixmap tile(2 * kCell, 2 * kCell);
    tile.fill(QColor(0xcc, 0xcc, 0xcc));
    QPainter p(&tile);
    p.fillRect(0, 0, kCell, kCell, QColor(0x99, 0x99, 0x99));
    p.fillRect(kCell, kCell, kCell, kCell, QColor(0x99, 0x99, 0x99));
    return QBrush(tile);
  }();
  return brush;
}

// The frame enlarged over the checkerboard, its transparent pixels showing the board.
QImage composed(const Picture& frame, Colour key, int zoom) {
  QImage clear(frame.width(), frame.height(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < frame.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const Colour c = frame.uncheckedPixel(x, y);
      line[x] = c == key ? qRgba(0, 0, 0, 0) : toQRgb(c);
    }
  }
  // Sized by kSpriteSide and not by the frame: a side of 32 at zoom 3 gives 96 x 96. A smaller
  // frame leaves bare board at its right and bottom.
  QImage out(kSpriteSide * zoom, kSpriteSide * zoom, QImage::Format_RGB32);
  QPainter p(&out);
  p.fillRect(out.rect(), checkerboard());
  p.drawImage(QRect(0, 0, frame.width() * zoom, frame.height() * zoom), clear);
  return out;
}

}  // namespace

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  // Qt then skips erasing the background, so paintEvent() must cover both the border and the whole
  // inside.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(FrameView::sizeHint());  // its own size, not a derived class's, while it is made
}

QSize FrameView::sizeHint() const {
  const int side = kSpriteSide * zoom_ + 2 * kMargin;
  return {side, side};
}

void FrameView::showFrame(const Picture& frame, Colour key, int zoom) {
  if (zoom != zoom_) {
    zoom_ = zoom;
    setFixedSize(sizeHint());
  } else if (key == key_ && frame == frame_) {
    return;
  }
  image_ = composed(frame, key, zoom);
  frame_ = frame;
  key_ = key;
  update();
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::Mid));
  // drawRect() outlines one pixel beyond the width and height it is given, hence the -1.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (image_.isNull())
    p.fillRect(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), checkerboard());
  else
    p.drawImage(kMargin, kMargin, image_);
}

}  // namespace dolvane
