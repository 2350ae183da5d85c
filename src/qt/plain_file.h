#pragma once

#include <QFile>
#include <cstdint>
#include <string>

namespace dolvane {

// Opens `path` for reading when, after links, it is a regular file; a pipe or a
// device is not opened, so nothing waits or acts on it. Empty when it is open,
// else why not, as the end of a message: "it is a folder", "it is not a regular
// file", or the system's reason ("No such file or directory").
std::string openPlainFile(const QString& path, QFile& file);

// A byte count as a message gives a limit: "1 MiB", "256 KiB", "66 bytes".
std::string bytesText(std::uint64_t bytes);

// "it is larger than 1 MiB": the reason for a file over a limit.
std::string largerThan(std::uint64_t bytes);

}  // namespace dolvane
