#pragma once

#include <optional>
#include <string>

#include "export/layouts.h"
#include "platform/rgba_picture.h"

namespace dolvane {

// The files of one export: the picture and, when asked for, its atlas beside it.
struct ExportOutput {
  std::string picturePath;
  RgbaPicture picture;
  std::string atlasPath;  // empty: no atlas
  std::string atlas;
};

// The cells in their grid with the key transparent, everywhere or, `outsideOnly`,
// only where it reaches a cell's edge.
RgbaPicture exportedPicture(const std::vector<CellSource>& cells, const FrameGrid& grid, std::optional<Colour> key,
                            bool outsideOnly);
// `outsideOnly`: the key becomes transparent only where it reaches a frame's edge.
ExportOutput exportOutput(const ExportLayout& layout, std::optional<Colour> key, const std::string& picturePath,
                          bool withAtlas, bool outsideOnly = false);

}  // namespace dolvane
