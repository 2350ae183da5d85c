#include "batch/headless_painter.h"

#include <utility>

namespace dolvane {

HeadlessPainter::HeadlessPainter(BuiltInLists builtIn, PictureFiles& files, RandomSource& rnd)
    : model_(Services{dialog_, dialog_, colour_, messages_, settings_, files, windows_, rnd, "."}, std::move(builtIn)) {
  model_.joinStartUpAndShutdown([this] { colours_.readSettings(); }, [this] { colours_.writeSettings(); });
  model_.Form_Load();
}

bool HeadlessPainter::loadCustomSet(const std::string& folder) {
  model_.customSets.customSetPath = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  model_.customSets.loadCustomSet();
  for (const ImageList& list : model_.parts.currentSetLists)
    if (list.count() > 0) return true;
  return false;
}

}  // namespace dolvane
