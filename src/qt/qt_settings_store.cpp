#include "qt/qt_settings_store.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qt/checked_write.h"

namespace dolvane {

namespace {

constexpr int kLockPollMs = 25;

QString lockFor(const QString& path) { return path + QStringLiteral(".lock"); }
// The name Qt's own removal of a stale lock guards itself with.
constexpr QLatin1StringView kGuardSuffix(".rmlock");

// A lock file with no process id in it: its maker was killed between making it and
// writing the id, unless it is still that young.
bool ownerlessAndOld(const QLockFile& lock) {
  const QFileInfo info(lock.fileName());
  if (info.isSymLink() || !info.isFile() || lock.getLockInfo(nullptr, nullptr, nullptr)) return false;
  return info.lastModified().msecsTo(QDateTime::currentDateTime()) >= QtSettingsStore::kEmptyLockAgeMs;
}

// One attempt. Qt's tryLock() itself removes a lock whose process is gone or is
// another program by now; an ownerless lock is removed here, under the guard file
// Qt's own removal uses, so two copies never remove each other's fresh locks.
// removeStaleLockFile() refuses while a live copy holds the lock's flock().
bool tryTake(QLockFile& lock) {
  if (lock.tryLock(0)) return true;
  if (lock.error() != QLockFile::LockFailedError || !ownerlessAndOld(lock)) return false;
  QLockFile guard(lock.fileName() + kGuardSuffix);
  if (!guard.tryLock(0)) return false;
  return ownerlessAndOld(lock) && lock.removeStaleLockFile() && lock.tryLock(0);
}

// Waits up to `waitMs` for a live copy to finish its write.
bool take(QLockFile& lock, int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  while (!tryTake(lock)) {
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::msleep(kLockPollMs);
  }
  return true;
}

// A lock left by a copy that was killed would otherwise stay until some copy's
// close takes it over. A start soon after the kill waits for an empty one to age.
void removeLeftLock(const QString& lockPath) {
  if (!QFileInfo(lockPath).isFile()) return;
  QLockFile lock(lockPath);
  if (!take(lock, QtSettingsStore::kEmptyLockAgeMs)) return;
  lock.unlock();
  std::fprintf(stderr, "dolvane: removed %s, left by a copy of the program that did not close\n",
               QFile::encodeName(lockPath).constData());
}

// The lock, and the guard of a removal a kill interrupted.
void removeLeftLocks(const QString& path) {
  removeLeftLock(lockFor(path) + kGuardSuffix);
  removeLeftLock(lockFor(path));
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString configFolder)
    : configFolder_(configFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                           : std::move(configFolder)) {}

QString QtSettingsStore::fileFor(const std::string& app) const {
  const QString name = QString::fromStdString(app);
  return configFolder_ + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".conf");
}

QtSettingsStore::File QtSettingsStore::read(const QString& path) {
  File f;
  const QFileInfo info(path);
  if (!info.exists()) return f;
  // isFile() follows links: a link to a pipe would block the open, one to a device never end.
  f.usable = info.isFile() && info.size() <= kMaxFileBytes;
  QFile file(path);
  if (!f.usable || !file.open(QIODevice::ReadOnly)) {
    f.usable = false;
    return f;
  }
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  f.usable = bytes.size() <= kMaxFileBytes;
  if (f.usable) f.ini = IniText::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return f;
}

QtSettingsStore::File& QtSettingsStore::file(const std::string& app) {
  auto it = files_.find(app);
  if (it == files_.end()) {
    const QString path = fileFor(app);
    removeLeftLocks(path);
    it = files_.emplace(app, read(path)).first;
  }
  return it->second;
}

std::optional<std::string> QtSettingsStore::given(const File& file, const Key& key) {
  if (auto value = file.ini.value(key.first, key.second)) return value;
  const auto it = file.fallbacks.find(key);
  if (it == file.fallbacks.end()) return std::nullopt;
  return it->second;
}

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
  File& f = file(app);
  if (auto value = f.ini.value(section, key)) return *value;
  f.fallbacks[{section, key}] = fallback;
  return fallback;
}

void QtSettingsStore::save(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& value) {
  File& f = file(app);
  Key k{section, key};
  if (!f.changedKeys.contains(k) && given(f, k) == value) {
    f.handedBack.setValue(section, key, value);
    return;
  }
  f.changedKeys.insert(std::move(k));
  f.ini.setValue(section, key, value);
  f.changed.setValue(section, key, value);
}

SaveResult QtSettingsStore::write(const QString& path, const File& f) {
  if (!f.usable)
    return {"The settings file " + path.toStdString() + " is not a regular settings file; it was left alone"};
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return {"The folder of " + path.toStdString() + " could not be made"};
  // The lock keeps two running copies from writing at once; a lock that never
  // frees (a folder in its place, a hung copy) must not keep the program from ending.
  QLockFile lock(lockFor(path));
  errno = 0;
  if (!take(lock, kLockWaitMs)) {
    const std::string why = lock.error() == QLockFile::LockFailedError || errno == 0
                                ? "it stayed locked"
                                : std::string("its lock could not be made: ") + std::strerror(errno);
    return {"The settings file " + path.toStdString() + " was not written: " + why};
  }
  // Values another copy wrote meanwhile stay, unless this run changed the same key.
  const File now = read(path);
  if (!now.usable)
    return {"The settings file " + path.toStdString() + " is not a regular settings file; it was left alone"};
  IniText merged = now.ini;
  merged.merge(f.changed);
  merged.fillIn(f.handedBack);
  const std::string text = merged.text();
  if (QFileInfo::exists(path) && text == now.ini.text()) return {};
  SaveResult r = writeFileChecked(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  if (!r.ok()) r.error = "The settings could not be written to " + path.toStdString() + ": " + r.error;
  return r;
}

SaveResult QtSettingsStore::flush() {
  SaveResult result;
  for (auto& [app, f] : files_) {
    if (f.changed.empty() && f.handedBack.empty()) continue;
    SaveResult r = write(fileFor(app), f);
    if (r.ok())
      f.changed = f.handedBack = IniText();
    else if (result.ok())
      result = r;
  }
  return result;
}

}  // namespace dolvane
