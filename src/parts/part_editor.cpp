/*
 * Moves pictures between the slots and the editor's working image, with a slot's border flag as
 * the selection both handlers share: the mouse-up sets it and the replace click reads it.
 */
#include "parts/part_editor.h"

#include "parts/builder.h"

namespace dolvane {

namespace {
// A surface without a picture shows its back colour.
void setPictureOf(Surface& s, const std::optional<Picture>& picture) {
  if (picture)
    s.setPicture(*picture);
  else
    s.clearPicture();
}
}  // namespace

void PartEditor::Picture11_MouseUp(int index, int button) {
  if (index < 0 || index >= PartSlots::kSlots) return;
  for (Surface& s : parts_.slots) s.setBorder(true);
  Surface& slot = parts_.slot(index);
  slot.setBorder(false);
  if (button == 2) {
    // Taken before either branch changes the working image, so the snapshot predates the load.
    canvas_.takeUndoSnapshot();
    if (layOver) {
      overlayImage(slot, canvas_.workingImage, palette_.rightColor);
    } else {
      setPictureOf(canvas_.workingImage, slot.picture());
      canvas_.commitWorkingImage();
    }
    canvas_.renderImageToView();
  }
  canvas_.drawGrid(kCellSize, kCellSize);
  if (button == 2) canvas_.recordState();
}

void PartEditor::Picture19_Click() {
  if (!messages_.askYesNo("Replace Part?", "Replace A Part")) return;
  // PartSlots builds slots 0 to 11 without border, so until the borders change this loop writes
  // all twelve.
  for (Surface& s : parts_.slots)
    if (!s.border()) {
      setPictureOf(s, canvas_.workingImage.picture());
      s.commit();
    }
}

}  // namespace dolvane
