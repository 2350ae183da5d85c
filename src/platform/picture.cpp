#include "platform/picture.h"

#include <algorithm>

namespace dolvane {

Picture::Picture(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), fill_(fill) {}

namespace {

// Whether every index names one colour: the same index everywhere (a compare of bytes),
// or, in a table that names a colour twice, places of the same colour.
bool allOneColour(std::span<const Colour> table, std::span<const std::uint8_t> indices) {
  if (indices.empty() || std::equal(indices.begin() + 1, indices.end(), indices.begin())) return true;
  for (auto a = table.begin(); a != table.end(); ++a)
    if (std::find(a + 1, table.end(), *a) != table.end())
      return std::all_of(indices.begin(), indices.end(), [&](std::uint8_t i) { return table[i] == table[indices[0]]; });
  return false;
}

}  // namespace

Picture Picture::indexed(int width, int height, std::span<const Colour> table, std::span<const std::uint8_t> indices) {
  Picture out(width, height, table[indices.empty() ? 0 : indices[0]]);
  if (allOneColour(table, indices)) return out;
  // The table in front, then the bytes, in one block of whole colours.
  const std::size_t bytes = out.size();
  auto block = std::make_shared_for_overwrite<Colour[]>(table.size() + (bytes + sizeof(Colour) - 1) / sizeof(Colour));
  std::copy(table.begin(), table.end(), block.get());
  std::copy_n(indices.begin(), bytes, reinterpret_cast<std::uint8_t*>(block.get() + table.size()));
  out.pixels_ = std::move(block);
  out.table_ = static_cast<std::uint16_t>(table.size());
  return out;
}

void Picture::ownBuffer() {
  auto own = std::make_shared_for_overwrite<Colour[]>(size());
  for (int y = 0; y < height_; ++y) readRow(0, y, width_, own.get() + index(0, y));
  pixels_ = std::move(own);
  table_ = 0;
}

void Picture::fill(Colour c) {
  pixels_.reset();
  table_ = 0;
  fill_ = c;
}

std::vector<Colour> Picture::pixels() const {
  std::vector<Colour> out(size());
  for (int y = 0; y < height_; ++y) readRow(0, y, width_, out.data() + index(0, y));
  return out;
}

void Picture::copyFrom(const Picture& src) {
  if (&src == this) return;
  if (src.width_ != width_ || src.height_ != height_ || !pixels_ || table_ != 0 || pixels_.use_count() != 1) {
    width_ = src.width_;
    height_ = src.height_;
    pixels_ = std::make_shared_for_overwrite<Colour[]>(size());
    table_ = 0;
  }
  fill_ = src.fill_;
  for (int y = 0; y < height_; ++y) src.readRow(0, y, width_, pixels_.get() + index(0, y));
}

Picture Picture::cropped(int w, int h, Colour fill) const {
  Picture out(w, h, fill);
  const int cw = std::min(w, width_);
  const int ch = std::min(h, height_);
  if (cw > 0)
    for (int y = 0; y < ch; ++y) out.copyRow(*this, 0, y, 0, y, cw);
  return out;
}

bool Picture::operator==(const Picture& other) const {
  if (width_ != other.width_ || height_ != other.height_) return false;
  const std::size_t n = size();
  if (n == 0 || (pixels_ == other.pixels_ && table_ == other.table_)) return n == 0 || pixels_ || fill_ == other.fill_;
  if (buffer() && other.buffer()) return std::equal(buffer(), buffer() + n, other.buffer());
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (uncheckedPixel(x, y) != other.uncheckedPixel(x, y)) return false;
  return true;
}

}  // namespace dolvane
