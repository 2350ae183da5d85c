/*
 * Turns category sets into comma-separated text and back, and finds blank variants for random
 * draws. Sets are indexed by indexOf(category), not by position in the text. nonBlank asks isBlank
 * about each variant, which asks slotBlank about its front and side slots; the answers stay in
 * known_, one entry per slot.
 */
#include "parts/random_options.h"

#include <algorithm>

#include "platform/geometry.h"

namespace dolvane {

// Face, hair, helmets, shields and weapons keep their blank setting, and colours stay as they are.
void RandomOptions::setCompleteFigure() {
  draw.fill(true);
  for (PartCategory c :
       {PartCategory::head, PartCategory::torso, PartCategory::arms, PartCategory::legs, PartCategory::feet})
    mayBeBlank[static_cast<std::size_t>(indexOf(c))] = false;
}

RandomOptions completeFigure() {
  RandomOptions o;
  o.setCompleteFigure();
  return o;
}

std::optional<CategorySet> categorySetOf(std::string_view list, std::string& unknown) {
  CategorySet set{};
  if (list.empty()) return set;
  // Names match exactly, spaces included, and a repeated name just sets its flag again. After a
  // trailing comma the empty rest is looked up as a name too.
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    const auto row = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                  [name](const CategoryRow& r) { return categoryName(r.category) == name; });
    if (row == kCatalogue.end()) {
      unknown = std::string(name);
      return std::nullopt;
    }
    set[static_cast<std::size_t>(indexOf(row->category))] = true;
    if (comma == std::string_view::npos) return set;
    list = list.substr(comma + 1);
  }
}

std::string categoryListOf(const CategorySet& set) {
  std::string out;
  for (const CategoryRow& row : kCatalogue)
    if (set[static_cast<std::size_t>(indexOf(row.category))])
      out += (out.empty() ? "" : ",") + categoryName(row.category);
  return out;
}

bool BlankVariants::slotBlank(const PartSlots& parts, int slot, Colour key) {
  // A slot number outside the range counts as blank and never reaches known_.
  if (slot < 0 || slot >= PartSlots::kSlots) return true;
  const Surface& s = parts.slot(slot);
  Known& k = known_[static_cast<std::size_t>(slot)];
  if (k.known && k.revision == s.revision() && k.key == key) return k.blank;
  const Picture& p = s.image();
  const int w = std::min(p.width(), kSpriteSide), h = std::min(p.height(), kSpriteSide);
  // Starts true, so a picture without pixels is blank; the first pixel unlike the key ends both
  // loops.
  bool blank = true;
  for (int y = 0; y < h && blank; ++y)
    for (int x = 0; x < w && blank; ++x) blank = p.uncheckedPixel(x, y) == key;
  k = {s.revision(), key, blank, true};
  return blank;
}

bool BlankVariants::isBlank(const PartSlots& parts, PartCategory c, int variant, Colour key) {
  return slotBlank(parts, rowOf(c).frontBase + variant, key) && slotBlank(parts, rowOf(c).sideBase + variant, key);
}

std::vector<int> BlankVariants::nonBlank(const PartSlots& parts, PartCategory c, int count, Colour key) {
  std::vector<int> out;
  for (int v = 0; v < count; ++v)
    if (!isBlank(parts, c, v, key)) out.push_back(v);
  return out;
}

}  // namespace dolvane
