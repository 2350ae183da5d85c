#include "app/image_files.h"

namespace dolvane {

void ImageFiles::mnuFileOpen_Click() {
  const std::optional<std::string> chosen = fileDialog_.showOpen();
  if (!chosen || chosen->empty()) return;
  const std::optional<Picture> loaded = files_.load(*chosen);
  // An unreadable file leaves the editor as it was.
  if (!loaded) return;
  // Kept at 32 x 32 so the committed picture is exactly what the editor shows.
  canvas_.workingImage.setPicture(loaded->cropped(kSpriteSide, kSpriteSide, kWhite));
  canvas_.renderImageToView();
  canvas_.recordState();
}

void ImageFiles::mnuFileSave_Click() {
  savePictureWithDialog(canvas_.workingImage.image(), fileDialog_, files_, messages_);
}

}  // namespace dolvane
