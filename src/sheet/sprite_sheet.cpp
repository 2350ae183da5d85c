#include "sheet/sprite_sheet.h"

#include "platform/save_picture.h"

namespace dolvane {

void SpriteSheet::clearSS() {
  sheetImage.clearPicture();
  sheetCol = 0;
  sheetRow = 0;
}

bool SpriteSheet::addStrip(bool askWhenFull) {
  if (sheetCol > kStripWidth) {
    sheetCol = 0;
    sheetRow = static_cast<std::int16_t>(sheetRow + kSpriteSide);
  }
  if (sheetRow > kLastRow) {
    if (askWhenFull && !desktop_.messages.askYesNo("Sprite Sheet Is Full. Overwrite Srpites?", "Full Sprite Sheet"))
      return false;
    sheetRow = 0;
  }
  // A slot without a picture leaves its cell as it was; the occupied flags play no part.
  for (int i = 0; i < Strip::kSlots; ++i)
    if (const auto& kept = strip_.slots[static_cast<std::size_t>(i)].picture())
      sheetImage.paintPicture(*kept, sheetCol + kSpriteSide * i, sheetRow, 0, 0, kSpriteSide, kSpriteSide);
  sheetCol = static_cast<std::int16_t>(sheetCol + kStripWidth);
  sheetImage.commit();
  return true;
}

void SpriteSheet::show() { desktop_.windows.showModal(Window::SpriteSheet); }

void SpriteSheet::Command12_Click() { addStrip(true); }

void SpriteSheet::Command16_Click() {
  addStrip(false);
  show();
}

void SpriteSheet::mnuSpriteSheet_Click() { show(); }

void SpriteSheet::mnuNewSpriteSheet_Click() {
  if (desktop_.messages.askYesNo("Save Existing Sprite Sheet?", "New Sprite Sheet")) {
    sheetImage.commit();
    // A failed save keeps the sheet, so the user can still save it somewhere else.
    if (savePictureWithDialog(sheetImage.image(), desktop_.mainFileDialog, desktop_.files, desktop_.messages) ==
        SaveOutcome::Failed)
      return;
  }
  clearSS();
}

void SpriteSheet::Command1_Click() { desktop_.windows.hide(Window::SpriteSheet); }

void SpriteSheet::Command2_Click() {
  sheetImage.commit();
  savePictureWithDialog(sheetImage.image(), desktop_.sheetFileDialog, desktop_.files, desktop_.messages);
}

void SpriteSheet::Command3_Click() {
  if (desktop_.messages.askYesNo("Clear the Sprite shet?", "Clear Sprite Sheet")) clearSS();
}

}  // namespace dolvane
