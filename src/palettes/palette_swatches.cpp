#include "palettes/palette_swatches.h"

#include <algorithm>
#include <cmath>

namespace dolvane {

PaletteSwatches::PaletteSwatches(Palette& palette)
    : swatches(kColumns * kCell - 1, kRows * kCell - 1, kGap), palette_(palette) {
  swatches.setBorder(true);
}

void PaletteSwatches::show(const std::vector<Colour>& colours, const std::string& path) {
  colours_.assign(colours.begin(), colours.begin() + std::min<std::ptrdiff_t>(kMost, std::ssize(colours)));
  const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  caption = std::to_string(colours.size()) + (colours.size() == 1 ? " colour" : " colours") + " from " + name;
  if (colours.size() > colours_.size()) caption += " (the first " + std::to_string(kMost) + " shown)";
  swatches.fillBox(0, 0, swatches.width() - 1, swatches.height() - 1, kGap);
  for (int i = 0; i < std::ssize(colours_); ++i) {
    const int left = (i % kColumns) * kCell, top = (i / kColumns) * kCell;
    swatches.fillBox(left, top, left + kCell - 2, top + kCell - 2, colours_[static_cast<std::size_t>(i)]);
  }
}

void PaletteSwatches::Picture1_MouseDown(int button, int /*shift*/, float x, float y) {
  if (x < 0 || y < 0) return;
  const int column = static_cast<int>(std::floor(x)) / kCell, row = static_cast<int>(std::floor(y)) / kCell;
  if (column >= kColumns || row >= kRows) return;
  const int index = row * kColumns + column;
  if (index >= std::ssize(colours_)) return;
  palette_.pickColour(button, colours_[static_cast<std::size_t>(index)]);
}

}  // namespace dolvane
