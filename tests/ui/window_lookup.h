#pragma once

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "ui/slot_hosts.h"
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

// Where a surface is painted under `root`: by a view of its own, or as a slot of a
// widget that paints its slots. The box is the view's place in `widget`: the pixel
// area and the one-pixel margin round it.
struct Painted {
  QWidget* widget = nullptr;
  QRect box;
  int slot = -1;  // of a widget that paints its slots
  explicit operator bool() const { return widget != nullptr; }
  // The pixel area in `widget`.
  QRect area() const { return box.adjusted(1, 1, -1, -1); }
  // A point of the pixel area, as the surface counts.
  QPoint at(QPoint p) const { return area().topLeft() + p; }
  QString toolTip() const {
    const PaintedSlots* s = paintedSlotsOf(widget);
    return s ? s->toolTip(slot) : widget->toolTip();
  }
  // What is on screen in the box, the margin with it.
  QImage shown() const { return widget->grab().toImage().copy(box); }
};
inline Painted paintedOf(const QWidget& root, const Surface& s) {
  if (SurfaceView* v = viewOf(root, s)) return {v, v->rect(), -1};
  for (auto* w : root.findChildren<QWidget*>())
    if (const PaintedSlots* painted = paintedSlotsOf(w))
      for (int i = 0; i < painted->count(); ++i)
        if (&painted->surface(i) == &s) return {w, painted->box(i), i};
  return {};
}

}  // namespace dolvane::test
