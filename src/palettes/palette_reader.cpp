#include <algorithm>
#include <cctype>
#include <charconv>

#include "palettes/colour_text.h"
#include "palettes/palette_formats.h"
#include "platform/shown_text.h"

namespace dolvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether a colour line may or must carry a fourth, alpha, channel.
constexpr int kNoAlpha = 0, kAlphaAllowed = 1, kAlphaRequired = 2;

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

// The decimal channels a line starts with, at most `most` of them, and the text
// after the last one (a GIMP colour name, or what makes the line no colour).
struct Channels {
  int count = 0;
  int values[4] = {};
  std::string_view rest;
};

Channels leadingChannels(std::string_view line, int most) {
  Channels read;
  read.rest = trimmed(line);
  while (read.count < most) {
    const auto end = std::min(read.rest.find_first_of(" \t"), read.rest.size());
    const auto value = channelOf(read.rest.substr(0, end));
    if (!value) break;
    read.values[read.count++] = *value;
    read.rest = trimmed(read.rest.substr(end));
  }
  return read;
}

// "R G B", or "R G B A" when `alpha` says a fourth channel may follow; the alpha is
// dropped, as the program has no transparency per colour. Whatever follows the
// channels after a blank (a GIMP colour name) is ignored only when `named`.
std::optional<Colour> decimalColour(std::string_view line, bool named, int alpha) {
  const Channels read = leadingChannels(line, 3 + (alpha != kNoAlpha ? 1 : 0));
  const bool enough = read.count == 3 + (alpha == kAlphaRequired ? 1 : 0) || read.count == 4;
  if (!enough || (!read.rest.empty() && !named)) return std::nullopt;
  return rgb(read.values[0], read.values[1], read.values[2]);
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

PaletteRead wholeFileFailure(std::string problem) { return {{}, std::move(problem), 0}; }

// Text of the file, quoted and cut short as a message shows it.
std::string quoted(std::string_view text) { return "\"" + shownText(std::string(text)) + "\""; }

std::string notAColour(std::string_view line) { return quoted(trimmed(line)) + " is not a colour"; }

PaletteRead withColours(std::vector<Colour> colours) {
  if (colours.empty()) return {{}, "the file has no colour", 0};
  return {std::move(colours), {}, 0};
}

// A "Key: value" line of the header, as GIMP writes Name and Columns and other
// programs add their own (Channels: RGBA).
bool headerField(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || std::isalpha(static_cast<unsigned char>(line.front())) == 0) return false;
  const std::string_view key = line.substr(0, colon);
  return std::all_of(key.begin(), key.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == '_' || c == '-';
  });
}

// Lines after the "GIMP Palette" header at `header`. "Channels: RGBA" before the
// colours means every colour has a fourth, alpha, number.
PaletteRead readGimp(const std::vector<std::string_view>& lines, std::size_t header) {
  std::vector<Colour> colours;
  int alpha = kNoAlpha;
  for (std::size_t i = header + 1; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:")) continue;
    if (colours.empty() && headerField(line)) {
      if (line.starts_with("Channels:") && trimmed(line.substr(9)) == "RGBA") alpha = kAlphaRequired;
      continue;
    }
    const auto c = decimalColour(line, true, alpha);
    if (!c) return failure(notAColour(line), i);
    colours.push_back(*c);
  }
  return withColours(std::move(colours));
}

// JASC-PAL at `header`: the version 0100, the number of colours, then the colours,
// each with an optional fourth (alpha) number. Other programs write a number that
// does not match the lines, so the lines decide.
PaletteRead readJasc(const std::vector<std::string_view>& lines, std::size_t header) {
  const std::size_t version = header + 1, count = header + 2;
  if (lines.size() <= version || trimmed(lines[version]) != "0100") return failure("the version is not 0100", version);
  if (lines.size() <= count) return failure("the number of colours is missing", count);
  const std::string_view countText = trimmed(lines[count]);
  int number = -1;
  const auto [end, error] = std::from_chars(countText.data(), countText.data() + countText.size(), number);
  if (error != std::errc() || end != countText.data() + countText.size() || number < 0)
    return failure(quoted(countText) + " is not a number of colours", count);
  std::vector<Colour> colours;
  for (std::size_t i = count + 1; i < lines.size(); ++i) {
    if (trimmed(lines[i]).empty()) continue;
    const auto c = decimalColour(lines[i], false, kAlphaAllowed);
    if (!c) return failure(notAColour(lines[i]), i);
    colours.push_back(*c);
  }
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

// What the content says the format is, from its first line that is not blank (a
// header, or the shape of a colour), and where that line is.
struct ContentFormat {
  std::optional<PaletteFormat> format;
  std::size_t line = 0;
};

ContentFormat formatOfContent(const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (line.empty()) continue;
    if (line == "GIMP Palette") return {PaletteFormat::gimp, i};
    if (line == "JASC-PAL") return {PaletteFormat::jasc, i};
    if (line.starts_with(';') || paintNetColour(line)) return {PaletteFormat::paintNet, i};
    if (hexColour(line)) return {PaletteFormat::hex, i};
    return {std::nullopt, i};
  }
  return {};
}

// Text no palette format holds: NUL and the other control characters but the
// blanks and line ends.
bool binary(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || u == 0x7F;
  });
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
  if (binary(text)) return wholeFileFailure("not a palette file: it is binary");
  const std::vector<std::string_view> lines = linesOf(text);
  if (std::all_of(lines.begin(), lines.end(), [](auto l) { return trimmed(l).empty(); }))
    return wholeFileFailure("not a palette file: it is empty");
  const ContentFormat content = formatOfContent(lines);
  switch (content.format.value_or(byName.value_or(PaletteFormat::hex))) {
    case PaletteFormat::gimp:
      if (!content.format) return failure("the first line is not \"GIMP Palette\"", content.line);
      return readGimp(lines, content.line);
    case PaletteFormat::jasc:
      if (!content.format) return failure("the first line is not \"JASC-PAL\"", content.line);
      return readJasc(lines, content.line);
    case PaletteFormat::paintNet:
      return readList(lines, paintNetColour, true);
    case PaletteFormat::hex:
      if (!content.format && !byName)
        return failure("this is not a palette file (GIMP, JASC-PAL, Paint.NET or hex)", content.line);
      return readList(lines, hexColour, false);
  }
  return withColours({});
}

}  // namespace dolvane
