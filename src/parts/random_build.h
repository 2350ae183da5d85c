#pragma once

#include <functional>
#include <utility>

#include "editor/canvas.h"
#include "editor/palette.h"
#include "parts/builder.h"
#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "parts/random_options.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace dolvane {

// "random": a drawn variant for each category the options draw, then the build.
// With the default options that is legs, torso, arms, feet, head and face; hair,
// helmets, shields, weapons and the orders stay as they are.
class RandomBuild {
 public:
  RandomBuild(Canvas& canvas, const PartSlots& parts, Catalogue& catalogue, Builder& builder, const Palette& palette,
              RandomSource& rnd)
      : canvas_(canvas), parts_(parts), catalogue_(catalogue), builder_(builder), palette_(palette), rnd_(rnd) {}
  RandomBuild(const RandomBuild&) = delete;
  RandomBuild& operator=(const RandomBuild&) = delete;

  // Undo afterwards returns the editor to what it showed before the click.
  void Command9_Click();

  // Runs after the variants are drawn, before the build, so whatever it draws
  // comes after them from the same generator. None (the default) draws nothing more.
  void setAfterDraws(std::function<void()> afterDraws) { afterDraws_ = std::move(afterDraws); }

  RandomOptions options;
  Surface keptView{kViewSize, kViewSize};  // Picture22, the editor view kept meanwhile

  // The variants a draw of `c` picks among, as variantCandidates says.
  std::vector<int> candidates(PartCategory c);

 private:
  Canvas& canvas_;
  const PartSlots& parts_;
  Catalogue& catalogue_;
  Builder& builder_;
  const Palette& palette_;
  RandomSource& rnd_;
  BlankVariants blanks_;
  std::function<void()> afterDraws_;
};

}  // namespace dolvane
