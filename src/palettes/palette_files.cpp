#include "palettes/palette_files.h"

#include <algorithm>
#include <vector>

#include "palettes/palette_formats.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {
constexpr int kCustom = Palette::kCustomColours;

// What a load did to the custom boxes, in a few words.
std::string loadedNotice(int colours) {
  const std::string all = std::to_string(kCustom);
  if (colours > kCustom) return all + " of " + std::to_string(colours) + " colours loaded";
  if (colours == kCustom) return all + " colours loaded";
  const std::string n = std::to_string(colours);
  const std::string into = colours == 1 ? " colour loaded into box 1" : " colours loaded into boxes 1\u2013" + n;
  const std::string kept = colours + 1 == kCustom ? "box " + all + " kept"
                                                  : "boxes " + std::to_string(colours + 1) + "\u2013" + all + " kept";
  return n + into + "; " + kept;
}
}  // namespace

void PaletteFiles::mnuLoadPalette_Click() {
  if (auto path = dialog_.showOpen()) loadPalette(*path);
}

void PaletteFiles::mnuSavePalette_Click() {
  if (auto path = dialog_.showSave()) savePalette(*path);
}

bool PaletteFiles::loadPalette(const std::string& path) {
  const ReadResult file = files_.read(path, kMaxBytes);
  if (!file.ok()) {
    const std::string reason = file.tooLarge ? "it is larger than 1 MB" : file.error;
    messages_.showOk("The palette " + path + " could not be read: " + reason + ".", kAppTitle);
    return false;
  }
  const PaletteRead read = readPalette(file.bytes, paletteFormatOfName(path));
  if (!read.ok()) {
    const std::string where = read.line > 0 ? "line " + std::to_string(read.line) + ": " : "";
    messages_.showOk("The palette " + path + " could not be read: " + where + read.problem + ".", kAppTitle);
    return false;
  }
  const int n = std::min(kCustom, static_cast<int>(read.colours.size()));
  for (int i = 0; i < n; ++i) palette_.setCustomColour(i, read.colours[static_cast<std::size_t>(i)]);
  loaded.show(read.colours, path);
  messages_.notify(loadedNotice(static_cast<int>(read.colours.size())));
  return true;
}

bool PaletteFiles::savePalette(const std::string& path) {
  const auto format = paletteFormatOfName(path);
  if (!format || !paletteFormatWritten(*format)) {
    messages_.showOk("A palette is saved as .gpl, .pal or .hex; " + path + " names none of them.", kAppTitle);
    return false;
  }
  std::vector<Colour> colours;
  for (int i = 0; i < kCustom; ++i) colours.push_back(palette_.customColour(i));
  const SaveResult saved = files_.write(path, writePalette(*format, colours, paletteNameOfPath(path)));
  if (!saved.ok()) {
    messages_.showOk("The palette " + path + " could not be saved: " + saved.error + ".", kAppTitle);
    return false;
  }
  messages_.notify(std::to_string(kCustom) + " colours saved to " + path);
  return true;
}

}  // namespace dolvane
