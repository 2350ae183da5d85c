#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace dolvane {

// The selection of the working image and its two marker strips beside and
// below the editor view: blue marks the top (left) bound, red the bottom
// (right) one.
class Selection {
 public:
  static constexpr Colour kNoMarker = kWhite;
  static constexpr Colour kFirstMarker = kBlue;
  static constexpr Colour kLastMarker = kRed;

  Selection();

  int selTop = 0;
  int selBottom = kSpriteSide - 1;
  int selLeft = 0;
  int selRight = kSpriteSide - 1;

  // Only element 0 is shown from the start; start-up shows 1 ... 31.
  // The cells never move in memory, so views may hold on to them.
  std::array<Surface, kSpriteSide> rowSelectors;     // Picture17(i), right of the view, one per row
  std::array<Surface, kSpriteSide> columnSelectors;  // Picture18(i), below the view, one per column

  void createStrips();
  // The one way to change the selection; bounds are held to 0 ... 31.
  void placeSelectors(int top, int bottom, int left, int right);

  // Releases on the strips: left sets the first bound, right the last.
  void Picture17_MouseUp(int index, int button);
  void Picture18_MouseUp(int index, int button);
  // "Reset Selectors": the whole image.
  void Command10_Click() { placeSelectors(0, kSpriteSide - 1, 0, kSpriteSide - 1); }
};

}  // namespace dolvane
