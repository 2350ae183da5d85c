#include <algorithm>
#include <cctype>
#include <charconv>

#include "palettes/colour_text.h"
#include "palettes/palette_formats.h"
#include "platform/shown_text.h"

namespace dolvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The lines without their line ends, CR LF or LF.
std::vector<std::string_view> linesOf(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool allHex(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::optional<int> channelOf(std::string_view word) {
  if (word.empty() || word.size() > 3) return std::nullopt;
  int v = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (error != std::errc() || end != word.data() + word.size() || v < 0 || v > 255) return std::nullopt;
  return v;
}

// "R G B" in decimal, separated by blanks; whatever follows the third number
// after a blank (a GIMP colour name) is ignored only when `named`.
std::optional<Colour> decimalColour(std::string_view line, bool named) {
  std::string_view rest = trimmed(line);
  int channels[3];
  for (int& channel : channels) {
    const auto end = std::min(rest.find_first_of(" \t"), rest.size());
    const auto value = channelOf(rest.substr(0, end));
    if (!value) return std::nullopt;
    channel = *value;
    rest = trimmed(rest.substr(end));
  }
  if (!rest.empty() && !named) return std::nullopt;
  return rgb(channels[0], channels[1], channels[2]);
}

// Paint.NET: AARRGGBB; the alpha byte is dropped, the program has no transparency per colour.
std::optional<Colour> paintNetColour(std::string_view line) {
  const std::string_view word = trimmed(line);
  if (word.size() != 8 || !allHex(word)) return std::nullopt;
  return colourOfHexDigits(word.substr(2));
}

std::optional<Colour> hexColour(std::string_view line) {
  std::string_view word = trimmed(line);
  if (word.starts_with('#')) word.remove_prefix(1);
  return colourOfHexDigits(word);
}

PaletteRead failure(std::string problem, std::size_t index) {
  return {{}, std::move(problem), static_cast<int>(index) + 1};
}

// Text of the file, quoted and cut short as a message shows it.
std::string quoted(std::string_view text) { return "\"" + shownText(std::string(text)) + "\""; }

std::string notAColour(std::string_view line) { return quoted(trimmed(line)) + " is not a colour"; }

PaletteRead withColours(std::vector<Colour> colours) {
  if (colours.empty()) return {{}, "the file has no colour", 0};
  return {std::move(colours), {}, 0};
}

PaletteRead readGimp(const std::vector<std::string_view>& lines) {
  std::vector<Colour> colours;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:")) continue;
    const auto c = decimalColour(line, true);
    if (!c) return failure(notAColour(line), i);
    colours.push_back(*c);
  }
  return withColours(std::move(colours));
}

// JASC-PAL: the header, the version 0100, the number of colours, then exactly that many.
PaletteRead readJasc(const std::vector<std::string_view>& lines) {
  if (lines.size() < 2 || trimmed(lines[1]) != "0100") return failure("the version is not 0100", 1);
  if (lines.size() < 3) return failure("the number of colours is missing", 2);
  const std::string_view countText = trimmed(lines[2]);
  int count = -1;
  const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
  if (error != std::errc() || end != countText.data() + countText.size() || count < 0)
    return failure(quoted(countText) + " is not a number of colours", 2);
  std::vector<Colour> colours;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    if (trimmed(lines[i]).empty()) continue;
    const auto c = decimalColour(lines[i], false);
    if (!c) return failure(notAColour(lines[i]), i);
    colours.push_back(*c);
  }
  if (static_cast<int>(colours.size()) != count)
    return failure("the file says " + std::string(countText) + " colours but holds " + std::to_string(colours.size()),
                   2);
  return withColours(std::move(colours));
}

template <class Parse>
PaletteRead readList(const std::vector<std::string_view>& lines, Parse parse, bool semicolonComments) {
  std::vector<Colour> colours;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty() || (semicolonComments && line.starts_with(';'))) continue;
    const auto c = parse(line);
    if (!c) return failure(notAColour(line), i);
    colours.push_back(*c);
  }
  return withColours(std::move(colours));
}

// What the content says the format is: a header, or the first line that is not blank.
std::optional<PaletteFormat> formatOfContent(const std::vector<std::string_view>& lines) {
  for (std::string_view line : lines) {
    line = trimmed(line);
    if (line.empty()) continue;
    if (line == "GIMP Palette") return PaletteFormat::gimp;
    if (line == "JASC-PAL") return PaletteFormat::jasc;
    if (line.starts_with(';') || paintNetColour(line)) return PaletteFormat::paintNet;
    if (hexColour(line)) return PaletteFormat::hex;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PaletteFormat> paletteFormatOfName(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return std::nullopt;
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "gpl") return PaletteFormat::gimp;
  if (extension == "pal") return PaletteFormat::jasc;
  if (extension == "txt") return PaletteFormat::paintNet;
  if (extension == "hex") return PaletteFormat::hex;
  return std::nullopt;
}

PaletteRead readPalette(std::string_view text, std::optional<PaletteFormat> byName) {
  const std::vector<std::string_view> lines = linesOf(text);
  const std::optional<PaletteFormat> format = formatOfContent(lines);
  switch (format.value_or(byName.value_or(PaletteFormat::hex))) {
    case PaletteFormat::gimp:
      if (!format) return failure("the first line is not \"GIMP Palette\"", 0);
      return readGimp(lines);
    case PaletteFormat::jasc:
      if (!format) return failure("the first line is not \"JASC-PAL\"", 0);
      return readJasc(lines);
    case PaletteFormat::paintNet:
      return readList(lines, paintNetColour, true);
    case PaletteFormat::hex:
      if (!format && !byName) {
        if (std::all_of(lines.begin(), lines.end(), [](auto l) { return trimmed(l).empty(); })) return withColours({});
        return failure("this is not a palette file (GIMP, JASC-PAL, Paint.NET or hex)", 0);
      }
      return readList(lines, hexColour, false);
  }
  return withColours({});
}

}  // namespace dolvane
