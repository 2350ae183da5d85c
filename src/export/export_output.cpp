#include "export/export_output.h"

#include "export/atlas.h"
#include "export/file_names.h"

namespace dolvane {

ExportOutput exportOutput(const ExportLayout& layout, std::optional<Colour> key, const std::string& picturePath,
                          bool withAtlas, bool outsideOnly) {
  ExportOutput out;
  out.picturePath = picturePath;
  if (outsideOnly && key) {
    out.picture = composeFrames(layout.cells, layout.grid, std::nullopt);
    clearOutside(out.picture, layout.grid, *key);
  } else {
    out.picture = composeFrames(layout.cells, layout.grid, key);
  }
  if (withAtlas) {
    out.atlasPath = atlasPathFor(picturePath);
    out.atlas = atlasJson(layout, frameBaseOf(picturePath), fileNameOf(picturePath));
  }
  return out;
}

}  // namespace dolvane
