#pragma once

#include <string>

namespace dolvane {

// Text from a file as a message shows it: whole when short, else its first 60
// bytes (cut at a character boundary) and "…", so a long line of a bad file
// cannot make the message box as long.
std::string shownText(std::string text);

}  // namespace dolvane
