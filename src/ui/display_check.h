#pragma once

namespace dolvane {

// The window needs a display. Without one Qt ends the program with an abort and a
// page about its platform plugins; these say it in one line, with how to run on a
// virtual display, and end with status 1.

// Before anything starts: false, once told, when the environment names no display
// and no platform.
bool displayNamed();

// While it lives, a failure of Qt to start its platform (a display named but not
// there, a platform that cannot start) is told the same way. What Qt says
// meanwhile is held back, and given out as usual when the start worked.
class DisplayStartGuard {
 public:
  DisplayStartGuard();
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace dolvane
