#pragma once

#include <cstddef>
#include <string>

#include "editor/palette.h"
#include "palettes/palette_swatches.h"
#include "platform/services.h"

namespace dolvane {

// Edit > Load Palette / Save Palette: the sixteen custom boxes from and to
// palette files. A file that is refused changes nothing and says why.
class PaletteFiles {
 public:
  // Palettes are a few kilobytes; a larger file is not one.
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  PaletteFiles(Palette& palette, FileDialog& dialog, DataFiles& files, MessageBoxes& messages)
      : loaded(palette), palette_(palette), dialog_(dialog), files_(files), messages_(messages) {}

  // What the last file loaded held, for the palette window.
  PaletteSwatches loaded;

  void mnuLoadPalette_Click();
  void mnuSavePalette_Click();

  // The first sixteen colours into the custom boxes in order; with fewer, the
  // other boxes keep theirs. Every colour goes to `loaded`. False, with a message,
  // when the file is refused.
  bool loadPalette(const std::string& path);
  // The custom boxes in the format the extension names (.gpl, .pal or .hex).
  bool savePalette(const std::string& path);

 private:
  Palette& palette_;
  FileDialog& dialog_;
  DataFiles& files_;
  MessageBoxes& messages_;
};

}  // namespace dolvane
