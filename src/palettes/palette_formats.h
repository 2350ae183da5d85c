#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace dolvane {

// The palette files other pixel-art programs keep: GIMP (.gpl), JASC-PAL
// (.pal, the text form), Paint.NET (.txt) and the plain hex list (.hex).
enum class PaletteFormat { gimp, jasc, paintNet, hex };

// The format a file name's extension names, of any case; nothing for another.
std::optional<PaletteFormat> paletteFormatOfName(std::string_view path);

// What a palette text holds, or the first thing wrong with it.
struct PaletteRead {
  std::vector<Colour> colours;
  std::string problem;  // empty when the text was read
  int line = 0;         // the line the problem is on, from 1; 0 for the file as a whole
  bool ok() const { return problem.empty(); }
};

// The format comes from the content (a header, the shape of the first colour
// line); only content that names none falls back to `byName`. A UTF-8 byte-order
// mark and CR LF line ends are read as if absent. A text with no colour is a problem,
// and so is one that is empty or binary. Header lines other programs add ("Key:
// value") and a fourth, alpha, number per colour are read and the alpha dropped.
PaletteRead readPalette(std::string_view text, std::optional<PaletteFormat> byName = std::nullopt);

// The formats written; Paint.NET lists are only read.
bool paletteFormatWritten(PaletteFormat format);
// The whole file text of `colours` in a written format; a GIMP palette carries `name`.
std::string writePalette(PaletteFormat format, std::span<const Colour> colours, std::string_view name = "Dolvane");
// The name a palette saved at `path` shows in other programs: the file's name
// without its extension.
std::string paletteNameOfPath(std::string_view path);

}  // namespace dolvane
