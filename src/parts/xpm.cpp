#include "parts/xpm.h"

#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dolvane {

namespace {

// The quoted strings of the file, in order.
std::vector<std::string> quotedStrings(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while ((i = text.find('"', i)) != std::string_view::npos) {
    const std::size_t end = text.find('"', i + 1);
    if (end == std::string_view::npos) break;
    out.emplace_back(text.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return out;
}

std::optional<Colour> parseColourSpec(const std::string& spec) {
  std::istringstream in(spec);
  std::string word;
  while (in >> word) {
    if (word != "c") continue;
    if (!(in >> word)) return std::nullopt;
    if (word == "None" || word == "none" || word == "white") return kWhite;
    if (word == "black") return kBlack;
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    unsigned value = 0;
    auto [p, ec] = std::from_chars(word.data() + 1, word.data() + 7, value, 16);
    if (ec != std::errc() || p != word.data() + 7) return std::nullopt;
    return rgb(static_cast<int>(value >> 16) & 0xFF, static_cast<int>(value >> 8) & 0xFF,
               static_cast<int>(value) & 0xFF);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Picture> parseXpm(std::string_view text) {
  const std::vector<std::string> lines = quotedStrings(text);
  if (lines.empty()) return std::nullopt;
  int w = 0, h = 0, colours = 0, cpp = 0;
  std::istringstream header(lines[0]);
  if (!(header >> w >> h >> colours >> cpp) || w <= 0 || h <= 0 || w > 1024 || h > 1024 || colours <= 0 ||
      cpp <= 0 || cpp > 4)
    return std::nullopt;
  if (lines.size() < 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(h)) return std::nullopt;
  // Keys of one character, the usual case, go through a flat table.
  std::map<std::string, Colour> table;
  std::array<Colour, 256> single{};
  std::array<bool, 256> known{};
  const auto ucpp = static_cast<std::size_t>(cpp);
  for (int i = 0; i < colours; ++i) {
    const std::string& line = lines[1 + static_cast<std::size_t>(i)];
    if (line.size() < ucpp) return std::nullopt;
    auto colour = parseColourSpec(line.substr(ucpp));
    if (!colour) return std::nullopt;
    table[line.substr(0, ucpp)] = *colour;
    if (cpp == 1) {
      single[static_cast<unsigned char>(line[0])] = *colour;
      known[static_cast<unsigned char>(line[0])] = true;
    }
  }
  Picture picture(w, h);
  for (int y = 0; y < h; ++y) {
    const std::string& row = lines[1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(y)];
    if (row.size() < static_cast<std::size_t>(w) * ucpp) return std::nullopt;
    for (int x = 0; x < w; ++x) {
      if (cpp == 1) {
        const auto key = static_cast<unsigned char>(row[static_cast<std::size_t>(x)]);
        if (!known[key]) return std::nullopt;
        picture.setPixel(x, y, single[key]);
        continue;
      }
      auto it = table.find(row.substr(static_cast<std::size_t>(x) * ucpp, ucpp));
      if (it == table.end()) return std::nullopt;
      picture.setPixel(x, y, it->second);
    }
  }
  return picture;
}

}  // namespace dolvane
