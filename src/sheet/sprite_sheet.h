#pragma once

#include <cstdint>

#include "platform/services.h"
#include "platform/surface.h"
#include "sheet/strip.h"

namespace dolvane {

// The sprite sheet: 16 x 16 cells of 32 x 32, filled one strip (eight cells) at a time.
// The main window owns the fill position and the commands that add strips; the
// sheet window (frmSpriteSheet) owns the surface, its dialog and its three buttons.
class SpriteSheet {
 public:
  static constexpr int kSize = 512;
  static constexpr int kStripWidth = Strip::kSlots * kSpriteSide;  // 256
  static constexpr int kLastRow = kSize - kSpriteSide;             // 480

  // What the sheet asks of the desktop: a part of the program's services.
  struct Desktop {
    FileDialog& mainFileDialog;   // the main window's, for New Sprite Sheet
    FileDialog& sheetFileDialog;  // the sheet window's own
    PictureFiles& files;
    MessageBoxes& messages;
    WindowHost& windows;
  };

  SpriteSheet(const Strip& strip, Desktop desktop) : strip_(strip), desktop_(desktop) {}
  SpriteSheet(const SpriteSheet&) = delete;
  SpriteSheet& operator=(const SpriteSheet&) = delete;

  // Where the next strip goes: x is 0, 256, or 512 once a row is full (the move to
  // the next row waits for the next add); y is 0 ... 480, or 512 once the sheet is full.
  std::int16_t sheetCol = 0;
  std::int16_t sheetRow = 0;

  // frmSpriteSheet's Picture1.
  Surface sheetImage{kSize, kSize};

  void clearSS();

  // "->SS": asks before starting over on a full sheet.
  void Command12_Click();
  // "+>SS": starts over on a full sheet without asking, then shows the sheet.
  void Command16_Click();
  // View > Sprite Sheet
  void mnuSpriteSheet_Click();
  // File > New Sprite Sheet: offers to save, then clears.
  void mnuNewSpriteSheet_Click();

  // The sheet window's buttons: "&Close", "S&ave", "C&lear".
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  // False when the user declined to start over on a full sheet.
  bool addStrip(bool askWhenFull);
  void show();

  const Strip& strip_;
  Desktop desktop_;
};

}  // namespace dolvane
