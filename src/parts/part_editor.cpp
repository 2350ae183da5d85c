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
  for (Surface& s : parts_.picture11) s.setBorder(true);
  Surface& slot = parts_.slot(index);
  slot.setBorder(false);
  if (button == 2) {
    canvas_.takeUndoSnapshot();
    if (check2) {
      overlayImage(slot, canvas_.picture5, palette_.rightColor);
    } else {
      setPictureOf(canvas_.picture5, slot.picture());
      canvas_.commitWorkingImage();
    }
    canvas_.renderImageToView();
  }
  canvas_.drawGrid(kCellSize, kCellSize);
}

void PartEditor::Picture19_Click() {
  if (!messages_.askYesNo("Replace Part?", "Replace A Part")) return;
  for (Surface& s : parts_.picture11)
    if (!s.border()) {
      setPictureOf(s, canvas_.picture5.picture());
      s.commit();
    }
}

}  // namespace dolvane
