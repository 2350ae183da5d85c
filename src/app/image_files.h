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

  // A PNG's transparent pixels open as `transparent`.
  void mnuFileOpen_Click(Colour transparent = kWhite);
  void mnuFileSave_Click();
  // Opens the picture at `path` into the editor as File > Open does; false when
  // it cannot be read, and the editor is left as it was.
  bool open(const std::string& path, Colour transparent);

 private:
  Canvas& canvas_;
  FileDialog& fileDialog_;
  PictureFiles& files_;
  MessageBoxes& messages_;
};

}  // namespace dolvane
