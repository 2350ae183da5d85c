#include "editor/palette.h"

namespace dolvane {

namespace {

// Rows 0 ... 5 of the palette, left to right; column 0 is a grey ramp.
constexpr std::array<Colour, Palette::kFirstCustom> kFixed = {
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,  //
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,  //
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,  //
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,  //
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,  //
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040,
};

template <std::size_t N>
std::array<Surface, N> boxes(int w, int h, Colour c) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Surface, N>{((void)I, Surface(w, h, c))...};
  }(std::make_index_sequence<N>{});
}

}  // namespace

Palette::Palette()
    : picture3(boxes<kBoxes>(9, 9, kWhite)),
      picture4(boxes<2>(33, 17, kBlack)),
      picture10(boxes<5>(11, 17, kWindowBackground)) {
  for (int i = 0; i < kFirstCustom; ++i) picture3[i].setBackColor(kFixed[i]);
  picture4[1].setBackColor(kWhite);
}

void Palette::setLeftColor(Colour c) {
  leftColor = c;
  picture4[0].setBackColor(c);
}

void Palette::setRightColor(Colour c) {
  rightColor = c;
  picture4[1].setBackColor(c);
}

}  // namespace dolvane
