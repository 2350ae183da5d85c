#include "app/settings.h"

#include "platform/controls.h"

namespace dolvane {

namespace {
std::string colourKey(int i) { return "color" + std::to_string(i); }

constexpr const char* kUnset = "\x01unset";
constexpr const char* kFromSchemes = "schemes";
constexpr const char* kAsTheyAre = "as they are";

void readCategorySet(SettingsStore& store, const char* key, CategorySet& set) {
  const std::string text = store.get(kAppTitle, kRandomOptionsSection, key, kUnset);
  std::string unknown;
  if (text == kUnset) return;
  if (const auto read = categorySetOf(text, unknown)) set = *read;
}
}  // namespace

std::optional<Colour> parseStoredColour(const std::string& text) { return wholeNumberIn(text, 0, kWhite); }

void readSettings(SettingsStore& store, const std::string& programFolder, std::string& customSetPath,
                  Palette& palette) {
  customSetPath = store.get(kAppTitle, kSettingsSection, "customSetPath", programFolder + "/myparts/");
  for (int i = 0; i < 16; ++i) {
    const std::string text = store.get(kAppTitle, kSettingsSection, colourKey(i), std::to_string(kWhite));
    if (auto c = parseStoredColour(text)) palette.setCustomColour(i, *c);
  }
  if (customSetPath.empty() || customSetPath.back() != '/') customSetPath += '/';
}

void writeSettings(SettingsStore& store, const std::string& customSetPath, const Palette& palette) {
  store.save(kAppTitle, kSettingsSection, "customSetPath", customSetPath);
  for (int i = 0; i < 16; ++i)
    store.save(kAppTitle, kSettingsSection, colourKey(i), std::to_string(palette.customColour(i)));
}

void readRandomOptions(SettingsStore& store, RandomOptions& options) {
  readCategorySet(store, "draw", options.draw);
  readCategorySet(store, "mayBeBlank", options.mayBeBlank);
  const std::string colours = store.get(kAppTitle, kRandomOptionsSection, "colours", kAsTheyAre);
  options.colours = colours == kFromSchemes ? RandomColours::FromSchemes : RandomColours::AsTheyAre;
}

void writeRandomOptions(SettingsStore& store, const RandomOptions& options) {
  store.save(kAppTitle, kRandomOptionsSection, "draw", categoryListOf(options.draw));
  store.save(kAppTitle, kRandomOptionsSection, "mayBeBlank", categoryListOf(options.mayBeBlank));
  store.save(kAppTitle, kRandomOptionsSection, "colours",
             options.colours == RandomColours::FromSchemes ? kFromSchemes : kAsTheyAre);
}

}  // namespace dolvane
