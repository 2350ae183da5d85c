// Any bytes as a palette file, read as each format its name could give: a read
// either says what is wrong or gives colours that every written format keeps
// exactly when written and read back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "palettes/palette_formats.h"

namespace {

using dolvane::PaletteFormat;

void check(std::string_view text, std::optional<PaletteFormat> byName) {
  const dolvane::PaletteRead read = dolvane::readPalette(text, byName);
  if (!read.ok()) {
    if (read.line < 0) __builtin_trap();
    return;
  }
  if (read.colours.empty()) __builtin_trap();
  for (dolvane::Colour c : read.colours)
    if (c < 0 || c > dolvane::kWhite) __builtin_trap();
  for (PaletteFormat f : {PaletteFormat::gimp, PaletteFormat::jasc, PaletteFormat::paintNet, PaletteFormat::hex}) {
    if (!dolvane::paletteFormatWritten(f)) continue;
    const dolvane::PaletteRead back = dolvane::readPalette(dolvane::writePalette(f, read.colours), f);
    if (!back.ok() || back.colours != read.colours) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, std::nullopt);
  for (PaletteFormat f : {PaletteFormat::gimp, PaletteFormat::jasc, PaletteFormat::paintNet, PaletteFormat::hex})
    check(text, f);
  return 0;
}
