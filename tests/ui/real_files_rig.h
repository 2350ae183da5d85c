#pragma once

#include "platform/qt/qt_picture_files.h"
#include "support/fakes.h"

namespace dolvane::test {

// The main window model with the real picture files and scripted dialogs.
struct RealFilesRig {
  Harness h{false};
  QtPictureFiles files;
  MainPainter m{
      Services{h.fileDialog, h.sheetFileDialog, h.colour, h.messages, h.settings, files, h.windows, h.rnd, "/opt"},
      builtInFromSourceTree()};
  RealFilesRig() { m.Form_Load(); }
  RealFilesRig(const RealFilesRig&) = delete;
  RealFilesRig& operator=(const RealFilesRig&) = delete;

  std::string lastNotice() const { return h.messages.notices.empty() ? "" : h.messages.notices.back().prompt; }
};

}  // namespace dolvane::test
