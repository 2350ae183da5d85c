#include "parts/xpm.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace dolvane {

namespace {

// The quoted strings of the file, in order.
std::vector<std::string_view> quotedStrings(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while ((i = text.find('"', i)) != std::string_view::npos) {
    const std::size_t end = text.find('"', i + 1);
    if (end == std::string_view::npos) break;
    out.push_back(text.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return out;
}

// The next word of `text`, which loses it; empty at the end.
std::string_view nextWord(std::string_view& text) {
  const std::size_t a = text.find_first_not_of(" \t");
  if (a == std::string_view::npos) {
    text = {};
    return {};
  }
  const std::size_t b = std::min(text.find_first_of(" \t", a), text.size());
  const std::string_view word = text.substr(a, b - a);
  text.remove_prefix(b);
  return word;
}

std::optional<int> number(std::string_view word) {
  int value = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || p != word.data() + word.size()) return std::nullopt;
  return value;
}

// A colour of the file's table: "None" is no colour at all.
struct XpmColour {
  Colour colour = kWhite;
  bool none = false;
};

std::optional<XpmColour> parseColourDefinition(std::string_view definition) {
  for (std::string_view word = nextWord(definition); !word.empty(); word = nextWord(definition)) {
    if (word != "c") continue;
    word = nextWord(definition);
    if (word == "None" || word == "none") return XpmColour{kWhite, true};
    if (word == "white") return XpmColour{kWhite};
    if (word == "black") return XpmColour{kBlack};
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    unsigned value = 0;
    auto [p, ec] = std::from_chars(word.data() + 1, word.data() + 7, value, 16);
    if (ec != std::errc() || p != word.data() + 7) return std::nullopt;
    return XpmColour{
        rgb(static_cast<int>(value >> 16) & 0xFF, static_cast<int>(value >> 8) & 0xFF, static_cast<int>(value) & 0xFF)};
  }
  return std::nullopt;
}

// What each key of the file stands for, as T: its colour, or its colour's place in the table.
template <class T>
struct Keys {
  std::map<std::string_view, T> long_;
  // Keys of one character, the usual case, go through a flat table.
  std::array<T, 256> single{};
  std::array<bool, 256> known{};

  void add(std::string_view key, T value) {
    long_[key] = value;
    single[static_cast<unsigned char>(key[0])] = value;
    known[static_cast<unsigned char>(key[0])] = true;
  }
};

// Every pixel's key looked up, row by row into `out`; false at a short row or an unknown key.
template <class T>
bool decodeRows(const std::vector<std::string_view>& rows, std::size_t width, std::size_t cpp, const Keys<T>& keys,
                T* out) {
  for (const std::string_view row : rows) {
    if (row.size() < width * cpp) return false;
    if (cpp == 1) {
      // Plain pointers in locals: a store of a byte may alias anything, and would have the
      // compiler load the tables' addresses again for every pixel.
      const T* single = keys.single.data();
      const bool* known = keys.known.data();
      const char* keysOfRow = row.data();
      for (std::size_t x = 0; x < width; ++x) {
        const auto key = static_cast<unsigned char>(keysOfRow[x]);
        if (!known[key]) return false;
        out[x] = single[key];
      }
      out += width;
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      const auto it = keys.long_.find(row.substr(x * cpp, cpp));
      if (it == keys.long_.end()) return false;
      *out++ = it->second;
    }
  }
  return true;
}

// The header, the colour table with its keys and the pixel rows of a well-formed file.
struct XpmText {
  int width = 0;
  int height = 0;
  std::size_t cpp = 1;  // characters a key
  std::vector<std::string_view> keys;
  std::vector<XpmColour> colours;
  std::vector<std::string_view> rows;
};

std::optional<XpmText> readXpmText(std::string_view text) {
  const std::vector<std::string_view> lines = quotedStrings(text);
  if (lines.empty()) return std::nullopt;
  std::string_view header = lines[0];
  const auto w = number(nextWord(header)), h = number(nextWord(header));
  const auto colours = number(nextWord(header)), cpp = number(nextWord(header));
  if (!w || !h || !colours || !cpp || *w <= 0 || *h <= 0 || *w > 1024 || *h > 1024 || *colours <= 0 || *cpp <= 0 ||
      *cpp > 4)
    return std::nullopt;
  XpmText out{*w, *h, static_cast<std::size_t>(*cpp), {}, {}, {}};
  const auto firstRow = 1 + static_cast<std::size_t>(*colours);
  if (lines.size() < firstRow + static_cast<std::size_t>(*h)) return std::nullopt;
  for (std::size_t i = 1; i < firstRow; ++i) {
    if (lines[i].size() < out.cpp) return std::nullopt;
    const auto colour = parseColourDefinition(lines[i].substr(out.cpp));
    if (!colour) return std::nullopt;
    out.keys.push_back(lines[i].substr(0, out.cpp));
    out.colours.push_back(*colour);
  }
  out.rows.assign(lines.begin() + static_cast<std::ptrdiff_t>(firstRow),
                  lines.begin() + static_cast<std::ptrdiff_t>(firstRow) + *h);
  return out;
}

// Every pixel of the file as T, row by row into `out`: what `valueOf` makes of its colour.
template <class T, class ValueOf>
bool decodeAs(const XpmText& xpm, ValueOf valueOf, T* out) {
  Keys<T> keys;
  for (std::size_t i = 0; i < xpm.keys.size(); ++i) keys.add(xpm.keys[i], valueOf(i));
  return decodeRows(xpm.rows, static_cast<std::size_t>(xpm.width), xpm.cpp, keys, out);
}

}  // namespace

std::optional<Picture> parseXpm(std::string_view text) {
  const auto xpm = readXpmText(text);
  if (!xpm) return std::nullopt;
  // No colour reads as white, the transparent colour of the parts.
  std::vector<Colour> table;
  for (const XpmColour& c : xpm->colours) table.push_back(c.colour);

  // A table that fits a byte keeps the picture at a byte a pixel.
  if (table.size() <= Picture::kMaxTable) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(xpm->width) * xpm->rows.size());
    if (!decodeAs(
            *xpm, [](std::size_t i) { return static_cast<std::uint8_t>(i); }, indices.data()))
      return std::nullopt;
    return Picture::indexed(xpm->width, xpm->height, table, indices);
  }
  Picture picture(xpm->width, xpm->height);
  if (!decodeAs(
          *xpm, [&table](std::size_t i) { return table[i]; }, picture.row(0)))
    return std::nullopt;
  return picture;
}

std::optional<RgbaPicture> parseXpmWithTransparency(std::string_view text) {
  const auto xpm = readXpmText(text);
  if (!xpm) return std::nullopt;
  RgbaPicture picture(xpm->width, xpm->height);
  const auto pixelOf = [&xpm](std::size_t i) {
    const XpmColour& c = xpm->colours[i];
    return c.none ? RgbaPicture::kTransparent : RgbaPicture::opaque(c.colour);
  };
  if (!decodeAs(*xpm, pixelOf, picture.row(0))) return std::nullopt;
  return picture;
}

}  // namespace dolvane
