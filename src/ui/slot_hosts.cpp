#include "ui/slot_hosts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/slot_accessible.h"

namespace dolvane {

SlotFrame::SlotFrame(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip)
    : QGroupBox(parent) {
  installSlotAccessibility();
  // The title only now, when the frame is a SlotFrame: setting it tells assistive
  // tools, which then take the frame's accessibility object for good.
  setTitle(caption);
  setGeometry(place);
  setToolTip(toolTip);
}

bool SlotFrame::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && slots_.showToolTip(*static_cast<QHelpEvent*>(event))) return true;
  return QGroupBox::event(event);
}

void SlotFrame::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter painter(this);
  slots_.paint(painter, event->rect());
}

void SlotFrame::mousePressEvent(QMouseEvent* event) {
  if (!slots_.press(*event)) QGroupBox::mousePressEvent(event);
}

void SlotFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!slots_.move()) QGroupBox::mouseMoveEvent(event);
}

void SlotFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (!slots_.release(*event)) QGroupBox::mouseReleaseEvent(event);
}

SlotBox::SlotBox(QWidget* parent, const QRect& place) : QWidget(parent) {
  installSlotAccessibility();
  setGeometry(place);
}

bool SlotBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && slots_.showToolTip(*static_cast<QHelpEvent*>(event))) return true;
  return QWidget::event(event);
}

void SlotBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  slots_.paint(painter, event->rect());
}

void SlotBox::mousePressEvent(QMouseEvent* event) {
  if (!slots_.press(*event)) QWidget::mousePressEvent(event);
}

void SlotBox::mouseMoveEvent(QMouseEvent* event) {
  if (!slots_.move()) QWidget::mouseMoveEvent(event);
}

void SlotBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!slots_.release(*event)) QWidget::mouseReleaseEvent(event);
}

const PaintedSlots* paintedSlotsOf(const QObject* widget) {
  if (const auto* frame = qobject_cast<const SlotFrame*>(widget)) return &frame->paintedSlots();
  if (const auto* box = qobject_cast<const SlotBox*>(widget)) return &box->paintedSlots();
  return nullptr;
}

}  // namespace dolvane
