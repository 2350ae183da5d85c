#include "platform/qt/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dolvane {

std::string openPlainFile(const QString& path, QFile& file) {
  // Without O_NONBLOCK the open of a pipe would wait for a writer. The type is
  // taken from the open descriptor, so what is checked is what is read.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  std::string refusal;
  if (::fstat(fd, &st) != 0)
    refusal = std::strerror(errno);
  else if (S_ISDIR(st.st_mode))
    refusal = "it is a folder";
  else if (!S_ISREG(st.st_mode))
    refusal = "it is not a regular file";
  if (refusal.empty() && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
  if (refusal.empty()) refusal = file.errorString().toStdString();
  ::close(fd);
  return refusal;
}

std::string bytesText(std::uint64_t bytes) {
  constexpr std::uint64_t kKiB = 1024, kMiB = kKiB * kKiB;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string largerThan(std::uint64_t bytes) { return "it is larger than " + bytesText(bytes); }

}  // namespace dolvane
