/*
 * Holds the editor's colour choice and the boxes that show it. A press on a palette box either
 * defines a custom colour through the dialog or goes to pickColour, which sets the left or right
 * colour and then refreshes the tone strip and the RGB fields. A press on a tone box takes the
 * same path through pickForButton but updates only the fields. The boxes' back colours are the
 * stored state, read back on each press.
 */
#include "editor/palette.h"

#include "editor/tones.h"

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
  // The index pack serves only to repeat the Surface expression N times, so the array is built
  // complete in one go.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Surface, N>{((void)I, Surface(w, h, c))...};
  }
  (std::make_index_sequence<N>{});
}

template <std::size_t N>
void framed(std::array<Surface, N>& boxes) {
  for (Surface& box : boxes) box.setBorder(true);
}

class CancellingColourDialog : public ColourDialog {
 public:
  std::optional<Colour> showColour(Colour) override { return std::nullopt; }
};

ColourDialog& cancellingDialog() {
  // Shared by the palettes built without a dialog. It is static because each of them keeps only a
  // reference to it.
  static CancellingColourDialog dialog;
  return dialog;
}

}  // namespace

Palette::Palette() : Palette(cancellingDialog()) {}

Palette::Palette(ColourDialog& colourDialog)
    : paletteBoxes(boxes<kBoxes>(kBoxSize, kBoxSize, kWhite)),
      chosenColourBoxes(boxes<2>(kColourBoxWidth, kColourBoxHeight, kBlack)),
      toneBoxes(boxes<kTones>(kToneWidth, kToneHeight, kWindowBackground)),
      colourDialog_(colourDialog) {
  for (int i = 0; i < kFirstCustom; ++i) paletteBoxes[i].setBackColour(kFixed[i]);
  // Both boxes were built black, so only the right one has to change to agree with the initial
  // rightColor.
  chosenColourBoxes[1].setBackColour(kWhite);
  // White boxes on the light window would vanish without a frame.
  framed(paletteBoxes);
  framed(chosenColourBoxes);
  framed(toneBoxes);
}

void Palette::setLeftColour(Colour c) {
  leftColor = c;
  chosenColourBoxes[0].setBackColour(c);
}

void Palette::setRightColour(Colour c) {
  rightColor = c;
  chosenColourBoxes[1].setBackColour(c);
}

void Palette::showRgbFields(Colour c) {
  rgbFields[0] = std::to_string(redOf(c));
  rgbFields[1] = std::to_string(greenOf(c));
  rgbFields[2] = std::to_string(blueOf(c));
}

// Light and dark colours lose steps at the ends of the range: grey 224 gives 255, 255, 224, 174
// and 124.
void Palette::fillToneStrip(Colour c) {
  toneBoxes[0].setBackColour(toneUp100(c));
  toneBoxes[1].setBackColour(toneUp50(c));
  toneBoxes[2].setBackColour(c);
  toneBoxes[3].setBackColour(toneDown50(c));
  toneBoxes[4].setBackColour(toneDown100(c));
}

void Palette::Picture3_MouseDown(int index, int button, int shift) {
  if (index < 0 || index >= kBoxes) return;
  Surface& box = paletteBoxes[static_cast<std::size_t>(index)];
  // Such a press never picks a colour: a fixed box ignores it, a cancelled dialog leaves the
  // custom box as it was, and a newly defined colour waits for a later press.
  if (shift == 1) {
    if (index < kFirstCustom) return;
    // The dialog starts on the left colour, not on the box's own.
    if (auto chosen = colourDialog_.showColour(chosenColourBoxes[0].backColour())) box.setBackColour(*chosen);
    return;
  }
  pickColour(button, box.backColour());
}

void Palette::pickColour(int button, Colour c) {
  // Other buttons stop here, so the strip and fields keep showing the last pick.
  if (!pickForButton(button, c)) return;
  fillToneStrip(c);
  showRgbFields(c);
}

void Palette::Picture10_MouseDown(int index, int button) {
  if (index < 0 || index >= kTones) return;
  const Colour c = toneBoxes[static_cast<std::size_t>(index)].backColour();
  if (pickForButton(button, c)) showRgbFields(c);
}

bool Palette::pickForButton(int button, Colour c) {
  if (button == 1)
    setLeftColour(c);
  else if (button == 2)
    setRightColour(c);
  else
    return false;
  return true;
}

}  // namespace dolvane
