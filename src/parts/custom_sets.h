#pragma once

#include <string>

namespace dolvane {

// Parts > Load / Save Custom Set: the part slots as a folder of bitmaps.
class CustomSets {
 public:
  // The folder of the set, always ending in "/".
  std::string customSetPath;
};

}  // namespace dolvane
