#pragma once

#include "editor/canvas.h"
#include "platform/save_picture.h"
#include "platform/services.h"

namespace dolvane {

// File > Open and File > Save of the working image, through the main window's dialog.
class ImageFiles {
 public:
  ImageFiles(Canvas& canvas, FileDialog& fileDialog, PictureFiles& files, MessageBoxes& messages)
      : canvas_(canvas), fileDialog_(fileDialog), files_(files), messages_(messages) {}
  ImageFiles(const ImageFiles&) = delete;
  ImageFiles& operator=(const ImageFiles&) = delete;

  void mnuFileOpen_Click();
  void mnuFileSave_Click();

 private:
  Canvas& canvas_;
  FileDialog& fileDialog_;
  PictureFiles& files_;
  MessageBoxes& messages_;
};

}  // namespace dolvane
