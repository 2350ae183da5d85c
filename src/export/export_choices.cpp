#include "export/export_choices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "export/animation_names.h"
#include "platform/app_title.h"
#include "platform/controls.h"

namespace dolvane {

namespace {

constexpr std::array<std::pair<ExportWhat, const char*>, 5> kWhatNames = {{
    {ExportWhat::WorkingImage, "working image"},
    {ExportWhat::Results, "results"},
    {ExportWhat::Strip, "strip"},
    {ExportWhat::Sheet, "sheet"},
    {ExportWhat::Animations, "animations"},
}};
constexpr std::array<std::pair<KeyChoice, const char*>, 4> kKeyNames = {{
    {KeyChoice::White, "white"},
    {KeyChoice::RightColour, "right colour"},
    {KeyChoice::None, "none"},
    {KeyChoice::Outside, "outside"},
}};

template <typename T, std::size_t N>
const char* nameOf(const std::array<std::pair<T, const char*>, N>& names, T value) {
  for (const auto& [v, name] : names)
    if (v == value) return name;
  return names[0].second;
}

template <typename T, std::size_t N>
T valueOf(const std::array<std::pair<T, const char*>, N>& names, const std::string& text, T fallback) {
  for (const auto& [v, name] : names)
    if (text == name) return v;
  return fallback;
}

}  // namespace

bool isExportScale(int scale) { return std::ranges::find(kExportScales, scale) != std::end(kExportScales); }

bool isPageSize(int size) { return std::ranges::find(kPageSizes, size) != std::end(kPageSizes); }

std::optional<Colour> keyColour(KeyChoice key, Colour rightColor) {
  switch (key) {
    case KeyChoice::White:
    case KeyChoice::Outside:
      return kWhite;
    case KeyChoice::RightColour:
      return rightColor;
    case KeyChoice::None:
      break;
  }
  return std::nullopt;
}

ExportChoices readExportChoices(SettingsStore& store) {
  const ExportChoices d;
  auto get = [&store](const char* key) { return store.get(kAppTitle, kExportSection, key, ""); };
  ExportChoices c;
  c.what = valueOf(kWhatNames, get("what"), d.what);
  const int scale = wholeNumberIn(get("scale"), 1, 8).value_or(d.scale);
  c.scale = isExportScale(scale) ? scale : d.scale;
  c.spacing = wholeNumberIn(get("spacing"), 0, kMaxSpacing).value_or(d.spacing);
  c.key = valueOf(kKeyNames, get("transparent"), d.key);
  const std::string atlas = get("atlas");
  c.atlas = atlas == "true" ? true : atlas == "false" ? false : c.what != ExportWhat::WorkingImage;
  const std::string animation = get("animation");
  if (animationNamed(animation)) c.animation = animation;
  const int maxSize =
      wholeNumberIn(get("maxSize"), kPageSizes[0], kPageSizes[std::size(kPageSizes) - 1]).value_or(d.maxSize);
  c.maxSize = isPageSize(maxSize) ? maxSize : d.maxSize;
  return c;
}

void writeExportChoices(SettingsStore& store, const ExportChoices& c) {
  auto put = [&store](const char* key, const std::string& value) { store.save(kAppTitle, kExportSection, key, value); };
  put("what", nameOf(kWhatNames, c.what));
  put("scale", std::to_string(c.scale));
  put("spacing", std::to_string(c.spacing));
  put("transparent", nameOf(kKeyNames, c.key));
  put("atlas", c.atlas ? "true" : "false");
  if (c.what == ExportWhat::Animations) put("animation", c.animation);
  put("maxSize", std::to_string(c.maxSize));
}

}  // namespace dolvane
