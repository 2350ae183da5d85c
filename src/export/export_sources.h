#pragma once

#include <string>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "export/export_choices.h"
#include "parts/builder.h"
#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "platform/services.h"
#include "sheet/sprite_sheet.h"
#include "sheet/strip.h"

namespace dolvane {

// What an export is made of: the working image, the results, the strip's slots, the
// sprite sheet, the right colour (the transparent one), and the choices and part
// colours the current character's animations are composed from.
struct ExportSources {
  const Canvas& canvas;
  const PartSlots& parts;
  const Strip& strip;
  const SpriteSheet& sheet;
  const Palette& palette;
  // What the Animations source composes the current character from.
  const Catalogue& catalogue;
  const Builder& builder;
};

// Why the source would export as a blank picture, or empty when it would not:
// an export of nothing is refused rather than written.
std::string emptyExportSource(const ExportSources& m, ExportWhat what);

// What the export dialog starts on while the user has never chosen: the results
// once there are any, else the working image.
ExportWhat firstExportSource(const ExportSources& m);
bool exportSourceChosen(SettingsStore& store);

}  // namespace dolvane
