#pragma once

#include <vector>

#include "parts/catalogue.h"
#include "parts/part_slots.h"
#include "parts/random_options.h"
#include "platform/services.h"

namespace dolvane {

// The variants a draw of `c` picks among in `parts`: all of its front list, or
// those that are not blank in `key` when the options allow no blank and the
// category has any.
std::vector<int> variantCandidates(const PartSlots& parts, const RandomOptions& options, BlankVariants& blanks,
                                   PartCategory c, Colour key);

// The "random" button's draw: one number from `rnd` for each category the
// options draw, in the button's order, whatever the options, and each drawn
// variant turned on in `catalogue` as its radio button turns it on. The
// categories not drawn keep what `catalogue` holds. The button and the command
// line both draw through this, so one seed gives both the same characters.
void drawVariants(Catalogue& catalogue, const PartSlots& parts, const RandomOptions& options, BlankVariants& blanks,
                  Colour key, RandomSource& rnd);

}  // namespace dolvane
