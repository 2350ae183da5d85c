#include <cstdio>

#include "palettes/colour_text.h"
#include "palettes/palette_formats.h"

namespace dolvane {

namespace {

// GIMP lays its channels out right-aligned in three columns and names each colour after a tab.
std::string gimpLine(Colour c) {
  char line[32];
  std::snprintf(line, sizeof line, "%3d %3d %3d\t", redOf(c), greenOf(c), blueOf(c));
  return line + hexDigitsOf(c) + "\n";
}

std::string decimalLine(Colour c, const char* end) {
  return std::to_string(redOf(c)) + " " + std::to_string(greenOf(c)) + " " + std::to_string(blueOf(c)) + end;
}

std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A name that stays on its header line whatever the file was called.
std::string oneLine(std::string_view name) {
  std::string line;
  for (char c : name) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
  return line;
}

}  // namespace

std::string paletteNameOfPath(std::string_view path) {
  std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name.empty() ? "Dolvane" : std::string(name);
}

bool paletteFormatWritten(PaletteFormat format) { return format != PaletteFormat::paintNet; }

std::string writePalette(PaletteFormat format, std::span<const Colour> colours, std::string_view name) {
  std::string text;
  switch (format) {
    case PaletteFormat::gimp:
      text = "GIMP Palette\nName: " + oneLine(name) + "\nColumns: 8\n#\n";
      for (Colour c : colours) text += gimpLine(c);
      break;
    case PaletteFormat::jasc:
      // The program that defined the format wrote CR LF.
      text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
      for (Colour c : colours) text += decimalLine(c, "\r\n");
      break;
    case PaletteFormat::hex:
      for (Colour c : colours) text += lowered(hexDigitsOf(c)) + "\n";
      break;
    case PaletteFormat::paintNet:
      break;
  }
  return text;
}

}  // namespace dolvane
