#include "colours/colour_scheme.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "colours/json_limits.h"
#include "palettes/colour_text.h"

namespace dolvane {

namespace {

#include "colours/builtin_scheme.inc"

using Json = nlohmann::json;

// A checked read that stops at the first problem and keeps it.
struct Check {
  std::string problem;
  bool ok() const { return problem.empty(); }
  bool fail(const std::string& path, const std::string& why) {
    if (ok()) problem = '"' + path + "\" " + why;
    return false;
  }
  bool wrong(const std::string& path, const Json& value, const std::string& what) {
    return fail(path, "is " + shownValue(value) + ", not " + what);
  }
};

std::optional<PartCategory> categoryNamed(const std::string& name) {
  for (const CategoryRow& row : kCatalogue)
    if (categoryName(row.category) == name) return row.category;
  return std::nullopt;
}

std::optional<std::vector<Colour>> colourList(const Json& list, const std::string& path, Check& check) {
  if (!list.is_array() || list.empty() || list.size() > kSchemeMaxColours) {
    check.wrong(path, list, "a list of 1 to " + std::to_string(kSchemeMaxColours) + " colours");
    return std::nullopt;
  }
  std::vector<Colour> colours;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto c = list[i].is_string() ? colourOfHashText(list[i].get<std::string>()) : std::nullopt;
    if (!c) {
      check.wrong(path + "[" + std::to_string(i) + "]", list[i], "a colour as #RRGGBB");
      return std::nullopt;
    }
    if (std::find(colours.begin(), colours.end(), *c) == colours.end()) colours.push_back(*c);
  }
  return colours;
}

std::optional<std::vector<Colour>> groupColours(const Json& value, const Json& palettes, const std::string& path,
                                                Check& check) {
  if (!value.is_string()) return colourList(value, path, check);
  const std::string name = value.get<std::string>();
  if (!palettes.is_object() || !palettes.contains(name)) {
    check.wrong(path, value, "a list of colours or the name of one under \"palettes\"");
    return std::nullopt;
  }
  return colourList(palettes[name], "palettes." + name, check);
}

bool readGroup(const Json& group, const Json& palettes, const std::string& path, std::array<bool, kCategories>& taken,
               ColourScheme& scheme, Check& check) {
  if (!group.is_object()) return check.wrong(path, group, "a group");
  if (!group.contains("categories")) return check.fail(path + ".categories", "is missing");
  if (!group.contains("colours")) return check.fail(path + ".colours", "is missing");
  const Json& names = group["categories"];
  if (!names.is_array() || names.empty()) return check.wrong(path + ".categories", names, "a list of part categories");
  ColourScheme::Group g;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string at = path + ".categories[" + std::to_string(i) + "]";
    const auto c = names[i].is_string() ? categoryNamed(names[i].get<std::string>()) : std::nullopt;
    if (!c) return check.wrong(at, names[i], "a part category");
    bool& seen = taken[static_cast<std::size_t>(indexOf(*c))];
    if (seen) return check.fail(at, "is " + shownValue(names[i]) + ", already in a group");
    seen = true;
    g.categories.push_back(*c);
  }
  const auto colours = groupColours(group["colours"], palettes, path + ".colours", check);
  if (!colours) return false;
  g.colours = *colours;
  scheme.groups.push_back(std::move(g));
  return true;
}

}  // namespace

SchemeRead parseScheme(std::string_view text) {
  const ShallowJson<Json> parsed = parseShallow<Json>(text);
  const Json& file = parsed.value;
  Check check;
  if (parsed.tooDeep) return {std::nullopt, "it nests deeper than a colour scheme"};
  if (file.is_discarded()) return {std::nullopt, "it is not JSON"};
  if (!file.is_object()) return {std::nullopt, "it is " + shownValue(file) + ", not a colour scheme"};
  if (!file.contains("format") || file["format"] != kSchemeFormat)
    return {std::nullopt, "\"format\" is " + (file.contains("format") ? shownValue(file["format"]) : "missing") +
                              ", not \"" + kSchemeFormat + "\""};
  if (!file.contains("version") || !file["version"].is_number_integer())
    return {std::nullopt, "\"version\" is missing or not a whole number"};
  if (file["version"] > kSchemeVersion)
    return {std::nullopt, "\"version\" is " + shownValue(file["version"]) + ", newer than this program reads (" +
                              std::to_string(kSchemeVersion) + ")"};
  ColourScheme scheme;
  if (file.contains("name") && file["name"].is_string()) scheme.name = file["name"].get<std::string>();
  const Json palettes = file.contains("palettes") ? file["palettes"] : Json::object();
  if (!file.contains("groups")) return {std::nullopt, "\"groups\" is missing"};
  const Json& groups = file["groups"];
  if (!groups.is_array() || groups.empty())
    return {std::nullopt, "\"groups\" is " + shownValue(groups) + ", not a list of groups"};
  std::array<bool, kCategories> taken{};
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (!readGroup(groups[i], palettes, "groups[" + std::to_string(i) + "]", taken, scheme, check))
      return {std::nullopt, check.problem};
  return {std::move(scheme), {}};
}

const ColourScheme& builtInScheme() {
  // The file ships with the program and its tests read it: it cannot fail here.
  static const ColourScheme scheme = *parseScheme(kBuiltInSchemeText).scheme;
  return scheme;
}

}  // namespace dolvane
