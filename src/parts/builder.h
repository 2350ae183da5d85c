#pragma once

#include <span>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "parts/catalogue.h"
#include "parts/composer.h"
#include "parts/part_slots.h"
#include "platform/surface.h"

namespace dolvane {

// Every pixel of the top-left 32 x 32 of `source` whose colour is not `key`
// replaces the pixel of `destination`'s image below it; no blending.
void overlayImage(const Surface& source, Surface& destination, Colour key);

// "build": the chosen parts laid into the front view (the working image and
// result 0), the back view (result 1) and the side view (result 2).
class Builder {
 public:
  Builder(Canvas& canvas, const Palette& palette, PartSlots& parts, const Catalogue& catalogue)
      : canvas_(canvas), palette_(palette), parts_(parts), catalogue_(catalogue) {}
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  void Command8_Click() { build(); }
  // Takes the undo snapshot first; leaves the working image uncommitted, so
  // its picture is still what was last committed before the build.
  void build();

  // Null (the default) lays every part as it is.
  void setRecolour(const PartRecolour* recolour) { recolour_ = recolour; }
  const PartRecolour* recolour() const { return recolour_; }

 private:
  Canvas& canvas_;
  const Palette& palette_;
  PartSlots& parts_;
  const Catalogue& catalogue_;
  const PartRecolour* recolour_ = nullptr;
};

}  // namespace dolvane
