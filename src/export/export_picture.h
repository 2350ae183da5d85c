#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/rgba_picture.h"

namespace dolvane {

// An exported cell is one sprite.
inline constexpr int kExportCell = kSpriteSide;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Where the cells of an exported picture sit: `count` cells of 32 x 32, each
// enlarged `scale` times, `columns` to a row, with `spacing` transparent pixels
// between cells and around the edge.
struct FrameGrid {
  int count = 1;
  int columns = 1;
  int scale = 1;
  int spacing = 0;

  int rows() const { return columns > 0 ? (count + columns - 1) / columns : 0; }
  int side() const { return kExportCell * scale; }
  int width() const { return spacing + columns * (side() + spacing); }
  int height() const { return spacing + rows() * (side() + spacing); }
  Rect cell(int i) const {
    return {spacing + (i % columns) * (side() + spacing), spacing + (i / columns) * (side() + spacing), side(), side()};
  }
};

// A cell's pixels: the 32 x 32 at (x, y) of a picture. A cell without a picture,
// and any part of one outside its picture, is transparent.
struct CellSource {
  const Picture* picture = nullptr;
  int x = 0;
  int y = 0;
};

// Every pixel of the key colour becomes transparent; without a key every pixel of
// a picture is opaque and exact.
RgbaPicture::Pixel exportPixel(Colour c, std::optional<Colour> key);

// The cells in grid order, enlarged by nearest neighbour.
RgbaPicture composeFrames(const std::vector<CellSource>& cells, const FrameGrid& grid, std::optional<Colour> key);

// In each cell of the grid, the opaque pixels of `colour` that reach the cell's
// edge through such pixels (four neighbours) become transparent; the others stay.
void clearOutside(RgbaPicture& picture, const FrameGrid& grid, Colour colour);
// True when the cell would export with no visible pixel.
bool cellIsTransparent(const CellSource& cell, std::optional<Colour> key);

}  // namespace dolvane
