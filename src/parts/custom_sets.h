#pragma once

#include <string>

#include "parts/part_slots.h"
#include "platform/services.h"

namespace dolvane {

// A custom set's folder as it is read from: ending in "/" unless it is "".
std::string partSetFolder(const std::string& folder);

// The part files of `folder` (ending in "/") into the part slots, as Parts > Load
// Custom Set reads them: each range takes its files in slot order up to the first
// one that cannot be read, and a range without its first file keeps its slots as
// they are. The set is named after the folder. False when not one file could be read.
bool loadPartSet(PartSlots& parts, PictureFiles& files, const std::string& folder);

// Parts > Load / Save Custom Set: the part slots as a folder of bitmaps,
// bmp12.bmp ... bmp251.bmp, one per slot.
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

  // The set of customSetPath, as loadPartSet reads it.
  void loadCustomSet();
  // Writes what every part slot shows, the files that can be written as one write
  // set. Says "set saved" only when all files were written, otherwise how many
  // could not be and where.
  void saveCustomSet();

  static std::string fileName(int slot) { return "bmp" + std::to_string(slot) + ".bmp"; }

 private:
  // The folder of a chosen file; false when nothing was chosen.
  bool chooseFolder(const std::optional<std::string>& chosen);

  PartSlots& parts_;
  FileDialog& fileDialog_;
  MessageBoxes& messages_;
  PictureFiles& files_;
};

}  // namespace dolvane
