#include "export/export_picture.h"

#include <algorithm>

namespace dolvane {

RgbaPicture::Pixel exportPixel(Colour c, std::optional<Colour> key) {
  if (c == kNoColour || (key && c == *key)) return RgbaPicture::kTransparent;
  return RgbaPicture::opaque(c);
}

namespace {

// One cell into its place: each source row is enlarged once, then copied down.
void paintCell(RgbaPicture& out, const CellSource& cell, const Rect& at, int scale, std::optional<Colour> key) {
  for (int sy = 0; sy < kExportCell; ++sy) {
    RgbaPicture::Pixel* first = out.row(at.y + sy * scale) + at.x;
    RgbaPicture::Pixel* to = first;
    for (int sx = 0; sx < kExportCell; ++sx) {
      const RgbaPicture::Pixel p = exportPixel(cell.picture->pixel(cell.x + sx, cell.y + sy), key);
      to = std::fill_n(to, scale, p);
    }
    for (int r = 1; r < scale; ++r) std::copy(first, to, out.row(at.y + sy * scale + r) + at.x);
  }
}

}  // namespace

RgbaPicture composeFrames(const std::vector<CellSource>& cells, const FrameGrid& grid, std::optional<Colour> key) {
  RgbaPicture out(grid.width(), grid.height());
  const int n = std::min(static_cast<int>(cells.size()), grid.count);
  for (int i = 0; i < n; ++i)
    if (cells[static_cast<std::size_t>(i)].picture)
      paintCell(out, cells[static_cast<std::size_t>(i)], grid.cell(i), grid.scale, key);
  return out;
}

bool cellIsTransparent(const CellSource& cell, std::optional<Colour> key) {
  if (!cell.picture) return true;
  for (int y = 0; y < kExportCell; ++y)
    for (int x = 0; x < kExportCell; ++x)
      if (exportPixel(cell.picture->pixel(cell.x + x, cell.y + y), key) != RgbaPicture::kTransparent) return false;
  return true;
}

void clearOutside(RgbaPicture& picture, const FrameGrid& grid, Colour colour) {
  const RgbaPicture::Pixel target = RgbaPicture::opaque(colour);
  std::vector<std::pair<int, int>> pending;
  for (int i = 0; i < grid.count; ++i) {
    const Rect r = grid.cell(i);
    const auto reach = [&](int x, int y) {
      if (x < r.x || y < r.y || x >= r.x + r.w || y >= r.y + r.h || !picture.contains(x, y)) return;
      RgbaPicture::Pixel& p = picture.row(y)[x];
      if (p != target) return;
      p = RgbaPicture::kTransparent;
      pending.emplace_back(x, y);
    };
    for (int x = r.x; x < r.x + r.w; ++x) {
      reach(x, r.y);
      reach(x, r.y + r.h - 1);
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
      reach(r.x, y);
      reach(r.x + r.w - 1, y);
    }
    while (!pending.empty()) {
      const auto [x, y] = pending.back();
      pending.pop_back();
      reach(x - 1, y);
      reach(x + 1, y);
      reach(x, y - 1);
      reach(x, y + 1);
    }
  }
}

}  // namespace dolvane
