#include "export/export_output.h"

#include "export/atlas.h"
#include "export/file_names.h"

namespace dolvane {

RgbaPicture exportedPicture(const std::vector<CellSource>& cells, const FrameGrid& grid, std::optional<Colour> key,
                            bool outsideOnly) {
  if (!outsideOnly || !key) return composeFrames(cells, grid, key);
  RgbaPicture out = composeFrames(cells, grid, std::nullopt);
  clearOutside(out, grid, *key);
  return out;
}

ExportOutput exportOutput(const ExportLayout& layout, std::optional<Colour> key, const std::string& picturePath,
                          bool withAtlas, bool outsideOnly) {
  ExportOutput out;
  out.picturePath = picturePath;
  out.picture = exportedPicture(layout.cells, layout.grid, key, outsideOnly);
  if (withAtlas) {
    out.atlasPath = atlasPathFor(picturePath);
    out.atlas = atlasJson(layout, frameBaseOf(picturePath), fileNameOf(picturePath));
  }
  return out;
}

}  // namespace dolvane
