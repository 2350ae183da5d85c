#pragma once

#include <QPushButton>
#include <QWidget>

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

}  // namespace dolvane::test
