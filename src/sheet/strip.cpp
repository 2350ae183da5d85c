#include "sheet/strip.h"

#include "platform/save_picture.h"

namespace dolvane {

namespace {
Surface slotSurface() { return Surface(kSpriteSide, kSpriteSide, kWhite); }
}  // namespace

Strip::Strip(Canvas& canvas, const PartSlots& parts, FileDialog& fileDialog, PictureFiles& files,
             MessageBoxes& messages)
    : slots{slotSurface(), slotSurface(), slotSurface(), slotSurface(),
            slotSurface(), slotSurface(), slotSurface(), slotSurface()},
      canvas_(canvas),
      parts_(parts),
      fileDialog_(fileDialog),
      files_(files),
      messages_(messages) {}

void Strip::fill(int i, const Picture& picture) {
  Surface& slot = slots[static_cast<std::size_t>(i)];
  slot.setBorder(true);
  slot.setPicture(picture);
}

void Strip::empty(int i) {
  Surface& slot = slots[static_cast<std::size_t>(i)];
  slot.clearPicture();
  slot.setBorder(false);
}

void Strip::Command15_Click() {
  // A result's selection border is only a flag here and never covers pixels,
  // so each result's whole image is copied without touching that mark.
  int start = 0;
  for (int i = kSlots - 1; i >= 0; --i)
    if (occupied(i)) {
      start = i + 1;
      break;
    }
  for (int i = 0; i < 3 && start + i < kSlots; ++i) fill(start + i, parts_.slots[static_cast<std::size_t>(i)].image());
}

void Strip::Picture16_Click() {
  canvas_.takeUndoSnapshot();
  for (int i = 0; i < kSlots; ++i)
    if (!occupied(i)) {
      fill(i, canvas_.workingImage.image());
      return;
    }
}

void Strip::Command14_Click() {
  for (int i = 0; i < kSlots; ++i) empty(i);
}

void Strip::fillSlots(const std::array<Picture, kSlots>& pictures) {
  for (int i = 0; i < kSlots; ++i) fill(i, pictures[static_cast<std::size_t>(i)]);
}

void Strip::Picture15_MouseUp(int index, int button) {
  if (index < 0 || index >= kSlots || !occupied(index)) return;
  if (button == 2) {
    if (messages_.askYesNo("Do you want to delete this picture?", "Delete Picture")) empty(index);
    return;
  }
  const auto& kept = slots[static_cast<std::size_t>(index)].picture();
  if (!kept) return;
  canvas_.workingImage.setPicture(*kept);
  canvas_.renderImageToView();
  canvas_.recordState();
}

const Picture& Strip::assembleStrip() {
  // Start from white every time, so an emptied slot never shows an image from an earlier save.
  stripImage.clearPicture();
  for (int i = 0; i < kSlots; ++i)
    if (const auto& kept = slots[static_cast<std::size_t>(i)].picture())
      stripImage.paintPicture(*kept, kSpriteSide * i, 0, 0, 0, kSpriteSide, kSpriteSide);
  stripImage.commit();
  return stripImage.image();
}

void Strip::mnuFileSaveStrip_Click() { savePictureWithDialog(assembleStrip(), fileDialog_, files_, messages_); }

}  // namespace dolvane
