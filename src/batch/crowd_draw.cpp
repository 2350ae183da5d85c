#include "batch/crowd_draw.h"

#include <set>
#include <string>

#include "parts/variant_draws.h"

namespace dolvane {

namespace {

// What tells two characters apart: their variants and their colours.
std::string identityOf(const Character& c) {
  std::string key;
  for (int v : c.variants) key += static_cast<char>(v);
  for (const CategoryRow& row : kCatalogue) {
    key += '|';
    for (const auto& [from, to] : c.colours.of(row.category))
      key += std::to_string(from) + ">" + std::to_string(to) + ",";
  }
  return key;
}

}  // namespace

CrowdMember CrowdDraw::next() {
  drawVariants(catalogue_, parts_, options, blanks_, key(), rnd_);
  drawColoursAfterVariants(
      colours, [this]() -> const auto& { return schemes; }, mapping_, shades_, parts_, catalogue_, palette_, rnd_);
  const CharacterRecipe recipe = recipeOf(catalogue_, key());
  return {recipe, characterOf(recipe, parts_.setName, &mapping_)};
}

std::vector<int> CrowdDraw::candidates(PartCategory c) { return variantCandidates(parts_, options, blanks_, c, key()); }

std::vector<CrowdMember> drawCrowd(CrowdDraw& draw, int count, bool distinct) {
  std::vector<CrowdMember> out;
  out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  std::set<std::string> seen;
  // Far more misses in a row than finding the last of `count` among as many takes.
  const long long missesAtMost = 100LL * count + 100000;
  for (long long misses = 0; static_cast<int>(out.size()) < count && misses < missesAtMost;) {
    CrowdMember m = draw.next();
    if (distinct && !seen.insert(identityOf(m.character)).second) {
      ++misses;
      continue;
    }
    misses = 0;
    out.push_back(std::move(m));
  }
  return out;
}

CharacterViews composeMember(const CrowdMember& member, const PartSlots& parts) {
  const MappedRecolour recolour(member.character.colours);
  return composeCharacter(member.recipe, parts, &recolour);
}

}  // namespace dolvane
