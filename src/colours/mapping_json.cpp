#include "colours/mapping_json.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "colours/json_limits.h"
#include "palettes/colour_text.h"

namespace dolvane {

namespace {

std::optional<PartCategory> categoryNamed(const std::string& name) {
  for (const CategoryRow& row : kCatalogue)
    if (categoryName(row.category) == name) return row.category;
  return std::nullopt;
}

// A key as a message shows it: quoted, and cut short if it is long.
std::string shownKey(const std::string& key) { return shownValue(nlohmann::json(key)); }

void readCategory(PartCategory c, const std::string& name, const nlohmann::json& table, MappingFromJson& read) {
  if (!table.is_object()) {
    read.problems.push_back("colours: " + shownKey(name) + " is " + shownValue(table) + ", not a table of colours");
    return;
  }
  for (const auto& [from, to] : table.items()) {
    const auto fromColour = colourOfHashText(from);
    const auto toColour = to.is_string() ? colourOfHashText(to.get<std::string>()) : std::nullopt;
    if (fromColour && toColour) {
      read.mapping.set(c, *fromColour, *toColour);
      continue;
    }
    const std::string which = fromColour ? shownValue(to) : shownKey(from);
    read.problems.push_back("colours: " + shownKey(name) + ": " + shownKey(from) + ": " + shownValue(to) + ": " +
                            which + " is not a colour as #RRGGBB");
  }
}

}  // namespace

nlohmann::json mappingToJson(const ColourMapping& mapping) {
  nlohmann::json colours = nlohmann::json::object();
  for (const CategoryRow& row : kCatalogue) {
    const ColourMapping::Table& table = mapping.of(row.category);
    if (table.empty()) continue;
    nlohmann::json& entries = colours[categoryName(row.category)];
    for (const auto& [from, to] : table) entries[hashTextOf(from)] = hashTextOf(to);
  }
  return colours;
}

MappingFromJson mappingFromJson(const nlohmann::json& colours) {
  MappingFromJson read;
  if (!colours.is_object()) {
    read.problems.push_back("colours: " + shownValue(colours) + " is not a table of categories");
    return read;
  }
  for (const auto& [name, table] : colours.items()) {
    if (const auto c = categoryNamed(name))
      readCategory(*c, name, table, read);
    else
      read.problems.push_back("colours: " + shownKey(name) + " is not a part category");
  }
  return read;
}

std::optional<std::string> mappingOntoKey(const ColourMapping& mapping, Colour key) {
  for (const CategoryRow& row : kCatalogue)
    for (const auto& [from, to] : mapping.of(row.category))
      if (to == key)
        return "colours: " + shownKey(categoryName(row.category)) + ": " + shownKey(hashTextOf(from)) + ": " +
               shownKey(hashTextOf(to)) + " is the transparent colour: its pixels would vanish";
  return std::nullopt;
}

}  // namespace dolvane
