#pragma once

#include <functional>
#include <vector>

#include "colours/colour_draws.h"
#include "colours/colour_mapping.h"
#include "colours/colour_scheme.h"
#include "colours/scheme_colours.h"
#include "editor/palette.h"
#include "export/character_file.h"
#include "export/character_recipes.h"
#include "parts/catalogue.h"
#include "parts/character_recipe.h"
#include "parts/part_slots.h"
#include "parts/random_options.h"
#include "platform/services.h"

namespace dolvane {

// A character of a crowd as drawn, before anything is composed: what its views
// are composed from and its character file, whose part colours they are drawn in.
struct CrowdMember {
  CharacterRecipe recipe;
  Character character;
};

// The random draw of a crowd over a part set, as the "random" button draws in a
// window just started with no settings: the variants the options draw, then the
// colours `colours` says, all from one generator. Each draw starts from the
// last one: a category not drawn keeps its variant, and the part colours theirs.
class CrowdDraw {
 public:
  CrowdDraw(PartSlots& parts, RandomSource& rnd) : parts_(parts), rnd_(rnd) {}
  CrowdDraw(const CrowdDraw&) = delete;
  CrowdDraw& operator=(const CrowdDraw&) = delete;

  RandomOptions options;
  ColourDraws colours;
  std::vector<ColourScheme> schemes;  // what "from the schemes" draws from

  CrowdMember next();

  // What the variant buttons show now, and the transparent colour.
  const Catalogue& catalogue() const { return catalogue_; }
  PartSlots& parts() { return parts_; }
  Colour key() const { return palette_.rightColor; }
  // The variants a draw of `c` picks among, as variantCandidates says.
  std::vector<int> candidates(PartCategory c);

 private:
  PartSlots& parts_;
  RandomSource& rnd_;
  Catalogue catalogue_ = startingCatalogue();
  Palette palette_;
  BlankVariants blanks_;
  ShadeCounts shades_;
  ColourMapping mapping_;
};

// `count` members drawn in turn. With `distinct`, one like a member already
// drawn (variants and colours) is drawn again until there is a new one; fewer
// when far too many draws in a row find none new (there are not `count` to find).
std::vector<CrowdMember> drawCrowd(CrowdDraw& draw, int count, bool distinct);

// Front, back and side of a member, its part colours drawn, as the build lays
// them. It reads `parts` only, so members can be composed in any order.
CharacterViews composeMember(const CrowdMember& member, const PartSlots& parts);

}  // namespace dolvane
