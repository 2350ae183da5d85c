#pragma once

#include <optional>

#include "editor/canvas.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace dolvane {

// Random toning: "splat" lightens or darkens a share of the non-white pixels of
// the working image and of the back and side results; the front result becomes
// the toned working image.
class Toning {
 public:
  // The three build results the press tones beside the working image.
  struct Results {
    Surface& front;
    Surface& back;
    Surface& side;
  };

  Toning(Canvas& canvas, Results results, RandomSource& rnd) : canvas_(canvas), results_(results), rnd_(rnd) {}
  Toning(const Toning&) = delete;
  Toning& operator=(const Toning&) = delete;

  // The percentage box: "5" ... "100"; typing is allowed.
  ComboBox percentageBox;

  // Start-up: the twenty entries, "20" selected.
  void fillCombo3();
  // The share in percent: the selected entry, or typed text that is a whole
  // number from 0 to 100; nothing otherwise, and then "splat" does nothing.
  std::optional<int> percentage() const;

  // "splat"
  void Command17_Click();

 private:
  void tonePixel(Surface& s, int x, int y, int p);

  Canvas& canvas_;
  Results results_;
  RandomSource& rnd_;
};

}  // namespace dolvane
