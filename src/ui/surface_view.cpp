#include "ui/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/qt_convert.h"
#include "ui/picture_button.h"

namespace dolvane {

namespace {
constexpr int kMargin = 1;

}  // namespace

QRect surfaceBox(const Surface& surface, int left, int top) {
  return {left - kMargin, top - kMargin, surface.width() + 2 * kMargin, surface.height() + 2 * kMargin};
}

SurfaceView::SurfaceView(QWidget* parent, const Surface& surface, int left, int top)
    : QWidget(parent), surface_(surface) {
  setGeometry(surfaceBox(surface, left, top));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceView::sync() {
  if (followVisible) setVisible(surface_.visible);
  if (painted_ != surface_.revision() || bordered_ != surface_.border()) update();
}

void drawSurface(QPainter& painter, const Surface& surface, const QRect& box) {
  painter.drawImage(box.x() + kMargin, box.y() + kMargin, toQImage(surface.image()));
  if (surface.border()) {
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
  }
}

MouseEvent mouseEventAt(const QMouseEvent& event, QPointF origin, bool releasedButtonOnly) {
  const QPointF p = event.position() - origin;
  const int button = releasedButtonOnly ? buttonCode(event.button()) : buttonCode(event.buttons());
  return {button, shiftCode(event.modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y())};
}

void SurfaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawSurface(painter, surface_, rect());
  painted_ = surface_.revision();
  bordered_ = surface_.border();
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(mouseEventAt(*event, {kMargin, kMargin}, true));
}

// Qt grabs the mouse while a button is held, so moves and the release arrive
// here even outside the widget, with positions outside the surface.
void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(mouseEventAt(*event, {kMargin, kMargin}, false));
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
  const MouseEvent e = mouseEventAt(*event, {kMargin, kMargin}, true);
  if (onRelease) onRelease(e);
  if (onClick && e.button == 1 && rect().contains(event->position().toPoint())) onClick();
}

}  // namespace dolvane
