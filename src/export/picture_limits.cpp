#include "export/picture_limits.h"

namespace dolvane {

std::optional<std::string> limitPassed(const FrameGrid& grid) {
  const long long width = grid.width();
  const long long height = grid.height();
  const std::string side = std::to_string(kPngMaxSide) + " pixels a PNG can have";
  if (width > kPngMaxSide) return "wider than the " + side;
  if (height > kPngMaxSide) return "taller than the " + side;
  if (width * height > kMaxPicturePixels)
    return "larger than the " + std::to_string(kMaxPicturePixels) + " pixels (1 GiB) one picture can have";
  return std::nullopt;
}

}  // namespace dolvane
