#pragma once

#include <QPoint>
#include <QRect>

#include "parts/catalogue.h"
#include "platform/geometry.h"

// Where the main window's controls sit, in pixels of its 1016 x 709 client area
// (or of the frame named beside them). The model keeps no window coordinates: the
// controls are placed from here, and a place that follows from another control is
// computed from that control here. Each entry names the control it places.
namespace dolvane::layout {

// The pixel editor.
inline constexpr QPoint kView{120, 200};                   // Picture1
inline constexpr QPoint kWorkingImage{456, 448};           // Picture5
inline constexpr QRect kUndo{496, 448, 33, 33};            // Command18
inline constexpr QRect kToolPanel{56, 208, 57, 313};       // Picture7
inline constexpr int kToolTop = 2, kToolStep = 41;         // Image1(i) in Picture7
inline constexpr QRect kTool{4, kToolTop, 49, kToolStep};  // Image1(0) in Picture7
inline constexpr QRect kChosenTool{64, 152, 49, 41};       // Image2
inline constexpr QRect kToolCaption{64, 128, 105, 17};     // Label1
constexpr QRect toolPlace(int i) { return kTool.translated(0, kToolStep * i); }

// The colour boxes.
inline constexpr QRect kColourBoxes{456, 232, 81, 209};   // Picture2
inline constexpr QRect kTones{456, 152, 57, 41};          // Frame3
inline constexpr int kRgbLeft = 456, kRgbStep = 24;       // Label2(i), Text1(i)
inline constexpr QRect kRgbLabel{kRgbLeft, 192, 25, 16};  // Label2(0)
inline constexpr QRect kRgbField{kRgbLeft, 208, 25, 19};  // Text1(0)
// Inside Picture2: the palette boxes eight to a row on a ten-pixel pitch, the custom
// rows set a little apart, and the left and right colour boxes below them.
inline constexpr int kPaletteStep = 10, kCustomRowsGap = 5;
constexpr QPoint paletteBox(int i, bool custom) {
  return {1 + kPaletteStep * (i % 8), 1 + kPaletteStep * (i / 8) + (custom ? kCustomRowsGap : 0)};
}
constexpr QPoint colourBox(int i) { return {3 + 40 * i, 96}; }  // Picture4(i)
constexpr QPoint toneBox(int i) { return {2 + 11 * i, 22}; }    // Picture10(i) in Frame3

// The selector strips: one cell for each row of the view, right of it, and one for
// each column, below it; each strip is its first cell repeated a cell further on.
inline constexpr QPoint kRowStrip{440, kView.y()};                       // Picture17(0)
inline constexpr QPoint kColumnStrip{kView.x(), kView.y() + kViewSize};  // Picture18(0)
constexpr QPoint rowStripCell(int i) { return kRowStrip + QPoint(0, kCellSize * i); }
constexpr QPoint columnStripCell(int i) { return kColumnStrip + QPoint(kCellSize * i, 0); }
// The button row under the column strip, one pixel clear of its cells.
inline constexpr int kButtonRowTop = kColumnStrip.y() + kCellSize + 1;
inline constexpr QRect kRotate{320, kButtonRowTop, 113, 17};          // Command7
inline constexpr QRect kResetSelectors{136, kButtonRowTop, 129, 17};  // Command10
inline constexpr QRect kClear{456, kButtonRowTop, 73, 17};            // Command11

// Moving and mirroring.
inline constexpr int kArrowLefts[4] = {344, 416, 368, 392};  // Picture21(i): left, up, down, right
inline constexpr int kArrowTop = 168, kArrowSide = 25;
inline constexpr QRect kMirrorHorizontal{456, 488, 32, 32};  // Picture13
inline constexpr QRect kMirrorVertical{160, 160, 32, 32};    // Picture20

// The IMGS strip, the sheet commands and toning.
inline constexpr QRect kStripFrame{8, 160, 49, 361};                               // Frame IMGS
inline constexpr int kStripSlotLeft = 8, kStripSlotTop = 18, kStripSlotStep = 42;  // Picture15(i) in the frame
inline constexpr QRect kAddResults{192, 136, 17, 17};                              // Command15
inline constexpr QRect kClearStrip{8, 520, 49, 17};                                // Command14
inline constexpr QRect kTransferToStrip{120, 160, 32, 32};                         // Picture16
inline constexpr QRect kAddAndShowSheet{64, 448, 41, 33};                          // Command16
inline constexpr QRect kAddToSheet{64, 488, 41, 33};                               // Command12
// Between the last tool picture and "splat".
inline constexpr QRect kPercentage{60, kToolPanel.y() + kToolTop + 4 * kToolStep + 1, 49, 17};  // Combo3
inline constexpr QRect kSplat{64, 392, 41, 33};                                                 // Command17

// The character builder: the ten category panels (Frame_<category>), and inside
// each the places of one variant's radio button and its front and side slots.
// Where one variant's controls sit inside its panel.
struct VariantPlace {
  QRect radio;
  QPoint front, side;
};

enum class Shape { Tall, Wide, Weapons };

struct PanelPlace {
  PartCategory category;
  QRect frame;
  Shape shape;
};

inline constexpr PanelPlace kPanels[kCategories] = {
    {PartCategory::head, {544, 16, 145, 257}, Shape::Tall},
    {PartCategory::face, {704, 16, 145, 257}, Shape::Tall},
    {PartCategory::arms, {864, 16, 145, 257}, Shape::Tall},
    {PartCategory::feet, {544, 280, 145, 257}, Shape::Tall},
    {PartCategory::torso, {704, 280, 145, 257}, Shape::Tall},
    {PartCategory::legs, {864, 280, 145, 257}, Shape::Tall},
    {PartCategory::hair, {48, 552, 305, 145}, Shape::Wide},
    {PartCategory::helmets, {688, 552, 305, 145}, Shape::Wide},
    {PartCategory::shields, {368, 552, 305, 145}, Shape::Wide},
    {PartCategory::weapons, {112, 16, 401, 105}, Shape::Weapons},
};

// The head's and the hair's radio buttons are drawn shorter than the others.
inline QRect radioAt(PartCategory c, int left, int top) {
  const bool isShort = c == PartCategory::head || c == PartCategory::hair;
  return {left, top, 17, isShort ? 13 : 17};
}

inline VariantPlace placeOf(PartCategory c, Shape shape, int v) {
  switch (shape) {
    case Shape::Tall: {
      const int r = v % 6;
      const int top = 16 + 40 * r;
      if (v < 6) return {radioAt(c, 64, 16 + 40 * r), {32, top}, {0, top}};
      return {radioAt(c, 64, 32 + 40 * r), {80, top}, {112, top}};
    }
    case Shape::Wide: {
      if (v < 9) return {radioAt(c, 16 + 32 * v, 16), {8 + 32 * v, 32}, {8 + 32 * v, 64}};
      static constexpr int kRadioLeft[3] = {24, 120, 216};
      static constexpr int kHelmetRadioLeft[3] = {16, 112, 216};
      const int left = (c == PartCategory::helmets ? kHelmetRadioLeft : kRadioLeft)[v - 9];
      return {radioAt(c, left, 104), {left + 16, 104}, {left + 48, 104}};
    }
    case Shape::Weapons:
      return {radioAt(c, v == 11 ? 360 : 16 + 32 * v, 16), {8 + 32 * v, 32}, {8 + 32 * v, 64}};
  }
  return {};
}

// The order boxes at the top edge of a panel: front order (Combo1), back order (Combo2).
inline void orderBoxes(Shape shape, QRect& front, QRect& back) {
  const int left = shape == Shape::Tall ? 80 : shape == Shape::Wide ? 232 : 328;
  front = {left, 0, 33, 16};
  back = {left + 32, 0, 34, 16};
}
inline constexpr QRect kResultsFrame{208, 136, 129, 57};         // Frame4
constexpr QPoint resultSlot(int i) { return {8 + 40 * i, 18}; }  // Picture11(0 ... 2) in Frame4
inline constexpr QRect kAnd{712, 536, 81, 16};                   // Check2
inline constexpr QRect kBuild{808, 536, 81, 16};                 // Command8
inline constexpr QRect kRandom{904, 536, 81, 16};                // Command9
inline constexpr QRect kReplacePart{496, 488, 32, 32};           // Picture19
inline constexpr QRect kBuildHint{8, 16, 89, 97};
inline constexpr QRect kResultsHint{264, 120, 105, 33};
inline constexpr QRect kPartsHint{720, 0, 273, 17};

// The controls that overlap on purpose, by window name ("*" stands for any index or
// number). Most share a one-pixel edge, as neighbours one pixel larger than their step
// do; a few lie on another. Any other pair of sibling controls keeps apart.
enum class Overlap {
  Edge,  // at most one pixel deep
  Over,  // one lies on the other
};

struct MeantOverlap {
  const char* first;
  const char* second;
  Overlap overlap;
  const char* why;
};

inline constexpr MeantOverlap kMeantOverlaps[] = {
    {"Picture7", "Combo3", Overlap::Over, "the percentage box lies on the tool panel, under the tools"},
    {"Picture7", "Command17", Overlap::Over, "splat lies on the tool panel"},
    {"Picture7", "Command16", Overlap::Over, "+>SS lies on the tool panel"},
    {"Picture7", "Command12", Overlap::Over, "->SS lies on the tool panel"},
    {"Picture7", "Frame_IMGS", Overlap::Edge, "the tool panel's left edge on the strip frame's right edge"},
    {"Picture7", "Command14", Overlap::Edge, "the strip's clear touches the tool panel's corner"},
    {"Frame_IMGS", "Command14", Overlap::Edge, "the strip's clear hangs from its frame's bottom edge"},
    {"Frame3", "Label2(*)", Overlap::Edge, "r, g and b stand on the tone frame's bottom edge"},
    {"Label2(*)", "Label2(*)", Overlap::Edge, "r, g and b share their borders"},
    {"Text1(*)", "Text1(*)", Overlap::Edge, "the three channel fields share their borders"},
    {"Picture21(0)", "Picture21(2)", Overlap::Edge, "the left and down arrows share a border"},
    {"Picture21(2)", "Picture21(3)", Overlap::Edge, "the down and right arrows share a border"},
    {"Picture21(3)", "Picture21(1)", Overlap::Edge, "the right and up arrows share a border"},
    {"ResultsHint", "Frame4", Overlap::Over, "the hint reaches into the results frame, above its slots"},
    {"ResultsHint", "Frame_weapons", Overlap::Edge, "the hint starts on the weapons panel's bottom edge"},
    {"Frame4", "Command15", Overlap::Edge, "<- stands on the results frame's left edge"},
    {"PartsHint", "Frame_face", Overlap::Edge, "the hint stands on the face panel's top edge"},
    {"PartsHint", "Frame_arms", Overlap::Edge, "the hint stands on the arms panel's top edge"},
    {"Frame_torso", "Check2", Overlap::Edge, "AND hangs from the torso panel's bottom edge"},
    {"Frame_torso", "Command8", Overlap::Edge, "build hangs from the torso panel's bottom edge"},
    {"Frame_legs", "Command8", Overlap::Edge, "build hangs from the legs panel's bottom edge"},
    {"Frame_legs", "Command9", Overlap::Edge, "random hangs from the legs panel's bottom edge"},
    {"Combo1(*)", "Combo2(*)", Overlap::Edge, "a panel's two order boxes share a border"},
    {"Option*", "Picture11(*)", Overlap::Edge, "a radio button's edge lies on a part slot's border"},
    {"Option*", "Option*", Overlap::Edge, "the two radio buttons of a row, a pixel taller than their step"},
};

}  // namespace dolvane::layout
