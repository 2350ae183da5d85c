// Any bytes as a character file: a read either names a problem or gives a
// character that the written file gives back exactly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "export/character_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dolvane::CharacterRead read = dolvane::parseCharacter(std::string(reinterpret_cast<const char*>(data), size));
  if (!read.character) {
    if (read.problem.empty()) __builtin_trap();
    return 0;
  }
  const dolvane::CharacterRead back = dolvane::parseCharacter(dolvane::characterJson(*read.character));
  if (!back.character || !(*back.character == *read.character)) __builtin_trap();
  return 0;
}
