#include "export/atlas.h"

#include <nlohmann/json.hpp>

#include "app/version.h"
#include "platform/app_title.h"

namespace dolvane {

namespace {

using Json = nlohmann::ordered_json;

Json frameOf(const Rect& r, int durationMs) {
  Json f;
  f["frame"] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
  f["rotated"] = false;
  f["trimmed"] = false;
  f["spriteSourceSize"] = {{"x", 0}, {"y", 0}, {"w", r.w}, {"h", r.h}};
  f["sourceSize"] = {{"w", r.w}, {"h", r.h}};
  // Engines that play tags as animations want a time per frame, in milliseconds.
  f["duration"] = durationMs;
  return f;
}

std::string frameName(int n) { return std::to_string(n); }

// Frame and tag names are new to their object each time: appended without the
// look-up that makes an ordered object's operator[] linear, which an atlas of
// thousands of frames would pay for every one of them.
void append(Json& object, std::string key, Json value) {
  auto& items = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  items.emplace_back(std::move(key), std::move(value));
}

Json animationOf(const AtlasTag& t) {
  Json names = Json::array();
  for (int n = t.from; n <= t.to; ++n) names.push_back(frameName(n));
  return names;
}

}  // namespace

std::string atlasJson(const ExportLayout& layout, const std::string& base, const std::string& image) {
  Json frames = Json::object();
  for (std::size_t n = 0; n < layout.frameCells.size(); ++n)
    append(frames, frameName(static_cast<int>(n)),
           frameOf(layout.grid.cell(layout.frameCells[n]), layout.durationOf(static_cast<int>(n))));
  Json tags = Json::array();
  Json animations = Json::object();
  for (const AtlasTag& t : layout.tags) {
    const std::string name = base + "_" + t.name;
    tags.push_back({{"name", name}, {"from", t.from}, {"to", t.to}, {"direction", "forward"}});
    append(animations, name, animationOf(t));
  }
  Json meta;
  meta["app"] = kAppTitle;
  meta["version"] = kVersionText;
  meta["image"] = image;
  meta["format"] = "RGBA8888";
  meta["size"] = {{"w", layout.grid.width()}, {"h", layout.grid.height()}};
  meta["scale"] = "1";
  meta["frameTags"] = std::move(tags);
  meta["dolvane"] = {{"version", kVersionText}, {"source", layout.source}, {"exportScale", layout.grid.scale}};
  Json atlas;
  atlas["frames"] = std::move(frames);
  atlas["animations"] = std::move(animations);
  atlas["meta"] = std::move(meta);
  return atlas.dump(2) + "\n";
}

}  // namespace dolvane
