#pragma once

// Fixture part pictures whose overlaps show in which order parts were laid.

#include <algorithm>
#include <string>
#include <vector>

#include "parts/builtin_set.h"
#include "parts/catalogue.h"
#include "platform/picture.h"

namespace dolvane::test {

inline const char* nameOf(PartCategory c) {
  static const char* const kNames[kCategories] = {"head", "face", "arms",    "feet",    "torso",
                                                  "legs", "hair", "helmets", "shields", "weapons"};
  return kNames[indexOf(c)];
}

inline Colour crossColour(PartCategory c) { return rgb(20 + 20 * indexOf(c), 40, 200 - 10 * indexOf(c)); }

// Category i covers column i and row i, so where two crosses meet the one laid
// later shows; variant v also marks (20 + v, 20 + i).
inline Picture cross(PartCategory c, int variant) {
  const int i = indexOf(c);
  Picture p(32, 32, kWhite);
  for (int t = 0; t < 10; ++t) {
    p.setPixel(i, t, crossColour(c));
    p.setPixel(t, i, crossColour(c));
  }
  p.setPixel(20 + variant, 20 + i, crossColour(c));
  return p;
}

inline PartCategory categoryOfList(int n) {
  const int base = 12 * (n + 1);
  for (const auto& row : kCatalogue)
    if (row.frontBase == base || row.sideBase == base) return row.category;
  return PartCategory::head;
}

// Built-in lists of crosses, `count` variants each.
inline BuiltInLists crossLists(int count = kVariants) {
  BuiltInLists lists;
  for (int n = 0; n < kPartLists; ++n)
    for (int v = 0; v < count; ++v) lists[static_cast<std::size_t>(n)].push_back(cross(categoryOfList(n), v));
  return lists;
}

// The categories whose crosses show, bottom first.
inline std::vector<std::string> layering(const Picture& p) {
  std::vector<std::pair<int, PartCategory>> ranked;
  for (const auto& a : kCatalogue) {
    const int ia = indexOf(a.category);
    if (p.pixel(ia, ia) != crossColour(a.category)) continue;
    int beats = 0;
    for (const auto& b : kCatalogue) {
      const int ib = indexOf(b.category);
      if (ib != ia && p.pixel(ib, ib) == crossColour(b.category) && p.pixel(ia, ib) == crossColour(a.category)) ++beats;
    }
    ranked.emplace_back(beats, a.category);
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> names;
  for (const auto& [beats, c] : ranked) names.push_back(nameOf(c));
  return names;
}

// The variant a category's mark shows, or -1.
inline int variantShown(const Picture& p, PartCategory c) {
  for (int v = 0; v < kVariants; ++v)
    if (p.pixel(20 + v, 20 + indexOf(c)) == crossColour(c)) return v;
  return -1;
}

}  // namespace dolvane::test
