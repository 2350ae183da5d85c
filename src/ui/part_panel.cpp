#include "ui/part_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/part_panel_accessible.h"

namespace dolvane {

PartPanel::PartPanel(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip)
    : QGroupBox(parent) {
  installPartPanelAccessibility();
  // The title only now, when the panel is a PartPanel: setting it tells assistive
  // tools, which then take the panel's accessibility object for good.
  setTitle(caption);
  setGeometry(place);
  setToolTip(toolTip);
}

void PartPanel::addSlot(const Surface& surface, QPoint at) {
  int widgets = 0;
  for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) widgets += w->isWindow() ? 0 : 1;
  slots_.push_back({&surface, at, surfaceBox(surface, at.x(), at.y()), widgets});
}

void PartPanel::sync() {
  for (const Slot& s : slots_)
    if (s.painted != s.surface->revision() || s.bordered != s.surface->border()) update(s.box);
}

int PartPanel::slotAt(QPoint p) const {
  // The later of two overlapping margins lies on top, as the later of two views did.
  for (int i = slotCount() - 1; i >= 0; --i)
    if (slotBox(i).contains(p)) return i;
  return -1;
}

void PartPanel::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  // In the order they were added, as sibling views stacked: where the margins of two
  // neighbours overlap, the later one's lies on top.
  QPainter painter(this);
  for (Slot& s : slots_)
    if (event->rect().intersects(s.box)) {
      drawSurface(painter, *s.surface, s.box);
      s.painted = s.surface->revision();
      s.bordered = s.surface->border();
    }
}

void PartPanel::mousePressEvent(QMouseEvent* event) {
  // The first button down decides who has the mouse until the last is up.
  if (event->buttons() == event->button()) pressed_ = slotAt(event->position().toPoint());
  if (pressed_ < 0) QGroupBox::mousePressEvent(event);
}

void PartPanel::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ < 0) QGroupBox::mouseMoveEvent(event);
}

void PartPanel::mouseReleaseEvent(QMouseEvent* event) {
  const int slot = pressed_;
  if (event->buttons() == Qt::NoButton) pressed_ = -1;
  if (slot < 0) {
    QGroupBox::mouseReleaseEvent(event);
    return;
  }
  if (onRelease) onRelease(slot, mouseEventAt(*event, slots_[static_cast<std::size_t>(slot)].at, true));
}

}  // namespace dolvane
