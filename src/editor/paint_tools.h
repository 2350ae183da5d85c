#pragma once

#include "editor/tool.h"

namespace dolvane {

// Paints the pressed cell and every cell the pointer passes while held.
class Draw final : public Tool {
 public:
  void press(Gesture& g, const Press& p) override;
  void move(Gesture& g, Colour colour, float x, float y) override;
};

// Left picks the pressed cell's colour as the left colour (and its tones), right as the right one.
class EyeDropper final : public Tool {
 public:
  void press(Gesture& g, const Press& p) override;
};

}  // namespace dolvane
