#pragma once

#include <array>
#include <string>

#include "platform/surface.h"

namespace dolvane {

// The colour boxes beside the editor: 64 palette boxes (48 fixed, 16 custom),
// the left and right colour boxes, the five-tone strip and the RGB fields.
// Every box keeps its colour as its back colour.
class Palette {
 public:
  static constexpr int kBoxes = 64;
  static constexpr int kFirstCustom = 48;
  // What the tone boxes show before the first pick: the window background.
  static constexpr Colour kWindowBackground = 0xF0F0F0;

  Palette();

  Colour leftColor = kBlack;
  Colour rightColor = kWhite;

  std::array<Surface, kBoxes> picture3;  // palette
  std::array<Surface, 2> picture4;       // left, right colour
  std::array<Surface, 5> picture10;      // tone strip
  std::array<std::string, 3> text1{"0", "0", "0"};

  Colour customColour(int i) const { return picture3[kFirstCustom + i].backColor(); }
  void setCustomColour(int i, Colour c) { picture3[kFirstCustom + i].setBackColor(c); }
  void setLeftColor(Colour c);
  void setRightColor(Colour c);
};

}  // namespace dolvane
