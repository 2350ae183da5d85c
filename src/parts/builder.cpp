#include "parts/builder.h"

#include <algorithm>
#include <array>

namespace dolvane {

namespace {

using Pixels = std::array<Colour, kPartPixels>;

Pixels copyOf(const Picture& p) {
  Pixels px;
  Pixels scratch;
  const auto from = partPixelsOf(p, scratch, kWhite);
  std::copy(from.begin(), from.end(), px.begin());
  return px;
}

void paintInto(Surface& s, const Pixels& px) {
  Picture p(kSpriteSide, kSpriteSide);
  std::copy(px.begin(), px.end(), p.row(0));
  s.paintPicture(p, 0, 0, 0, 0, kSpriteSide, kSpriteSide);
}

std::array<int, kCategories> ordersOf(const Catalogue& catalogue, int (Catalogue::*orderOf)(PartCategory) const) {
  std::array<int, kCategories> orders{};
  for (const CategoryRow& row : kCatalogue)
    orders[static_cast<std::size_t>(indexOf(row.category))] = (catalogue.*orderOf)(row.category);
  return orders;
}

}  // namespace

void overlayImage(const Surface& source, Surface& destination, Colour key) {
  Pixels below = copyOf(destination.image());
  Pixels scratch;
  overlayPixels(below, partPixelsOf(source.image(), scratch, key), key);
  paintInto(destination, below);
}

// A slot number that is no slot lays nothing.
ViewParts Builder::partsIn(const std::array<std::int16_t, kCategories>& slots, Colour key) const {
  ViewParts parts{{}, key, recolour_};
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] >= 0 && slots[i] < PartSlots::kSlots) parts.pictures[i] = &parts_.slot(slots[i]).image();
  return parts;
}

void Builder::build() {
  const Colour key = palette_.rightColor;
  canvas_.takeUndoSnapshot();
  canvas_.clear();
  Surface& front = parts_.slot(0);
  Surface& back = parts_.slot(1);
  Surface& side = parts_.slot(2);
  for (Surface* r : {&front, &back, &side}) r->fillBox(0, 0, kSpriteSide - 1, kSpriteSide - 1, kWhite);

  const ViewParts frontParts = partsIn(catalogue_.frontSlot, key);
  canvas_.workingImage.paintPicture(composeView(layOrderOf(ordersOf(catalogue_, &Catalogue::frontOrder)), frontParts),
                                    0, 0);
  canvas_.renderImageToView();
  front.setPicture(canvas_.workingImage.image());
  back.paintPicture(composeView(layOrderOf(ordersOf(catalogue_, &Catalogue::backOrder)), frontParts), 0, 0);
  side.paintPicture(composeView(sideLayOrder(), partsIn(catalogue_.sideSlot, key)), 0, 0);

  for (Surface* r : {&front, &back, &side}) r->commit();
  canvas_.view.commit();
  canvas_.recordState();
}

}  // namespace dolvane
