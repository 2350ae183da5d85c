#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/surface.h"

class QPainter;

namespace dolvane {

// Mouse events as the model's handlers take them: button 1 left, 2 right,
// 4 middle (a move sends the sum of the buttons held), modifiers Shift 1,
// Ctrl 2, Alt 4, position in the surface's own pixels.
struct MouseEvent {
  int button = 0;
  int shift = 0;
  float x = 0;
  float y = 0;
};

// Qt's event as a MouseEvent for a surface whose pixel area starts at `origin` in the
// widget: the released (or pressed) button alone, or every button held.
MouseEvent mouseEventAt(const QMouseEvent& event, QPointF origin, bool releasedButtonOnly);

// Where a view of `surface` goes whose pixel area starts at (left, top): the area and
// the one-pixel margin around it.
QRect surfaceBox(const Surface& surface, int left, int top);

// A surface as its view shows it in `box`: the pixels inside a one-pixel margin, and
// the border in the margin when the surface has one.
void drawSurface(QPainter& painter, const Surface& surface, const QRect& box);

// Paints one surface of the model at actual size (or scaled by an integer)
// and forwards its mouse events. The border is drawn in a one-pixel margin
// around the pixel area, so it never covers a pixel.
class SurfaceView : public QWidget {
  Q_OBJECT

 public:
  using Handler = std::function<void(const MouseEvent&)>;

  SurfaceView(QWidget* parent, const Surface& surface, int left, int top);

  Handler onPress;
  Handler onMove;
  Handler onRelease;
  std::function<void()> onClick;  // a left release inside the surface

  // Follows the model: repaints when the surface changed, moves when it moved.
  void sync();
  const Surface& surface() const { return surface_; }
  // Shown and hidden as surface.visible says, for surfaces that appear at run time.
  bool followVisible = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const Surface& surface_;
  std::uint64_t painted_ = ~std::uint64_t{0};
  bool bordered_ = false;
};

}  // namespace dolvane
