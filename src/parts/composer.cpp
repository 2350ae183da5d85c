#include "parts/composer.h"

#include <algorithm>

namespace dolvane {

namespace {

using Pixels = std::array<Colour, kPartPixels>;

// Both pixels are read every time and the rows do not overlap, so the select
// needs no branch and the compiler vectorises it.
void selectOver(Colour* __restrict under, const Colour* __restrict over, Colour key, std::size_t n = kPartPixels) {
  for (std::size_t i = 0; i < n; ++i) {
    const Colour o = over[i];
    const Colour u = under[i];
    under[i] = o != key ? o : u;
  }
}

}  // namespace

std::span<const Colour, kPartPixels> partPixelsOf(const Picture& p, std::array<Colour, kPartPixels>& scratch,
                                                  Colour outside) {
  if (p.width() == kSpriteSide && p.height() == kSpriteSide) {
    if (p.buffer()) return std::span<const Colour, kPartPixels>(p.buffer(), kPartPixels);
    for (int y = 0; y < kSpriteSide; ++y) p.readRow(0, y, kSpriteSide, scratch.data() + y * kSpriteSide);
    return scratch;
  }
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) {
      const Colour c = p.pixel(x, y);
      scratch[static_cast<std::size_t>(y * kSpriteSide + x)] = c == kNoColour ? outside : c;
    }
  return scratch;
}

void overlayPixels(std::span<Colour, kPartPixels> below, std::span<const Colour, kPartPixels> part, Colour key) {
  // A part laid on itself changes nothing; otherwise the two never overlap.
  if (below.data() != part.data()) selectOver(below.data(), part.data(), key);
}

void overlayPixelsMoved(std::span<Colour, kPartPixels> below, std::span<const Colour, kPartPixels> part, Colour key,
                        int dy) {
  if (dy == 0) {
    overlayPixels(below, part, key);
    return;
  }
  if (dy >= kSpriteSide || dy <= -kSpriteSide || below.data() == part.data()) return;
  const auto shift = static_cast<std::size_t>(dy > 0 ? dy : -dy) * kSpriteSide;
  const std::size_t n = kPartPixels - shift;
  if (dy > 0)
    selectOver(below.data() + shift, part.data(), key, n);
  else
    selectOver(below.data(), part.data() + shift, key, n);
}

void mirrorPixels(std::span<Colour, kPartPixels> pixels) {
  for (auto row = pixels.begin(); row != pixels.end(); row += kSpriteSide) std::reverse(row, row + kSpriteSide);
}

LayOrder layOrderOf(const std::array<int, kCategories>& orders) {
  std::array<int, kOrderValues> laid;
  laid.fill(-1);
  for (int k = 0; k < kCategories; ++k) {
    const int v = orders[static_cast<std::size_t>(indexOf(categoryOfBox(k)))];
    if (v >= 0 && v < kOrderValues) laid[static_cast<std::size_t>(v)] = k;
  }
  LayOrder order;
  for (int k : laid)
    if (k >= 0) order.categories[static_cast<std::size_t>(order.count++)] = categoryOfBox(k);
  return order;
}

LayOrder sideLayOrder() { return {kSideSequence, kCategories}; }

Picture composeView(const LayOrder& order, const ViewParts& parts) { return composeView(order, parts, ViewMoves{}); }

Picture composeView(const LayOrder& order, const ViewParts& parts, const ViewMoves& moves) {
  Pixels below;
  below.fill(kWhite);
  Pixels scratch, recoloured;
  for (int i = 0; i < order.count; ++i) {
    const PartCategory c = order.categories[static_cast<std::size_t>(i)];
    const Picture* picture = parts.pictures[static_cast<std::size_t>(indexOf(c))];
    if (!picture) continue;
    const auto part = partPixelsOf(*picture, scratch, parts.key);
    const int dy = moves.dy[static_cast<std::size_t>(indexOf(c))];
    if (parts.recolour && parts.recolour->recolour(c, part, recoloured, parts.key))
      overlayPixelsMoved(below, recoloured, parts.key, dy);
    else
      overlayPixelsMoved(below, part, parts.key, dy);
  }
  Picture view(kSpriteSide, kSpriteSide);
  std::copy(below.begin(), below.end(), view.row(0));
  return view;
}

}  // namespace dolvane
