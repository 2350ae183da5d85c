#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace dolvane {

// A save dialog asks before it lets the user choose a name that exists, but the
// command then adds its ending and may write more files beside it. This asks about
// each of the names to be written that exists, but for the one typed, which the
// dialog asked about itself. True when nothing needs asking or the answer is yes.
bool mayReplace(const std::vector<std::string>& paths, const std::string& typed, DataFiles& files,
                MessageBoxes& messages);

}  // namespace dolvane
