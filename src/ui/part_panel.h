#pragma once

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"
#include "ui/surface_view.h"

namespace dolvane {

// A category panel of the character builder: a titled frame that paints its part
// slots itself, under its radio buttons, where a widget a slot would cost each slot
// a window-system object, an accessibility object and a share of every show and
// polish. A slot paints and takes presses exactly as a SurfaceView in its place
// would; to assistive tools each slot is still an element of its own, in the order
// the slots and the panel's widgets were added (part_panel_accessible.cpp).
class PartPanel : public QGroupBox {
  Q_OBJECT

 public:
  PartPanel(QWidget* parent, const QRect& place, const QString& caption, const QString& toolTip);

  // A slot showing `surface` with its pixel area's top-left corner at `at`. Slots are
  // numbered from 0 in the order they are added.
  void addSlot(const Surface& surface, QPoint at);
  // Every release of a button pressed over slot n, wherever it happens: the panel
  // keeps the mouse while a button is held, as a view of its own would.
  std::function<void(int slot, const MouseEvent& e)> onRelease;

  // Repaints the slots whose surfaces changed.
  void sync();

  int slotCount() const { return static_cast<int>(slots_.size()); }
  const Surface& slotSurface(int slot) const { return *slots_[static_cast<std::size_t>(slot)].surface; }
  // A slot's view: its pixel area and the margin that holds the border.
  QRect slotBox(int slot) const { return slots_[static_cast<std::size_t>(slot)].box; }
  // How many of the panel's child widgets (windows aside) came before slot n: where it
  // goes among them in the order tools read.
  int widgetsBefore(int slot) const { return slots_[static_cast<std::size_t>(slot)].widgetsBefore; }
  // The slot whose view holds `p` (the later one where two overlap), or -1.
  int slotAt(QPoint p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Slot {
    const Surface* surface;
    QPoint at;  // the pixel area's top-left corner
    QRect box;
    int widgetsBefore;
    std::uint64_t painted = ~std::uint64_t{0};
    bool bordered = false;
  };

  std::vector<Slot> slots_;
  int pressed_ = -1;  // the slot that has the mouse while a button is held
};

}  // namespace dolvane
