#include "parts/builder.h"

#include <algorithm>
#include <array>

#include "parts/character_recipe.h"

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

}  // namespace

void overlayImage(const Surface& source, Surface& destination, Colour key) {
  Pixels below = copyOf(destination.image());
  Pixels scratch;
  overlayPixels(below, partPixelsOf(source.image(), scratch, key), key);
  paintInto(destination, below);
}

void Builder::build() {
  const Colour key = palette_.rightColor;
  canvas_.takeUndoSnapshot();
  canvas_.clear();
  Surface& front = parts_.slot(0);
  Surface& back = parts_.slot(1);
  Surface& side = parts_.slot(2);
  for (Surface* r : {&front, &back, &side}) r->fillBox(0, 0, kSpriteSide - 1, kSpriteSide - 1, kWhite);

  const CharacterViews views = composeCharacter(recipeOf(catalogue_, key), parts_, recolour_);
  canvas_.workingImage.paintPicture(views[0], 0, 0);
  canvas_.renderImageToView();
  front.setPicture(canvas_.workingImage.image());
  back.paintPicture(views[1], 0, 0);
  side.paintPicture(views[2], 0, 0);

  for (Surface* r : {&front, &back, &side}) r->commit();
  canvas_.view.commit();
  canvas_.recordState();
}

}  // namespace dolvane
