#pragma once

namespace dolvane {

// The application's title: the window caption, the settings' application name
// and the caption of a message box that names no other.
inline constexpr const char* kAppTitle = "Dolvane";

}  // namespace dolvane
