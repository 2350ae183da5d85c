#pragma once

#include <array>
#include <span>

#include "parts/catalogue.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace dolvane {

// How a character's views are composed from its part pictures, with no window:
// a function of the pictures, the order and the transparent colour. The build,
// and everything else that makes characters, calls it.

inline constexpr std::size_t kPartPixels = std::size_t{kSpriteSide} * kSpriteSide;

// The same rule on the pixels of two 32 x 32 pictures: each part pixel that is not `key` replaces the
// one below. A plain select, so the compiler can vectorise it.
void overlayPixels(std::span<Colour, kPartPixels> below, std::span<const Colour, kPartPixels> part, Colour key);
// The same with the part moved `dy` rows down (up when negative): its rows that leave
// the 32 x 32 are lost, and the rows it uncovers lay nothing, as if of colour `key`.
void overlayPixelsMoved(std::span<Colour, kPartPixels> below, std::span<const Colour, kPartPixels> part, Colour key,
                        int dy);
// Each row of the pixels reversed: the picture mirrored left to right.
void mirrorPixels(std::span<Colour, kPartPixels> pixels);

// The pixels of a 32 x 32 picture with a buffer as they are; of any other picture
// its top-left 32 x 32 in `scratch`, with `outside` where it does not reach.
std::span<const Colour, kPartPixels> partPixelsOf(const Picture& p, std::array<Colour, kPartPixels>& scratch,
                                                  Colour outside);

// How part colours reach the build: a chosen part's pixels redrawn before they are laid.
class PartRecolour {
 public:
  virtual ~PartRecolour() = default;
  // Writes the pixels to lay into `out` and returns true, or returns false to lay `part` as it is.
  virtual bool recolour(PartCategory c, std::span<const Colour, kPartPixels> part, std::span<Colour, kPartPixels> out,
                        Colour key) const = 0;
};

// The categories a view lays, bottom first.
struct LayOrder {
  std::array<PartCategory, kCategories> categories{};
  int count = 0;
};

// Front and back: by order value, lowest first; at a tie only the category of the
// highest order box is laid, and a value outside 0 … 11 (-1) lays nothing.
// `orders` is by category.
LayOrder layOrderOf(const std::array<int, kCategories>& orders);
// The side view has no order boxes: always kSideSequence.
LayOrder sideLayOrder();

// One 32 x 32 view on white: the picture of each category in `order` (by category;
// null lays nothing) drawn through `recolour` when there is one, its pixels of
// colour `key` left out. Outside a smaller picture `key` stands in.
struct ViewParts {
  std::array<const Picture*, kCategories> pictures{};
  Colour key = kWhite;
  const PartRecolour* recolour = nullptr;
};
Picture composeView(const LayOrder& order, const ViewParts& parts);

// How a view's parts are moved: each category `dy` rows lower (higher when
// negative), as overlayPixelsMoved() lays it. The default moves nothing.
struct ViewMoves {
  std::array<int, kCategories> dy{};
};
Picture composeView(const LayOrder& order, const ViewParts& parts, const ViewMoves& moves);

}  // namespace dolvane
