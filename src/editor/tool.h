#pragma once

#include "editor/canvas.h"
#include "editor/palette.h"

namespace dolvane {

// The cell that holds a view position: rounded down, so -3 lies in cell -1.
// Positions far outside the view (a drag beyond the window) are held to a range
// where the arithmetic stays exact; they are clipped when painted anyway.
int cellOf(double position, int cellSize = kCellSize);
// Division rounded down, also for negative positions left of or above the view.
int floorDiv(long long a, long long b);

// Where a gesture on the view stands: the cell of its last event.
struct Stroke {
  float viewX = 0, viewY = 0;    // that cell's top-left corner, in view pixels
  float pixelX = 0, pixelY = 0;  // that cell
};

// What a tool works on during one gesture.
struct Gesture {
  Canvas& canvas;
  Palette& palette;
  Stroke& stroke;
};

// A left or right press without Shift or Ctrl, on cell (c, r), once the stroke stands there.
struct Press {
  int c, r;
  bool left;
  Colour colour;  // of the pressed button
  Colour under;   // of the pressed cell
};

// One tool's answer to each step of a gesture on the view. A step a tool leaves
// alone does nothing; the view's handlers do what every tool shares around it.
class Tool {
 public:
  virtual ~Tool() = default;
  // Forgets what the last gesture left: called as every gesture starts and ends, whichever tool it went to.
  virtual void begin() {}
  virtual void press(Gesture&, const Press&) {}
  // With the left or right button held, which paints in colour.
  virtual void move(Gesture&, Colour /*colour*/, float /*x*/, float /*y*/) {}
  // Of any gesture, before the grid is drawn again and the image committed.
  virtual void release(Gesture&, int /*button*/, float /*x*/, float /*y*/) {}
};

}  // namespace dolvane
