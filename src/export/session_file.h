#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "export/character_file.h"
#include "platform/picture.h"
#include "sheet/sprite_sheet.h"
#include "sheet/strip.h"

namespace dolvane {

// What the user was working on: the pictures and the choices that a restart would lose.
struct Session {
  Picture working{kSpriteSide, kSpriteSide};
  std::array<std::optional<Picture>, Strip::kSlots> strip;  // nothing: an empty slot
  Picture sheet{SpriteSheet::kSize, SpriteSheet::kSize};
  int sheetCol = 0;
  int sheetRow = 0;
  // The variant buttons, the order boxes, the right colour and the part colours.
  Character character;
  int tool = 0;
  Colour left = kBlack;
  bool operator==(const Session&) const = default;
};

inline constexpr const char* kSessionFormat = "dolvane-session";
inline constexpr int kSessionVersion = 1;
inline constexpr const char* kSessionFileName = "session.json";
// A session with every sheet pixel a colour of its own is under 3 MiB of text.
inline constexpr std::size_t kSessionMaxBytes = 8 * 1024 * 1024;

// The file's text. Pictures are written as runs of one colour, so a mostly blank
// sheet takes a few bytes.
std::string sessionJson(const Session& session);

// A session read and checked as a whole, or the first problem found.
struct SessionRead {
  std::optional<Session> session;
  std::string problem;
};
SessionRead parseSession(const std::string& text);

}  // namespace dolvane
