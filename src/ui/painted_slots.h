#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"
#include "ui/surface_view.h"

class QHelpEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace dolvane {

// Surfaces a widget paints itself, each in the place a SurfaceView of its own would
// take, and that behave as such views would: where the margins of two overlap, the
// later lies on top; a slot pressed keeps the mouse until the last button is up; a
// slot shows its own tool tip. A slot costs no window-system object, accessibility
// object or share of every show and polish, which a view does. Assistive tools see
// each slot as the view it stands for (slot_accessible.cpp).
class PaintedSlots {
 public:
  explicit PaintedSlots(QWidget& host) : host_(host) {}
  PaintedSlots(const PaintedSlots&) = delete;
  PaintedSlots& operator=(const PaintedSlots&) = delete;

  // A slot showing `surface` with its pixel area's top-left corner at `at` in the host.
  // Slots are numbered from 0 in the order they are added.
  void add(const Surface& surface, QPoint at, const QString& toolTip = {});
  // Every press on a slot, and while a button is held every further press; the
  // number of the slot that has the mouse.
  std::function<void(int slot, const MouseEvent& e)> onPress;
  // Every release of a button pressed on a slot, wherever it happens.
  std::function<void(int slot, const MouseEvent& e)> onRelease;

  int count() const { return static_cast<int>(slots_.size()); }
  const Surface& surface(int slot) const { return *at(slot).surface; }
  // A slot's view: its pixel area and the margin that holds the border.
  QRect box(int slot) const { return at(slot).box; }
  const QString& toolTip(int slot) const { return at(slot).toolTip; }
  // How many of the host's child widgets (windows aside) came before the slot: where
  // it goes among them in the order tools read.
  int widgetsBefore(int slot) const { return at(slot).widgetsBefore; }
  // The slot whose view holds `p` (the later one where two overlap), or -1.
  int slotAt(QPoint p) const;

  // Repaints the slots whose surfaces changed.
  void sync();
  void paint(QPainter& painter, const QRect& dirty);

  // Each says whether a slot took the event; if none did, the host handles it as its
  // base class would.
  bool press(const QMouseEvent& event);
  bool move() const { return pressed_ >= 0; }
  bool release(const QMouseEvent& event);
  bool showToolTip(const QHelpEvent& event);

 private:
  struct Slot {
    const Surface* surface;
    QPoint at;  // the pixel area's top-left corner
    QRect box;
    QString toolTip;
    int widgetsBefore;
    std::uint64_t painted = ~std::uint64_t{0};
    bool bordered = false;
  };
  const Slot& at(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

  QWidget& host_;
  std::vector<Slot> slots_;
  int pressed_ = -1;  // the slot that has the mouse while a button is held
};

}  // namespace dolvane
