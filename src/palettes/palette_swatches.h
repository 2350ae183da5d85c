#pragma once

#include <string>
#include <vector>

#include "editor/palette.h"
#include "platform/surface.h"

namespace dolvane {

// Edit > Palette Window: every colour of the last palette file loaded, up to 256,
// sixteen to a row. A press picks the colour under it for the button pressed, as a
// palette box does.
class PaletteSwatches {
 public:
  static constexpr int kColumns = 16, kRows = 16;
  static constexpr int kMost = kColumns * kRows;
  // Each colour is a cell of 13 × 13 pixels with one pixel of gap after it.
  static constexpr int kCell = 14;
  static constexpr Colour kGap = 0x808080;

  explicit PaletteSwatches(Palette& palette);

  Surface swatches;  // Picture1
  // Above the swatches: where the colours came from, or how to get some.
  std::string caption = "No palette loaded yet: Edit \u25B8 Load Palette\u2026";

  // The colours of the file at `path`; beyond the first 256 they are not shown.
  void show(const std::vector<Colour>& colours, const std::string& path);
  const std::vector<Colour>& colours() const { return colours_; }

  void Picture1_MouseDown(int button, int shift, float x, float y);

 private:
  Palette& palette_;
  std::vector<Colour> colours_;
};

}  // namespace dolvane
