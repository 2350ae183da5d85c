#include "parts/builtin_set.h"

#include "parts/xpm.h"

namespace dolvane {

const char* builtInListFolder(int n) {
  static const char* const kFolders[kPartLists] = {
      "front-head",    "front-face",    "front-feet",    "front-torso", "front-arms",   "front-legs",  "front-hair",
      "front-helmets", "front-shields", "front-weapons", "side-head",   "side-arms",    "side-feet",   "side-legs",
      "side-torso",    "side-face",     "side-weapons",  "side-hair",   "side-helmets", "side-shields"};
  return kFolders[n];
}

const char* poseStepName(PoseStep s) { return s == PoseStep::a ? "stepA" : "stepB"; }

bool listTakesPoses(int n) {
  const std::string folder = builtInListFolder(n);
  const std::string kind = folder.substr(folder.find('-') + 1);
  return kind == "legs" || kind == "feet" || kind == "arms";
}

namespace {
std::string variantFileStem(int n, int v) {
  const char digits[3] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10), 0};
  return std::string("parts/") + builtInListFolder(n) + "/" + digits;
}
}  // namespace

std::string builtInPartFile(int n, int v) { return variantFileStem(n, v) + ".xpm"; }

std::string builtInPoseFile(int n, int v, PoseStep s) { return variantFileStem(n, v) + "-" + poseStepName(s) + ".xpm"; }

BuiltInLists loadBuiltInLists(const std::function<std::optional<std::string>(const std::string&)>& readText) {
  BuiltInLists lists;
  for (int n = 0; n < kPartLists; ++n)
    for (int v = 0; v < kVariants; ++v) {
      const auto text = readText(builtInPartFile(n, v));
      const auto picture = text ? parseXpm(*text) : std::nullopt;
      if (!picture) break;
      lists[static_cast<std::size_t>(n)].push_back(*picture);
      if (!listTakesPoses(n)) continue;
      for (int s = 0; s < kPoseSteps; ++s)
        if (const auto pose = readText(builtInPoseFile(n, v, static_cast<PoseStep>(s))))
          lists.poses[static_cast<std::size_t>(n)][static_cast<std::size_t>(v)][static_cast<std::size_t>(s)] =
              parseXpm(*pose);
    }
  return lists;
}

}  // namespace dolvane
