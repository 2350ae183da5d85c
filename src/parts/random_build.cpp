/*
 * Draws random variants and rebuilds the view as one undoable step.
 */
#include "parts/random_build.h"

#include "parts/variant_draws.h"

namespace dolvane {

std::vector<int> RandomBuild::candidates(PartCategory c) {
  return variantCandidates(parts_, options, blanks_, c, palette_.rightColor);
}

void RandomBuild::Command9_Click() {
  keptView.setPicture(canvas_.view.image());
  drawVariants(catalogue_, parts_, options, blanks_, palette_.rightColor, rnd_);
  if (afterDraws_) afterDraws_();
  canvas_.clear();
  builder_.build();
  // Set after the build, so whatever clear() or build() stored here gives way to the earlier view.
  canvas_.undoSnapshot.setPicture(keptView.image());
}

}  // namespace dolvane
