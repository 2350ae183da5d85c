#pragma once

#include <string>
#include <vector>

#include "parts/part_slots.h"
#include "platform/services.h"

namespace dolvane {

// A custom set's folder as it is read from: ending in "/" unless it is "".
std::string partSetFolder(const std::string& folder);

// The part files of `folder` (ending in "/") into the part slots, as Parts > Load
// Custom Set reads them: each range takes its files in slot order up to the first
// one that cannot be read, and a range without its first file keeps its slots as
// they are. Each slot that takes a file takes the poses beside it, none where there
// are no files; a pose file that is there but cannot be taken is left out and, when
// `refusedPoses` is given, added to it with the reason. The set is named after the
// folder. False when not one file could be read.
bool loadPartSet(PartSlots& parts, PictureFiles& files, const std::string& folder,
                 std::vector<std::string>* refusedPoses = nullptr);

// Parts > Load / Save Custom Set: the part slots as a folder of bitmaps,
// bmp12.bmp ... bmp251.bmp, one per slot, and beside those of the walking parts
// their pose pictures where the set has them, bmp60-stepA.bmp and bmp60-stepB.bmp.
class CustomSets {
 public:
  static constexpr int kFiles = PartSlots::kSlots - PartSlots::kResults;

  CustomSets(PartSlots& parts, FileDialog& fileDialog, MessageBoxes& messages, PictureFiles& files)
      : parts_(parts), fileDialog_(fileDialog), messages_(messages), files_(files) {}
  CustomSets(const CustomSets&) = delete;
  CustomSets& operator=(const CustomSets&) = delete;

  // The folder of the set, always ending in "/".
  std::string customSetPath;

  // Any file chosen picks its folder; cancel changes nothing.
  void mnuToolLoadSet_Click();
  void mnuToolSaveSet_Click();

  // The set of customSetPath, as loadPartSet reads it; a pose file that is there
  // but is no part picture is left out and named in one message once the set has loaded.
  void loadCustomSet();
  // Writes what every part slot shows and the poses of those that have them,
  // the files that can be written as one write set. Says "set saved" only when
  // all files were written, otherwise how many could not be and where.
  void saveCustomSet();

  static std::string fileName(int slot) { return "bmp" + std::to_string(slot) + ".bmp"; }
  static std::string poseFileName(int slot, PoseStep step) {
    return "bmp" + std::to_string(slot) + "-" + poseStepName(step) + ".bmp";
  }

 private:
  // The folder of a chosen file; false when nothing was chosen.
  bool chooseFolder(const std::optional<std::string>& chosen);
  void reportRefusedPoses(const std::vector<std::string>& refused);
  // The pose files of the slots, staged in `set`; how many and the first failure into the counts.
  int stagePoses(WriteSet& set, int& failed, std::string& reason);

  PartSlots& parts_;
  FileDialog& fileDialog_;
  MessageBoxes& messages_;
  PictureFiles& files_;
};

}  // namespace dolvane
