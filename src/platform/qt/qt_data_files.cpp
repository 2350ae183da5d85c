#include "platform/qt/qt_data_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/qt/checked_write.h"

namespace dolvane {

ReadResult QtDataFiles::read(const std::string& path, std::size_t maxBytes) {
  const QString name = QString::fromStdString(path);
  // A pipe would block the open and a device never ends: only plain files are read.
  if (!QFileInfo(name).isFile()) return {{}, "not a file", false};
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString().toStdString(), false};
  // One byte more than allowed tells a file that is too large, even one that grows meanwhile.
  const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
  if (static_cast<std::size_t>(bytes.size()) > maxBytes) return {{}, "too large", true};
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString().toStdString(), false};
  return {bytes.toStdString(), {}, false};
}

SaveResult QtDataFiles::write(const std::string& path, const std::string& bytes) {
  return writeFileChecked(QString::fromStdString(path), QByteArray::fromStdString(bytes));
}

bool QtDataFiles::remove(const std::string& path) { return QFile::remove(QString::fromStdString(path)); }

bool QtDataFiles::isFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }

bool QtDataFiles::exists(const std::string& path) {
  // A dangling link is something there too: writing through it would make a file elsewhere.
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() || info.isSymLink();
}

bool QtDataFiles::makeFolder(const std::string& path) {
  return QDir().mkpath(QString::fromStdString(path)) && isFolder(path);
}

std::vector<std::string> QtDataFiles::filesIn(const std::string& folder, const std::string& ending) {
  const QDir dir(QString::fromStdString(folder));
  std::vector<std::string> out;
  if (!dir.exists()) return out;
  const QString end = QString::fromStdString(ending);
  for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name))
    if (f.fileName().endsWith(end)) out.push_back(f.filePath().toStdString());
  return out;
}

}  // namespace dolvane
