#include "qt/write_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "qt/temporary_files.h"

namespace dolvane {

namespace {

std::string reason(int error) { return error != 0 ? std::strerror(error) : "The file could not be written"; }

std::string folderPart(const std::string& path) {
  const auto cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

std::string namePart(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Where the bytes land: links followed as far as they go, to a file that may not
// exist yet. A loop of links stays a link, which the check of the target refuses.
std::string followLinks(std::string path) {
  constexpr int kMostLinks = 40;
  for (int depth = 0; depth < kMostLinks; ++depth) {
    struct stat s {};
    if (::lstat(path.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) return path;
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : folderPart(path) + "/" + target;
  }
  return path;
}

std::string randomPart() {
  static thread_local std::mt19937 generator{std::random_device{}()};
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  std::string part(6, 'a');
  for (char& c : part) c = kCharacters[pick(generator)];
  return part;
}

bool writeWhole(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Nothing when a file may be replaced by one written in its place, else why not.
std::string refusalFor(const std::string& target, struct stat& existing, bool& exists) {
  exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists) return errno == ENOENT ? std::string() : reason(errno);
  if (S_ISDIR(existing.st_mode)) return "It is a folder, not a file";
  if (!S_ISREG(existing.st_mode)) return "It is not a regular file";
  // The rename alone would replace a file the user may not write; it stays, as it
  // always has.
  if (::access(target.c_str(), W_OK) != 0) return reason(errno);
  return {};
}

}  // namespace

QtWriteSet::~QtWriteSet() {
  dropFrom(0);
  closeFolders();
}

SaveResult QtWriteSet::stage(const std::string& path, const std::string& bytes) {
  return stageNative(path, QFile::encodeName(QString::fromStdString(path)).toStdString(), bytes.data(), bytes.size());
}

SaveResult QtWriteSet::stageNative(const std::string& shown, const std::string& target, const char* data,
                                   std::size_t size) {
  Opened o = openFor(target);
  if (!o.refusal.empty()) return {o.refusal};
  const Folder& f = folders_[o.folder];
  bool ok = writeWhole(o.fd, data, size);
  int error = errno;
  if (!closeWritten(f, o.fd) && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlinkat(f.fd, o.temporary.c_str(), 0);
    return {reason(error)};
  }
  staged_.push_back({shown, o.folder, o.name, o.temporary, Old::None, {}});
  return {};
}

QtWriteSet::Opened QtWriteSet::openFor(const std::string& target) {
  Opened o;
  const auto refused = [&o](std::string why) {
    o.refusal = std::move(why);
    return o;
  };
  const std::string lands = followLinks(target);
  struct stat existing {};
  bool exists = false;
  if (std::string refusal = refusalFor(lands, existing, exists); !refusal.empty()) return refused(refusal);
  o.name = namePart(lands);
  if (o.name.empty()) return refused(reason(EISDIR));
  const long f = folderOf(folderPart(lands));
  if (f < 0) return refused(reason(errno));
  o.folder = static_cast<std::size_t>(f);
  o.fd = openTemporary(folders_[o.folder], exists ? &existing : nullptr, o.name, o.temporary);
  if (o.fd < 0) return refused(reason(errno));
  return o;
}

// A file staged in parts: each is written to the temporary as it comes.
class QtWriteSet::Parts : public StagedFile {
 public:
  Parts(QtWriteSet& set, std::string shown, Opened opened)
      : set_(set), shown_(std::move(shown)), o_(std::move(opened)) {}
  ~Parts() override { drop(); }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  SaveResult append(const std::string& bytes) override {
    if (!o_.refusal.empty()) return {o_.refusal};
    if (!writeWhole(o_.fd, bytes.data(), bytes.size())) fail(errno);
    return {o_.refusal};
  }
  SaveResult finish() override {
    if (!o_.refusal.empty()) return {o_.refusal};
    const bool closed = set_.closeWritten(set_.folders_[o_.folder], o_.fd);
    o_.fd = -1;
    if (!closed) {
      fail(errno);
      return {o_.refusal};
    }
    set_.staged_.push_back({shown_, o_.folder, o_.name, o_.temporary, Old::None, {}});
    o_.temporary.clear();
    o_.refusal = "The file was already finished";
    return {};
  }

 private:
  void fail(int error) {
    o_.refusal = reason(error);
    drop();
  }
  void drop() {
    if (o_.fd >= 0) ::close(o_.fd);
    o_.fd = -1;
    if (!o_.temporary.empty()) ::unlinkat(set_.folders_[o_.folder].fd, o_.temporary.c_str(), 0);
    o_.temporary.clear();
  }

  QtWriteSet& set_;
  std::string shown_;
  Opened o_;
};

std::unique_ptr<StagedFile> QtWriteSet::stageInParts(const std::string& path) {
  return std::make_unique<Parts>(*this, path, openFor(QFile::encodeName(QString::fromStdString(path)).toStdString()));
}

long QtWriteSet::folderOf(const std::string& path) {
  const auto known = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.path == path; });
  if (known != folders_.end()) return known - folders_.begin();
  // Opened before anything is written, so that syncfs reports the write errors of
  // everything written after.
  Folder f{path, ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), true};
  // A folder that may be written to but not listed still takes files; they are
  // then synced one by one.
  if (f.fd < 0 && errno == EACCES) {
    f.fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    f.canSync = false;
  }
  if (f.fd < 0) return -1;
  tidyFolderOnce(path);
  folders_.push_back(f);
  return static_cast<long>(folders_.size()) - 1;
}

int QtWriteSet::openTemporary(const Folder& f, const struct stat* existing, const std::string& name,
                              std::string& temporary) {
  constexpr int kAttempts = 100;
  int fd = -1;
  for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
    temporary = temporaryName(name, ::getpid(), randomPart());
    fd = ::openat(f.fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd < 0) return -1;
  if (existing) {
    // Replacing someone else's file (as root) would otherwise hand it to us. Where
    // the system refuses, the new file simply stays ours.
    if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    [[maybe_unused]] const int ignored = ::fchmod(fd, existing->st_mode & 07777);
  }
  return fd;
}

bool QtWriteSet::closeWritten(const Folder& f, int fd) {
  const bool syncHere = sync_ == Sync::EachFile || !f.canSync;
  bool ok = !syncHere || ::fdatasync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  // A network file system may report a failed write only here.
  if (::close(fd) != 0) return false;
  errno = error;
  return ok;
}

CommitResult QtWriteSet::commit() {
  if (staged_.empty()) return {};
  if (sync_ == Sync::OncePerSet && !syncFileSystems()) {
    CommitResult failed{staged_.front().shown, reason(errno), 0};
    dropFrom(0);
    return failed;
  }
  holdOldFiles();
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const Staged& s = staged_[i];
    const int fd = folders_[s.folder].fd;
    if (::renameat(fd, s.temporary.c_str(), fd, s.target.c_str()) != 0) {
      CommitResult failed{s.shown, reason(errno), putBack(i)};
      releaseOldFiles();
      dropFrom(i);
      return failed;
    }
  }
  // The new names reach the disk with their folder.
  for (const Folder& f : folders_)
    if (f.canSync) ::fsync(f.fd);
  releaseOldFiles();
  staged_.clear();
  return {};
}

