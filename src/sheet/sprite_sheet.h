#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace dolvane {

// The sprite sheet: 16 x 16 cells of 32 x 32, filled one strip (eight cells) at a time.
class SpriteSheet {
 public:
  std::int16_t sheetCol = 0;
  std::int16_t sheetRow = 0;
};

}  // namespace dolvane
