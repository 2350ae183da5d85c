#include "ui/painted_slots.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace dolvane {

void PaintedSlots::add(const Surface& surface, QPoint at, const QString& toolTip) {
  int widgets = 0;
  for (const QWidget* w : host_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) widgets += w->isWindow() ? 0 : 1;
  slots_.push_back({&surface, at, surfaceBox(surface, at.x(), at.y()), toolTip, widgets});
}

int PaintedSlots::slotAt(QPoint p) const {
  for (int i = count() - 1; i >= 0; --i)
    if (box(i).contains(p)) return i;
  return -1;
}

void PaintedSlots::sync() {
  for (const Slot& s : slots_)
    if (s.painted != s.surface->revision() || s.bordered != s.surface->border()) host_.update(s.box);
}

void PaintedSlots::paint(QPainter& painter, const QRect& dirty) {
  // In the order they were added, as sibling views stacked.
  for (Slot& s : slots_)
    if (dirty.intersects(s.box)) {
      drawSurface(painter, *s.surface, s.box);
      s.painted = s.surface->revision();
      s.bordered = s.surface->border();
    }
}

bool PaintedSlots::press(const QMouseEvent& event) {
  // The first button down decides who has the mouse until the last is up.
  if (event.buttons() == event.button()) pressed_ = slotAt(event.position().toPoint());
  if (pressed_ < 0) return false;
  if (onPress) onPress(pressed_, mouseEventAt(event, at(pressed_).at, true));
  return true;
}

bool PaintedSlots::release(const QMouseEvent& event) {
  const int slot = pressed_;
  if (event.buttons() == Qt::NoButton) pressed_ = -1;
  if (slot < 0) return false;
  if (onRelease) onRelease(slot, mouseEventAt(event, at(slot).at, true));
  return true;
}

bool PaintedSlots::showToolTip(const QHelpEvent& event) {
  const int slot = slotAt(event.pos());
  if (slot < 0 || toolTip(slot).isEmpty()) return false;
  QToolTip::showText(event.globalPos(), toolTip(slot), &host_, box(slot));
  return true;
}

}  // namespace dolvane
