#include "platform/image_list.h"

namespace dolvane {

bool ImageList::add(int index, const std::optional<Picture>& picture) {
  if (!picture || index < 1 || index > count() + 1) return false;
  items_.insert(items_.begin() + (index - 1), *picture);
  return true;
}

}  // namespace dolvane
