#pragma once

#include <array>
#include <string>

#include "platform/services.h"
#include "platform/surface.h"

namespace dolvane {

// The colour boxes beside the editor: 64 palette boxes (48 fixed, 16 custom),
// the left and right colour boxes, the five-tone strip and the RGB fields.
// Every box keeps its colour as its back colour.
class Palette {
 public:
  static constexpr int kBoxes = 64;
  static constexpr int kFirstCustom = 48;
  static constexpr int kCustomColours = kBoxes - kFirstCustom;  // 16
  static constexpr int kTones = 5;
  // What the tone boxes show before the first pick: the window background.
  static constexpr Colour kWindowBackground = 0xF0F0F0;
  // Pixel sizes of the boxes; each has a one-pixel border around them.
  static constexpr int kBoxSize = 8;
  static constexpr int kColourBoxWidth = 35, kColourBoxHeight = 28;
  static constexpr int kToneWidth = 9, kToneHeight = 15;

  explicit Palette(ColourDialog& colourDialog);
  // Without a dialog of its own every colour definition is cancelled; for palettes
  // that only carry colours, as in a settings round trip.
  Palette();
  Palette(const Palette&) = delete;
  Palette& operator=(const Palette&) = delete;

  // The colours the left and right buttons draw in. These two state names keep
  // their established spelling; every other name spells Colour.
  Colour leftColor = kBlack;
  Colour rightColor = kWhite;

  std::array<Surface, kBoxes> paletteBoxes;             // Picture3(i)
  std::array<Surface, 2> chosenColourBoxes;             // Picture4(0) left, Picture4(1) right
  std::array<Surface, kTones> toneBoxes;                // Picture10(i), the tone strip
  std::array<std::string, 3> rgbFields{"0", "0", "0"};  // Text1(i): red, green, blue

  Colour customColour(int i) const { return paletteBoxes[kFirstCustom + i].backColour(); }
  void setCustomColour(int i, Colour c) { paletteBoxes[kFirstCustom + i].setBackColour(c); }
  void setLeftColour(Colour c);
  void setRightColour(Colour c);

  // Red, green and blue of the colour as decimal text.
  void showRgbFields(Colour c);
  // Lighter by 100 and 50, the colour, darker by 50 and 100, left to right.
  void fillToneStrip(Colour c);

  // Shift alone on a custom box defines its colour; any other press picks the
  // box's colour for the button pressed.
  void Picture3_MouseDown(int index, int button, int shift);
  // What a press on a box of colour `c` does: the left button picks the left colour,
  // the right button the right one, and the tone strip and RGB fields show it.
  void pickColour(int button, Colour c);
  // Picks a tone; the strip stays, so more tones of the same colour can follow.
  void Picture10_MouseDown(int index, int button);

 private:
  // The left button picks the left colour, the right button the right one; others nothing.
  bool pickForButton(int button, Colour c);

  ColourDialog& colourDialog_;
};

}  // namespace dolvane
