#include "app/image_files.h"

namespace dolvane {

void ImageFiles::mnuFileOpen_Click(Colour transparent) {
  const std::optional<std::string> chosen = fileDialog_.showOpen();
  if (!chosen || chosen->empty()) return;
  open(*chosen, transparent);
}

bool ImageFiles::open(const std::string& path, Colour transparent) {
  const std::optional<Picture> loaded = files_.loadForEditor(path, transparent).picture;
  // An unreadable file leaves the editor as it was.
  if (!loaded) return false;
  // Kept at 32 x 32 so the committed picture is exactly what the editor shows.
  canvas_.workingImage.setPicture(loaded->cropped(kSpriteSide, kSpriteSide, kWhite));
  canvas_.renderImageToView();
  canvas_.recordState();
  return true;
}

void ImageFiles::mnuFileSave_Click() {
  savePictureWithDialog(canvas_.workingImage.image(), fileDialog_, files_, messages_);
}

}  // namespace dolvane
