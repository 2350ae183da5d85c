#include "parts/custom_sets.h"

#include <algorithm>

#include "platform/app_title.h"

namespace dolvane {

namespace {

// A part shows its top-left 32 x 32; a file far larger than that is no part. Refused
// by its header's size, a set of huge pictures loads in a moment instead of being
// decoded, every pixel, for minutes, and a set of the largest accepted loads in
// well under two seconds.
constexpr int kLargestPartFile = 256;

// A slot only ever shows the top-left 32 x 32 of its picture. Kept whole, a folder
// of small compressed files with huge headers would hold gigabytes, twice over.
std::optional<Picture> partOf(std::optional<Picture> loaded) {
  if (loaded && (loaded->width() > kSpriteSide || loaded->height() > kSpriteSide))
    loaded = loaded->cropped(std::min(loaded->width(), kSpriteSide), std::min(loaded->height(), kSpriteSide));
  return loaded;
}
}  // namespace

bool CustomSets::chooseFolder(const std::optional<std::string>& chosen) {
  if (!chosen || chosen->empty()) return false;
  const auto cut = chosen->find_last_of('/');
  customSetPath = cut == std::string::npos ? std::string() : chosen->substr(0, cut + 1);
  if (customSetPath.empty() || customSetPath.back() != '/') customSetPath += '/';
  return true;
}

void CustomSets::mnuToolLoadSet_Click() {
  if (chooseFolder(fileDialog_.showOpen())) loadCustomSet();
}

void CustomSets::mnuToolSaveSet_Click() {
  if (chooseFolder(fileDialog_.showSave())) saveCustomSet();
}

std::string partSetFolder(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool loadPartSet(PartSlots& parts, PictureFiles& files, const std::string& folder) {
  parts.setName = folder;
  bool any = false;
  for (int n = 1; n <= kPartLists; ++n) {
    ImageList& list = parts.currentSetLists[static_cast<std::size_t>(n - 1)];
    list.clear();
    const int first = PartSlots::firstSlotOf(n);
    // A list takes a picture only at count + 1, so the files after a gap could never go in.
    for (int s = first; s < first + kVariants; ++s)
      if (!list.add(s - first + 1,
                    partOf(files.loadAtMost(folder + CustomSets::fileName(s), kLargestPartFile).picture)))
        break;
    any = any || list.count() > 0;
  }
  for (int n = 1; n <= kPartLists; ++n) {
    const ImageList& list = parts.currentSetLists[static_cast<std::size_t>(n - 1)];
    for (int j = 0; j < list.count(); ++j) parts.slot(PartSlots::firstSlotOf(n) + j).setPicture(list.picture(j + 1));
  }
  return any;
}

void CustomSets::loadCustomSet() { loadPartSet(parts_, files_, customSetPath); }

void CustomSets::saveCustomSet() {
  parts_.refreshPartLists();
  // Every file is written to its temporary first and the set then renamed into
  // place in one quick pass, so a program stopped meanwhile leaves the old set
  // with at most a few files of the new one.
  const std::unique_ptr<WriteSet> set = files_.newWriteSet();
  int failed = 0;
  std::string reason;
  for (int s = PartSlots::kResults; s < PartSlots::kSlots; ++s) {
    const SaveResult r = files_.stage(*set, parts_.slot(s).image(), customSetPath + fileName(s));
    if (r.ok()) continue;
    if (failed++ == 0) reason = r.error;
  }
  if (const CommitResult c = set->commit(); !c.ok()) {
    if (failed == 0) reason = c.error;
    failed = kFiles - c.placed;
  }
  if (failed == 0) {
    messages_.showOk("set saved", kAppTitle);
    return;
  }
  messages_.showOk(std::to_string(failed) + " of the " + std::to_string(kFiles) +
                       " part files could not be written to the folder " + customSetPath + " (" + reason + ").",
                   kAppTitle);
}

}  // namespace dolvane
