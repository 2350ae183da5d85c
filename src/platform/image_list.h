#pragma once

#include <optional>
#include <vector>

#include "platform/picture.h"

namespace dolvane {

// An ordered list of pictures numbered from 1. An insert is accepted only at a
// position 1 ... count + 1 and only with a picture; anything else is refused.
class ImageList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool add(int index, const std::optional<Picture>& picture);
  void clear() { items_.clear(); }
  // Item i, 1 ... count.
  const Picture& picture(int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }

 private:
  std::vector<Picture> items_;
};

}  // namespace dolvane
