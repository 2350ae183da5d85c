#include "export/session_file.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "colours/json_limits.h"
#include "palettes/colour_text.h"

namespace dolvane {

namespace {

using Json = nlohmann::ordered_json;

// "count*RRGGBB" for each run of one colour, row by row, separated by spaces.
std::string runsOf(const Picture& p) {
  std::string out;
  const std::vector<Colour> pixels = p.pixels();
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t j = i;
    while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
    if (!out.empty()) out += ' ';
    out += std::to_string(j - i) + '*' + hexDigitsOf(pixels[i]);
    i = j;
  }
  return out;
}

Json pictureJson(const Picture& p) { return {{"width", p.width()}, {"height", p.height()}, {"runs", runsOf(p)}}; }

// A picture of exactly width x height from its runs, or nothing.
std::optional<Picture> pictureOfRuns(std::string_view runs, int width, int height) {
  Picture p(width, height);
  const std::size_t total = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::size_t at = 0;
  while (!runs.empty()) {
    const std::size_t star = runs.find('*');
    if (star == std::string_view::npos || runs.size() < star + 7) return std::nullopt;
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(runs.data(), runs.data() + star, count);
    if (error != std::errc() || end != runs.data() + star || count == 0 || count > total - at) return std::nullopt;
    const std::optional<Colour> colour = colourOfHexDigits(runs.substr(star + 1, 6));
    if (!colour) return std::nullopt;
    for (std::size_t k = 0; k < count; ++k, ++at)
      p.setPixel(static_cast<int>(at % static_cast<std::size_t>(width)),
                 static_cast<int>(at / static_cast<std::size_t>(width)), *colour);
    runs.remove_prefix(star + 7);
    if (!runs.empty()) {
      if (runs.front() != ' ') return std::nullopt;
      runs.remove_prefix(1);
    }
  }
  if (at != total) return std::nullopt;
  return p;
}

class Reader {
 public:
  std::string problem;

  const Json* member(const Json& in, const char* key) {
    if (!problem.empty()) return nullptr;
    const auto it = in.find(key);
    if (it == in.end()) {
      problem = std::string("\"") + key + "\" is missing";
      return nullptr;
    }
    return &*it;
  }
  std::optional<int> whole(const Json& in, const char* key, int lo, int hi) {
    const Json* v = member(in, key);
    if (!v) return std::nullopt;
    if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
      problem = std::string("\"") + key + "\" is " + shownValue(*v) + ", not a number " + std::to_string(lo) + " to " +
                std::to_string(hi);
      return std::nullopt;
    }
    return v->get<int>();
  }
  std::optional<Picture> picture(const Json& v, const std::string& name, int side) {
    if (!problem.empty()) return std::nullopt;
    const auto width = v.is_object() ? v.find("width") : v.end();
    const auto height = v.is_object() ? v.find("height") : v.end();
    const auto runs = v.is_object() ? v.find("runs") : v.end();
    if (width != v.end() && height != v.end() && runs != v.end() && *width == side && *height == side &&
        runs->is_string())
      if (auto p = pictureOfRuns(runs->get<std::string>(), side, side)) return p;
    problem = "\"" + name + "\" is no " + std::to_string(side) + " x " + std::to_string(side) + " picture";
    return std::nullopt;
  }
};

}  // namespace

std::string sessionJson(const Session& s) {
  Json file;
  file["format"] = kSessionFormat;
  file["version"] = kSessionVersion;
  file["character"] = Json::parse(characterJson(s.character));
  file["tool"] = s.tool;
  file["left"] = hashTextOf(s.left);
  file["working"] = pictureJson(s.working);
  Json strip = Json::array();
  for (const auto& slot : s.strip) strip.push_back(slot ? pictureJson(*slot) : Json());
  file["strip"] = strip;
  file["sheet"] = pictureJson(s.sheet);
  file["sheetCol"] = s.sheetCol;
  file["sheetRow"] = s.sheetRow;
  return file.dump(1) + "\n";
}

namespace {

// The parts of a session file in turn; each says what is wrong in r.problem, a later
// problem in place of an earlier one, as the file is read from the top.
void readHeader(Reader& r, const Json& file) {
  if (const Json* format = r.member(file, "format"); format && *format != kSessionFormat)
    r.problem = "it is no session file (\"format\" is " + shownValue(*format) + ")";
  const Json* version = r.member(file, "version");
  if (!version) return;
  if (!version->is_number_integer() || version->get<long long>() < 1)
    r.problem = "\"version\" is " + shownValue(*version) + ", not a version number";
  else if (version->get<long long>() > kSessionVersion)
    r.problem = "it is from a newer version of Dolvane (session version " + shownValue(*version) + "; this one reads " +
                std::to_string(kSessionVersion) + ")";
}

void readCharacterAndColours(Reader& r, const Json& file, Session& s) {
  if (const Json* character = r.member(file, "character")) {
    const CharacterRead read = parseCharacter(character->dump());
    if (read.character)
      s.character = *read.character;
    else
      r.problem = "its character: " + read.problem;
  }
  if (auto tool = r.whole(file, "tool", 0, 3)) s.tool = *tool;
  if (const Json* left = r.member(file, "left")) {
    const auto colour = left->is_string() ? colourOfHashText(left->get<std::string>()) : std::nullopt;
    if (colour)
      s.left = *colour;
    else
      r.problem = "\"left\" is " + shownValue(*left) + ", not a colour \"#RRGGBB\"";
  }
}

void readPictures(Reader& r, const Json& file, Session& s) {
  if (const Json* working = r.member(file, "working"))
    if (auto p = r.picture(*working, "working", kSpriteSide)) s.working = std::move(*p);
  if (const Json* strip = r.member(file, "strip")) {
    if (!strip->is_array() || strip->size() != Strip::kSlots)
      r.problem = "\"strip\" is not a list of " + std::to_string(Strip::kSlots) + " slots";
    for (std::size_t i = 0; r.problem.empty() && i < s.strip.size(); ++i)
      if (!(*strip)[i].is_null()) s.strip[i] = r.picture((*strip)[i], "strip." + std::to_string(i), kSpriteSide);
  }
  if (const Json* sheet = r.member(file, "sheet"))
    if (auto p = r.picture(*sheet, "sheet", SpriteSheet::kSize)) s.sheet = std::move(*p);
  // The fill position as the sheet's commands leave it: a multiple of 256 up to
  // 512 across, of 32 up to 512 down.
  if (auto col = r.whole(file, "sheetCol", 0, SpriteSheet::kSize)) s.sheetCol = *col;
  if (auto row = r.whole(file, "sheetRow", 0, SpriteSheet::kSize)) s.sheetRow = *row;
  if (r.problem.empty() && (s.sheetCol % SpriteSheet::kStripWidth != 0 || s.sheetRow % kSpriteSide != 0))
    r.problem = "its sheet position is not one the sheet can be at";
}

}  // namespace

SessionRead parseSession(const std::string& text) {
  const ShallowJson<Json> parsed = parseShallow<Json>(text);
  const Json& file = parsed.value;
  if (file.is_discarded() || parsed.tooDeep || !file.is_object())
    return {std::nullopt, "it is damaged (no JSON object)"};
  Reader r;
  Session s;
  readHeader(r, file);
  readCharacterAndColours(r, file, s);
  readPictures(r, file, s);
  if (!r.problem.empty()) return {std::nullopt, r.problem};
  return {s, {}};
}

}  // namespace dolvane
