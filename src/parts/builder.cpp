#include "parts/builder.h"

#include <algorithm>
#include <array>

namespace dolvane {

namespace {

using Pixels = std::array<Colour, kPartPixels>;

// The pixels of a 32 x 32 image with a buffer as they are; of any other picture its top-left
// 32 x 32 in `scratch`, with `outside` where it does not reach.
std::span<const Colour, kPartPixels> pixelsOf(const Picture& p, Pixels& scratch, Colour outside) {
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

Pixels copyOf(const Picture& p) {
  Pixels px;
  Pixels scratch;
  const auto from = pixelsOf(p, scratch, kWhite);
  std::copy(from.begin(), from.end(), px.begin());
  return px;
}

void paintInto(Surface& s, const Pixels& px) {
  Picture p(kSpriteSide, kSpriteSide);
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) p.setPixel(x, y, px[static_cast<std::size_t>(y * kSpriteSide + x)]);
  s.paintPicture(p, 0, 0, 0, 0, kSpriteSide, kSpriteSide);
}

// Both pixels are read every time and the rows do not overlap, so the select
// needs no branch and the compiler vectorises it.
void selectOver(Colour* __restrict under, const Colour* __restrict over, Colour key) {
  for (std::size_t i = 0; i < kPartPixels; ++i) {
    const Colour o = over[i];
    const Colour u = under[i];
    under[i] = o != key ? o : u;
  }
}

}  // namespace

void overlayPixels(std::span<Colour, kPartPixels> below, std::span<const Colour, kPartPixels> part, Colour key) {
  // A part laid on itself changes nothing; otherwise the two never overlap.
  if (below.data() != part.data()) selectOver(below.data(), part.data(), key);
}

void overlayImage(const Surface& source, Surface& destination, Colour key) {
  Pixels below = copyOf(destination.image());
  Pixels scratch;
  overlayPixels(below, pixelsOf(source.image(), scratch, key), key);
  paintInto(destination, below);
}

// A slot number that is no slot lays nothing; outside a smaller picture the key stands in.
void Builder::lay(std::span<Colour, kPartPixels> below, PartCategory c, int s, Colour key) {
  if (s < 0 || s >= PartSlots::kSlots) return;
  Pixels scratch;
  const auto part = pixelsOf(parts_.slot(s).image(), scratch, key);
  Pixels recoloured;
  if (recolour_ && recolour_->recolour(c, part, recoloured, key))
    overlayPixels(below, recoloured, key);
  else
    overlayPixels(below, part, key);
}

void Builder::build() {
  const Colour key = palette_.rightColor;
  canvas_.takeUndoSnapshot();
  canvas_.clear();
  Surface& front = parts_.slot(0);
  Surface& back = parts_.slot(1);
  Surface& side = parts_.slot(2);
  for (Surface* r : {&front, &back, &side}) r->fillBox(0, 0, kSpriteSide - 1, kSpriteSide - 1, kWhite);

  // At each order value only the category with the highest box index is drawn.
  auto pass = [&](Surface& onto, auto orderOf) {
    std::array<int, kOrderValues> drawn;
    drawn.fill(-1);
    for (int k = 0; k < kCategories; ++k) {
      const int v = orderOf(categoryOfBox(k));
      if (v >= 0 && v < kOrderValues) drawn[static_cast<std::size_t>(v)] = k;
    }
    Pixels px = copyOf(onto.image());
    for (int k : drawn)
      if (k >= 0) {
        const PartCategory c = categoryOfBox(k);
        lay(px, c, catalogue_.frontSlot[static_cast<std::size_t>(indexOf(c))], key);
      }
    paintInto(onto, px);
  };

  pass(canvas_.workingImage, [&](PartCategory c) { return catalogue_.frontOrder(c); });
  canvas_.renderImageToView();
  front.setPicture(canvas_.workingImage.image());
  pass(back, [&](PartCategory c) { return catalogue_.backOrder(c); });

  Pixels px = copyOf(side.image());
  for (PartCategory c : kSideSequence) lay(px, c, catalogue_.sideSlot[static_cast<std::size_t>(indexOf(c))], key);
  paintInto(side, px);

  for (Surface* r : {&front, &back, &side}) r->commit();
  canvas_.view.commit();
  canvas_.recordState();
}

}  // namespace dolvane
