#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "colours/colour_mapping.h"
#include "parts/builtin_set.h"
#include "parts/catalogue.h"
#include "platform/colour.h"

namespace dolvane {

// A character as the builder shows it: one variant per category, the front and
// back order values, and the transparent (right) colour. Arrays are by category.
struct Character {
  std::array<int, kCategories> variants{};
  std::array<int, kCategories> front{};
  std::array<int, kCategories> back{};
  Colour transparent = kWhite;
  // Part colours: what the builds draw each category's colours in.
  ColourMapping colours;
  // Which part set it was saved with; for the reader's information only.
  std::string set = "built-in";
  bool operator==(const Character&) const = default;
};

inline constexpr const char* kCharacterFormat = "dolvane-character";
inline constexpr int kCharacterVersion = 1;
inline constexpr const char* kCharacterExtension = ".dolvane.json";
// A character file is a few hundred bytes, a few kilobytes with part colours; a
// file over 1 MiB is no character, and the bound keeps it from being read whole.
inline constexpr std::size_t kCharacterMaxBytes = 1024 * 1024;

// The file's text: keys in a fixed order, two-space indent. No part colours write
// no "colours" key, so such a file reads as it did before there were any.
std::string characterJson(const Character& character);

// A character read and checked as a whole: either the character, or the first
// problem found, naming the key and its value. Unknown keys are ignored.
struct CharacterRead {
  std::optional<Character> character;
  std::string problem;
};
CharacterRead parseCharacter(const std::string& text);

// The text of the message shown when a file cannot be opened.
std::string openFailedMessage(const std::string& path, const std::string& reason);

}  // namespace dolvane
