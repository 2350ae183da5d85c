#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

namespace dolvane::test {

// A small file system of the test's own (tmpfs), so a full or nearly full disk
// happens for real. Mounting needs privilege; without it `reason` says why and
// the test skips.
class ScratchDisk {
 public:
  explicit ScratchDisk(int kib) {
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.c_str()) == 0)
      mounted_ = true;
    else
      reason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
  }
  ~ScratchDisk() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;

  bool mounted() const { return mounted_; }
  // From now on nothing can be written here: a read-only mount, which even root cannot write.
  bool makeReadOnly() {
    return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  QString path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }
  std::string file(const char* name) const { return path(QString::fromUtf8(name)).toStdString(); }

  long freeKib() const {
    struct statvfs s {};
    ::statvfs(QFile::encodeName(dir_.path()).constData(), &s);
    return static_cast<long>(s.f_bavail * s.f_frsize / 1024);
  }
  // Takes all but `leaveKib` of the free space with a file of its own.
  void fill(long leaveKib = 0) {
    QFile filler(path(QStringLiteral(".filler")));
    filler.open(QIODevice::Append);
    const QByteArray block(1024, 'x');
    while (freeKib() > leaveKib && filler.write(block) == block.size() && filler.flush()) {
    }
  }

  std::string reason;

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

inline QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace dolvane::test
