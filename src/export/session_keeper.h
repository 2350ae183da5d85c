#pragma once

#include <string>

#include "app/main_painter.h"
#include "colours/colour_mapping.h"
#include "export/session_file.h"

namespace dolvane {

// The session file: written while the user works, read back only when asked.
class SessionKeeper {
 public:
  // `colours` is the mapping the builds draw through, kept with the session; null when there is none.
  SessionKeeper(MainPainter& m, DataFiles& files, ColourMapping* colours, std::string path)
      : m_(m), files_(files), colours_(colours), path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // What the window holds now.
  Session capture() const;
  // What the window holds at start-up counts as nothing changed.
  void markStart();
  // Writes the session when it differs from what was last written (or held at
  // start-up). A failed write keeps the file there was and is told once, until a
  // write works again.
  void saveIfChanged();
  // File > Restore Last Session: everything back as it was, as one step of the
  // history. A missing, damaged or newer file is told and left as it is.
  void mnuRestoreLastSession_Click();
  // Puts a session into the window, as one step of the history.
  void restore(const Session& s);

 private:
  MainPainter& m_;
  DataFiles& files_;
  ColourMapping* colours_;
  std::string path_;
  std::string lastText_;
  bool failureTold_ = false;
  bool started_ = false;
};

}  // namespace dolvane