bool QtWriteSet::syncFileSystems() {
  std::vector<dev_t> synced;
  for (const Folder& f : folders_) {
    struct stat s {};
    if (!f.canSync || ::fstat(f.fd, &s) != 0 || std::count(synced.begin(), synced.end(), s.st_dev) > 0) continue;
    if (::syncfs(f.fd) != 0) return false;
    synced.push_back(s.st_dev);
  }
  return true;
}

// A rename over a file whose last name it takes frees that file there and then,
// which costs far more than the rename itself. With a second name kept for every
// old file the pass of renames is over in a moment, and a failed one can put the
// old files back. The second names are temporaries' names, so a run stopped
// between the two leaves nothing that the next one does not tidy away.
void QtWriteSet::holdOldFiles() {
  constexpr int kAttempts = 100;
  for (Staged& s : staged_) {
    const int fd = folders_[s.folder].fd;
    s.old = Old::Unheld;
    for (int attempt = 0; attempt < kAttempts && s.old == Old::Unheld; ++attempt) {
      const std::string held = temporaryName(s.target, ::getpid(), randomPart());
      if (::linkat(fd, s.target.c_str(), fd, held.c_str(), 0) == 0) {
        s.old = Old::Held;
        s.held = held;
      } else if (errno == ENOENT) {
        s.old = Old::None;
      } else if (errno != EEXIST) {
        break;  // a file system without second names: that file is freed in the pass
      }
    }
  }
}

int QtWriteSet::putBack(std::size_t renamed) {
  int stayed = 0;
  for (std::size_t i = renamed; i-- > 0;) {
    const Staged& s = staged_[i];
    const int fd = folders_[s.folder].fd;
    if (s.old == Old::Held && ::renameat(fd, s.held.c_str(), fd, s.target.c_str()) == 0) continue;
    if (s.old == Old::None && ::unlinkat(fd, s.target.c_str(), 0) == 0) continue;
    ++stayed;
  }
  return stayed;
}

void QtWriteSet::releaseOldFiles() {
  for (Staged& s : staged_) {
    if (s.old == Old::Held) ::unlinkat(folders_[s.folder].fd, s.held.c_str(), 0);
    s.old = Old::None;
  }
}

void QtWriteSet::dropFrom(std::size_t first) {
  for (std::size_t i = first; i < staged_.size(); ++i)
    ::unlinkat(folders_[staged_[i].folder].fd, staged_[i].temporary.c_str(), 0);
  staged_.clear();
}

void QtWriteSet::closeFolders() {
  for (const Folder& f : folders_) ::close(f.fd);
  folders_.clear();
}

}  // namespace dolvane
