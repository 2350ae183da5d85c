#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dolvane {

// The state of a drop-down box whose text field also takes typing.
struct ComboBox {
  std::vector<std::string> items;
  int listIndex = -1;  // -1: nothing selected (typed text)
  std::string text;

  void addItem(std::string item) { items.push_back(std::move(item)); }
  void select(int i) {
    if (i < 0 || i >= static_cast<int>(items.size())) return;
    listIndex = i;
    text = items[static_cast<std::size_t>(i)];
  }
  // What the user typed: selects the entry that reads the same, if any.
  void type(const std::string& typed);
};

// The text as a whole number in [lo, hi], or nothing.
std::optional<int> wholeNumberIn(const std::string& text, int lo, int hi);

}  // namespace dolvane
