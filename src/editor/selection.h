#pragma once

#include <vector>

#include "platform/surface.h"

namespace dolvane {

// The selection of the working image and its two marker strips beside and
// below the editor view.
class Selection {
 public:
  static constexpr int kStripCells = 32;

  Selection();

  int selTop = 0;
  int selBottom = 31;
  int selLeft = 0;
  int selRight = 31;

  // Element 0 exists from the start; start-up adds 1 ... 31.
  std::vector<Surface> picture17;  // right of the view, one per row
  std::vector<Surface> picture18;  // below the view, one per column

  // Top edge of "Rotate Selection 90", "Reset Selectors" and "Clear", set at start-up.
  int buttonRowTop = 320;

  void createStrips();
  void placeSelectors(int top, int bottom, int left, int right);
};

}  // namespace dolvane
