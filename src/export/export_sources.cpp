#include "export/export_sources.h"

#include "export/animation_source.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {
bool allOf(const Picture& p, Colour c) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.uncheckedPixel(x, y) != c) return false;
  return true;
}

bool allWhite(const Picture& p) { return allOf(p, kWhite); }

bool noAnimations(const ExportSources& m) {
  for (const Picture& frame : currentAnimations(m))
    if (!allOf(frame, m.palette.rightColor)) return false;
  return true;
}

bool noResults(const ExportSources& m) {
  // The front, back and side views are the first three slots.
  for (std::size_t i = 0; i < 3; ++i)
    if (!allWhite(m.parts.slots[i].image())) return false;
  return true;
}
}  // namespace

std::string emptyExportSource(const ExportSources& m, ExportWhat what) {
  switch (what) {
    case ExportWhat::WorkingImage:
      break;
    case ExportWhat::Results:
      if (noResults(m)) return "there are no results to export: the three results are blank until a build";
      break;
    case ExportWhat::Strip:
      for (int i = 0; i < Strip::kSlots; ++i)
        if (m.strip.slots[static_cast<std::size_t>(i)].picture()) return {};
      return "the strip is empty: none of its eight slots holds a picture";
    case ExportWhat::Sheet:
      if (allWhite(m.sheet.sheetImage.image()))
        return "the sprite sheet is empty: no strip with a picture has been added to it";
      break;
    case ExportWhat::Animations:
      if (noAnimations(m)) return "the character's animations are blank: the chosen parts lay nothing";
      break;
  }
  return {};
}

ExportWhat firstExportSource(const ExportSources& m) {
  return noResults(m) ? ExportWhat::WorkingImage : ExportWhat::Results;
}

bool exportSourceChosen(SettingsStore& store) { return !store.get(kAppTitle, kExportSection, "what", "").empty(); }

}  // namespace dolvane
