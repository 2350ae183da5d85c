#include "qt/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dolvane {

namespace {
// Why a file of this type is not read; empty for a regular file.
std::string refusalFor(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  return {};
}
}  // namespace

std::string openPlainFile(const QString& path, QFile& file) {
  const QByteArray name = QFile::encodeName(path);
  // Opening a device can act on it (a tape rewinds), so the type is looked at first.
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) return std::strerror(errno);
  if (std::string refusal = refusalFor(st); !refusal.empty()) return refusal;
  // Should a pipe take the file's place meanwhile, O_NONBLOCK keeps the open from
  // waiting for a writer, and the type of what was opened is checked again.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string refusal = ::fstat(fd, &st) != 0 ? std::strerror(errno) : refusalFor(st);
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
