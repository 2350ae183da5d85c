#pragma once

#include <optional>
#include <string>

#include "platform/colour.h"
#include "platform/services.h"

namespace dolvane {

enum class ExportWhat { WorkingImage, Results, Strip, Sheet, Animations };
// White is the colour the help names as transparent; the right colour is the key the build uses.
// Outside: white only where it reaches a frame's edge through white (four
// neighbours), so white inside a figure stays.
enum class KeyChoice { White, RightColour, None, Outside };

inline constexpr int kExportScales[] = {1, 2, 4, 8};
inline constexpr int kMaxSpacing = 8;
inline constexpr const char* kExportSection = "Export";
// The longest side one picture may have, as GPUs take one texture: a larger export
// is written as pages. 4096 loads everywhere, WebGL included.
inline constexpr int kPageSizes[] = {1024, 2048, 4096, 8192, 16384};
inline constexpr int kDefaultPageSize = 4096;

// What File > Export writes and how.
struct ExportChoices {
  ExportWhat what = ExportWhat::Sheet;
  int scale = 1;
  int spacing = 0;
  KeyChoice key = KeyChoice::White;
  bool atlas = true;
  // Of an Animations export to a ".gif": which animation, as animationName names it.
  std::string animation = "walk_down";
  int maxSize = kDefaultPageSize;

  // Another kind of picture; the atlas box goes to its default for that kind,
  // on for everything but the working image.
  void choose(ExportWhat w) {
    what = w;
    atlas = w != ExportWhat::WorkingImage;
  }
  bool operator==(const ExportChoices&) const = default;
};

bool isExportScale(int scale);
bool isPageSize(int size);
// The colour that becomes transparent, or none.
std::optional<Colour> keyColour(KeyChoice key, Colour rightColor);

// The last choices, kept in the settings group "Export"; a value that is missing
// or not one of the choices reads as the default. The animation is kept only by
// an Animations export, so the others leave the settings as they were.
ExportChoices readExportChoices(SettingsStore& store);
void writeExportChoices(SettingsStore& store, const ExportChoices& choices);

// The export dialog: starts on the given choices; nothing when cancelled.
class ExportDialog {
 public:
  virtual ~ExportDialog() = default;
  virtual std::optional<ExportChoices> show(const ExportChoices& start) = 0;
};

}  // namespace dolvane
