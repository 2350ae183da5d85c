#pragma once

#include <functional>
#include <utility>

#include "editor/canvas.h"
#include "parts/builder.h"
#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace dolvane {

// "random": a drawn variant for legs, torso, arms, feet, head and face, then
// the build; hair, helmets, shields, weapons and the orders stay as they are.
class RandomBuild {
 public:
  RandomBuild(Canvas& canvas, const PartSlots& parts, Catalogue& catalogue, Builder& builder, RandomSource& rnd)
      : canvas_(canvas), parts_(parts), catalogue_(catalogue), builder_(builder), rnd_(rnd) {}
  RandomBuild(const RandomBuild&) = delete;
  RandomBuild& operator=(const RandomBuild&) = delete;

  // Undo afterwards returns the editor to what it showed before the click.
  void Command9_Click();

  // Runs after the variants are drawn, before the build, so whatever it draws
  // comes after them from the same generator. None (the default) draws nothing more.
  void setAfterDraws(std::function<void()> afterDraws) { afterDraws_ = std::move(afterDraws); }

  Surface keptView{kViewSize, kViewSize};  // the editor view kept meanwhile

 private:
  Canvas& canvas_;
  const PartSlots& parts_;
  Catalogue& catalogue_;
  Builder& builder_;
  RandomSource& rnd_;
  std::function<void()> afterDraws_;
};

}  // namespace dolvane
