/*
 * Matches typed text to a combo box's items and reads whole numbers within limits.
 */
#include "platform/controls.h"

#include <charconv>

namespace dolvane {

void ComboBox::type(const std::string& typed) {
  text = typed;
  listIndex = -1;
  // There is no early exit, so among equal items the last one is selected.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == typed) listIndex = static_cast<int>(i);
}

std::optional<int> wholeNumberIn(const std::string& text, int lo, int hi) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  // std::from_chars takes a minus sign but no plus, so a plus is skipped here.
  if (*first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || value < lo || value > hi) return std::nullopt;
  return value;
}

}  // namespace dolvane
