#include "export/character_file.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "colours/json_limits.h"
#include "colours/mapping_json.h"
#include "palettes/colour_text.h"
#include "platform/path_text.h"

namespace dolvane {

namespace {

// Written with its keys in a fixed order; read into sorted objects, whose key
// look-up takes the same time however many keys a file brings (an ordered object
// looks each key up in turn, so a megabyte of keys took minutes to read).
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

std::string keyIs(const std::string& path, const std::string& rest) { return '"' + path + "\" is " + rest; }

constexpr int kLowestOrder = -1;
constexpr int kHighestOrder = 10;

std::size_t at(PartCategory c) { return static_cast<std::size_t>(indexOf(c)); }

Json byCategory(const std::array<int, kCategories>& values) {
  Json out = Json::object();
  for (const auto& row : kCatalogue) out[categoryName(row.category)] = values[at(row.category)];
  return out;
}

// A whole number in [lo, hi] as the file writes it. A number past the signed range
// is kept unsigned; converted first, 18446744073709551615 would read as -1.
bool wholeIn(const ReadJson& v, long long lo, long long hi) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    return hi >= 0 && u <= static_cast<std::uint64_t>(hi) && static_cast<long long>(u) >= lo;
  }
  return v.is_number_integer() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
}

// A checked read that stops at the first problem and keeps it.
class Checker {
 public:
  std::string problem;

  bool ok() const { return problem.empty(); }

  const ReadJson* member(const ReadJson& object, const std::string& key, const std::string& path) {
    if (!ok()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end()) {
      problem = '"' + path + "\" is missing";
      return nullptr;
    }
    return &*it;
  }

  const ReadJson* object(const ReadJson& parent, const std::string& key, const std::string& path) {
    const ReadJson* v = member(parent, key, path);
    if (v && !v->is_object()) fail(path, *v, "an object");
    return ok() ? v : nullptr;
  }

  std::optional<int> whole(const ReadJson& parent, const std::string& key, const std::string& path, int lo, int hi,
                           const std::string& what) {
    const ReadJson* v = member(parent, key, path);
    if (!v) return std::nullopt;
    if (!wholeIn(*v, lo, hi)) {
      fail(path, *v, what);
      return std::nullopt;
    }
    return v->get<int>();
  }

  void byCategory(const ReadJson& parent, const std::string& key, const std::string& path, int lo, int hi,
                  const std::string& what, std::array<int, kCategories>& into) {
    const ReadJson* values = object(parent, key, path);
    for (const auto& row : kCatalogue) {
      if (!values) return;
      const std::string name = categoryName(row.category);
      if (auto v = whole(*values, name, path + "." + name, lo, hi, what)) into[at(row.category)] = *v;
    }
  }

  void fail(const std::string& path, const ReadJson& value, const std::string& what) {
    problem = keyIs(path, shownValue(value) + ", not " + what);
  }
};

}  // namespace

std::string characterJson(const Character& character) {
  Json file;
  file["format"] = kCharacterFormat;
  file["version"] = kCharacterVersion;
  file["set"] = character.set;
  file["parts"] = byCategory(character.variants);
  file["order"] = {{"front", byCategory(character.front)}, {"back", byCategory(character.back)}};
  file["transparent"] = hashTextOf(character.transparent);
  if (!character.colours.empty()) file["colours"] = Json(mappingToJson(character.colours));
  return file.dump(2) + "\n";
}

namespace {

// The format and version of a character file, in check.
void checkHeader(Checker& check, const ReadJson& file) {
  if (const ReadJson* format = check.member(file, "format", "format"); format && *format != kCharacterFormat)
    check.fail("format", *format, '"' + std::string(kCharacterFormat) + '"');
  if (const ReadJson* version = check.member(file, "version", "version"); version) {
    // Any whole number from 1 up is a version, however large: a later one is named as such.
    const bool counts = version->is_number_unsigned() ? version->get<std::uint64_t>() >= 1
                                                      : wholeIn(*version, 1, std::numeric_limits<long long>::max());
    if (!counts)
      check.fail("version", *version, "a version number");
    else if (!wholeIn(*version, 1, kCharacterVersion))
      check.problem = keyIs("version", shownValue(*version) + ", newer than this program reads (" +
                                           std::to_string(kCharacterVersion) + ")");
  }
}

// The part colours, once everything before them is sound: their mapping may not draw onto the transparent colour.
void readColours(Checker& check, const ReadJson& file, Character& c) {
  if (const auto colours = file.find("colours"); check.ok() && colours != file.end()) {
    MappingFromJson read = mappingFromJson(*colours);
    if (!read.problems.empty())
      check.problem = read.problems.front();
    else if (auto onto = mappingOntoKey(read.mapping, c.transparent))
      check.problem = *onto;
    else
      c.colours = std::move(read.mapping);
  }
}

}  // namespace

CharacterRead parseCharacter(const std::string& text) {
  const ShallowJson<ReadJson> parsed = parseShallow<ReadJson>(text);
  const ReadJson& file = parsed.value;
  if (file.is_discarded()) return {std::nullopt, "not a JSON file"};
  if (parsed.tooDeep)
    return {std::nullopt,
            "not a character file: values are nested more than " + std::to_string(kMaxJsonDepth) + " levels deep"};
  if (!file.is_object()) return {std::nullopt, "not a character file: a JSON object was expected"};
  Checker check;
  Character c;
  checkHeader(check, file);
  check.byCategory(file, "parts", "parts", 0, kVariants - 1, "a variant 0 to 11", c.variants);
  if (const ReadJson* order = check.object(file, "order", "order")) {
    const std::string what = "an order -1 to 10";
    check.byCategory(*order, "front", "order.front", kLowestOrder, kHighestOrder, what, c.front);
    check.byCategory(*order, "back", "order.back", kLowestOrder, kHighestOrder, what, c.back);
  }
  if (const ReadJson* colour = check.member(file, "transparent", "transparent")) {
    const auto parsed = colour->is_string() ? colourOfHashText(colour->get<std::string>()) : std::nullopt;
    if (parsed)
      c.transparent = *parsed;
    else
      check.fail("transparent", *colour, "a colour \"#RRGGBB\"");
  }
  readColours(check, file, c);
  if (!check.ok()) return {std::nullopt, check.problem};
  if (const auto set = file.find("set"); set != file.end() && set->is_string()) c.set = set->get<std::string>();
  return {c, {}};
}

std::string openFailedMessage(const std::string& path, const std::string& reason) {
  return "Could not open " + quotedName(path) + ": " + reason;
}

}  // namespace dolvane
