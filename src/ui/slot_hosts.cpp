#include "ui/slot_hosts.h"

namespace dolvane {

SlotFrame::SlotFrame(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip)
    : SlotHost(parent) {
  // The title only now, when the frame is a SlotFrame: setting it tells assistive
  // tools, which then take the frame's accessibility object for good (the window
  // installs the slots' accessibility before it makes any frame).
  setTitle(caption);
  setGeometry(place);
  setToolTip(toolTip);
}

SlotBox::SlotBox(QWidget* parent, const QRect& place) : SlotHost(parent) { setGeometry(place); }

const PaintedSlots* paintedSlotsOf(const QObject* widget) {
  if (const auto* frame = qobject_cast<const SlotFrame*>(widget)) return &frame->paintedSlots();
  if (const auto* box = qobject_cast<const SlotBox*>(widget)) return &box->paintedSlots();
  return nullptr;
}

}  // namespace dolvane
