#pragma once

#include <QPushButton>
#include <QWidget>

#include "ui/part_panel.h"
#include "ui/surface_view.h"

namespace dolvane::test {

// The push button with this caption under `root`, or null.
inline QPushButton* buttonCaptioned(const QWidget& root, const QString& caption) {
  for (auto* b : root.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// The view that paints this surface under `root`, or null.
inline SurfaceView* viewOf(const QWidget& root, const Surface& s) {
  for (auto* v : root.findChildren<SurfaceView*>())
    if (&v->surface() == &s) return v;
  return nullptr;
}

// The part panel slot that shows this surface under `root`: its panel and number, or
// a null panel.
struct PanelSlot {
  PartPanel* panel = nullptr;
  int slot = -1;
  // The slot's pixel area in its panel.
  QRect area() const { return panel->slotBox(slot).adjusted(1, 1, -1, -1); }
};
inline PanelSlot panelSlotOf(const QWidget& root, const Surface& s) {
  for (auto* p : root.findChildren<PartPanel*>())
    for (int i = 0; i < p->slotCount(); ++i)
      if (&p->slotSurface(i) == &s) return {p, i};
  return {};
}

}  // namespace dolvane::test
