#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "colours/colour_mapping.h"

namespace dolvane {

// Part colours as a character file keeps them under "colours":
// {category: {"#RRGGBB": "#RRGGBB", ...}, ...}, only categories with mappings.
nlohmann::json mappingToJson(const ColourMapping& mapping);

// What a "colours" value holds. Each entry that is wrong is left out and named
// in `problems` (its category, key and value); the rest is read.
struct MappingFromJson {
  ColourMapping mapping;
  std::vector<std::string> problems;
};
MappingFromJson mappingFromJson(const nlohmann::json& colours);

// The first mapping that would draw a colour in the transparent `key`, whose pixels
// would then vanish, as a problem naming it; nothing when there is none.
std::optional<std::string> mappingOntoKey(const ColourMapping& mapping, Colour key);

}  // namespace dolvane
