#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parts/catalogue.h"
#include "platform/colour.h"

namespace dolvane {

// A colour scheme: groups of categories, each with the base colours one draw
// picks from; the categories of a group share that draw (skin for head and arms).
// A category in no group keeps its colours.
struct ColourScheme {
  struct Group {
    std::vector<PartCategory> categories;
    std::vector<Colour> colours;  // distinct, at least one
    bool operator==(const Group&) const = default;
  };
  std::string name;
  std::vector<Group> groups;
  bool operator==(const ColourScheme&) const = default;
};

inline constexpr const char* kSchemeFormat = "dolvane-colour-scheme";
inline constexpr int kSchemeVersion = 1;
inline constexpr std::size_t kSchemeMaxBytes = 64 * 1024;
inline constexpr std::size_t kSchemeMaxColours = 256;

// A scheme file's text checked as a whole: the scheme, or the first problem,
// naming the key and its value.
//   {"format": "dolvane-colour-scheme", "version": 1, "name": "...",
//    "palettes": {"skin": ["#RRGGBB", ...], ...},            (optional)
//    "groups": [{"categories": ["head", "arms"], "colours": "skin" or ["#RRGGBB", ...]}, ...]}
struct SchemeRead {
  std::optional<ColourScheme> scheme;
  std::string problem;
};
SchemeRead parseScheme(std::string_view text);

// The scheme the program ships (data/schemes/built-in.json).
const ColourScheme& builtInScheme();

}  // namespace dolvane
