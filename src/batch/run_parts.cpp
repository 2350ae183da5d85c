#include "batch/run_parts.h"

#include "parts/custom_sets.h"

namespace dolvane {

std::unique_ptr<PartSlots> runParts(const BuiltInLists& builtIn, PictureFiles& files, const std::string& folder) {
  auto parts = std::make_unique<PartSlots>(builtIn);
  Catalogue unused;
  parts->loadDefaultSet(unused);
  parts->snapshotPartLists();
  if (!folder.empty() && !loadPartSet(*parts, files, partSetFolder(folder))) return nullptr;
  return parts;
}

}  // namespace dolvane
