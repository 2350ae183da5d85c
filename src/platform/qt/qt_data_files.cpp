#include "platform/qt/qt_data_files.h"

#include <QFile>
#include <QFileInfo>

#include "platform/qt/checked_write.h"
#include "platform/qt/write_set.h"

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

std::unique_ptr<WriteSet> QtDataFiles::newWriteSet() { return std::make_unique<QtWriteSet>(); }

bool QtDataFiles::isFolder(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }

}  // namespace dolvane
