#include "platform/shown_text.h"

namespace dolvane {

namespace {
constexpr std::size_t kShownBytes = 60;

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::string shownText(std::string text) {
  if (text.size() <= kShownBytes) return text;
  std::size_t cut = kShownBytes;
  while (cut > 0 && continuesCharacter(text[cut])) --cut;
  text.resize(cut);
  text += "\xE2\x80\xA6";  // …
  return text;
}

}  // namespace dolvane
