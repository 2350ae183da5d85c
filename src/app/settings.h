#pragma once

#include <optional>
#include <string>

#include "editor/palette.h"
#include "parts/random_options.h"
#include "platform/app_title.h"
#include "platform/services.h"

namespace dolvane {

inline constexpr const char* kSettingsSection = "Settings";

// The per-user values kept between runs: the custom set folder and the sixteen
// custom palette colours as decimal text. Read at start-up, the folder always
// ends in "/"; a colour stored as text that is not a colour value leaves its
// box as it is (white).
void readSettings(SettingsStore& store, const std::string& programFolder, std::string& customSetPath, Palette& palette);
// Saves into the store; the store's flush() at shutdown writes them with the rest.
void writeSettings(SettingsStore& store, const std::string& customSetPath, const Palette& palette);

inline constexpr const char* kRandomOptionsSection = "RandomOptions";
// Parts > Random Options, kept in a section of their own: the drawn categories and
// those that may be blank as lists of names, and where colours come from. A value
// missing or not readable keeps its default.
void readRandomOptions(SettingsStore& store, RandomOptions& options);
void writeRandomOptions(SettingsStore& store, const RandomOptions& options);

// The decimal text of a colour 0 ... 0xFFFFFF, or nothing.
std::optional<Colour> parseStoredColour(const std::string& text);

}  // namespace dolvane
